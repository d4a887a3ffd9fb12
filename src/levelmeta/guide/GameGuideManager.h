// Runs the tutorial. A screen calls GuideJudge with the guides that may start there; one that is due shows its dialog,
// points at a control or at the board, waits for the player to act, and goes on along its chain. The end of a chain is
// reported to the server, which moves the player's progress on.
//
// It sits on the persistent root, so a chain can follow the player into the next scene. The steps are the rows in
// assets/GameData/GuideData; docs/tutorial.md lists them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/BoardEnums.h"
#include "core/SingletonComponent.h"
#include "core/bus/Receiver.h"
#include "core/ui/ScreenSlot.h"
#include "data/tables/GuideData.h"

namespace marlune {

class Camera;
class SpriteRenderer;

class GameGuideManager : public SingletonComponent<GameGuideManager> {
public:
    // Starts each guide that is due. The ids are in GuideIDDefine.
    void GuideJudge(const std::vector<int>& guideIdArr);
    void GuideJudge(int guideId);
    bool IsGuideCheck(int guideId) const;
    // Starts a step whether it is due or not, in place of any that is running.
    void StartGuide(int guideId);

    // Ends a swipe step when the slide is between its two cells, either way.
    void PieceSlidingGuideJudge(CellPos clickOrigin, CellPos otherRef);

    bool IsGuiding() const { return m_IsGuiding; }
    // The running step, or else the last one; null before the first.
    std::shared_ptr<const GuideBaseInfo> Step() const { return m_GuideBaseInfo; }
    // Whether the step's hint is showing and it waits only for the player.
    bool IsAwaitingPlayer() const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override { m_Binding.Unbind(); }

private:
    struct BindProcesser;

    static constexpr const char* kOverRoutine = "GuideOver";
    static constexpr float kPollSeconds = 0.5f;
    static constexpr float m_DoubleClickTime = 0.5f;

    // The course of a step (GameGuideManager.cpp).
    static int SpecialJudge(int guideId);
    void ResetStep(bool isGuiding);
    void StartStepRoutine();
    void OnTouchBegan();
    void FinishStep() { StartRoutine(GuideOver(), kOverRoutine); }
    Routine GuideOver();
    void CloseStep() { ResetStep(false); }
    static void ReportChainEnd(const GuideBaseInfo& lastStep);
    Routine WaitForDialog();

    // Pointing at a control (GameGuideManagerControls.cpp).
    static void ShowGuideObject(SceneObject& control);
    static void CloseGuideObject(Ref<SceneObject> control);
    bool IsControlShown() const { return m_UIClickGo && m_UIClickGo->IsActive(); }
    bool IsControlUsable() const;
    Routine uIClickGuide();
    Routine PointAtControl();
    // Where the fingertip sets out from, from the control's centre on the screen.
    Vec2 ApproachTo(Vec2 centre) const;
    // Notes where the control is now; false once it cannot be tapped.
    bool FollowControl();
    void PlaceFingertip(Vec2 screenPoint) const;
    // On the board, from one world point of the fingertip to another.
    Routine TapWithFinger(Vec3 from, Vec3 to);
    Routine FinishStepOnClick();

    // Pointing at the board (GameGuideManagerBoard.cpp).
    static int GetBoardLayer(CellPos cell);
    static void SetBoardIgnoreGuide(CellPos cell);
    void AddBoardToList(CellPos cell);
    void SetBoardLayer(int layer);
    std::optional<std::vector<CellPos>> LiftGuidedCells();
    void LiftCells(const std::vector<CellPos>& cells);
    void OpenCells(CellPos first, CellPos second) const;
    void RestoreBoard();
    void CountTapOnCell();
    Routine pieceIntroGuide();
    Routine pieceDoubleClickGuide();
    Routine pieceSlidingGuide();

    std::shared_ptr<const GuideBaseInfo> m_GuideBaseInfo;
    bool m_IsGuiding = false;
    bool m_DialogMsgShowOver = false;
    bool m_IsSceneLoading = false;

    Ref<Camera> m_GuideCamera;
    Ref<SpriteRenderer> m_SpFinger;
    Ref<SpriteRenderer> m_SpArrows;
    ScreenSlot m_GameGuideView{ScreenFolder::kCommon, UIViewName::UIVN_COMMON_GameGuideView};

    Ref<SceneObject> m_UIClickGo;
    // Where that control was on the screen when the finger last looked.
    Rect m_ControlArea;

    int m_GuideLayer = 0;
    // What has been lifted over the mask, and the layer that all of it goes back to.
    std::vector<Ref<SceneObject>> layerChangeList;
    int m_GuideGoOldLayer_1 = 0;

    bool m_FirstDown = false;
    // Seconds since the first tap of a double tap.
    float m_LastDownTime = 0;

    MessageBinding m_Binding;
};

// A step's [column, row], or nothing when the step names no cell there.
std::optional<CellPos> GuidedCell(const RawJson& guideObj);

}  // namespace marlune
