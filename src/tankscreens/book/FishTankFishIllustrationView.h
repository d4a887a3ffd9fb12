// The fish book: a grid with a cell for each place in the tank, and a panel about the selected fish, with its model.
#pragma once

#include "core/ui/ViewBase.h"
#include "engine/tween/Tween.h"
#include "tankscreens/book/IFishTankFishIllustrationView.h"
#include "tankscreens/common/FishPreview.h"
#include "tankscreens/common/PanelPair.h"

namespace marlune {

class Dropdown;
class EventTrigger;
class Image;
class Scrollbar;
class Text;

// Cells and fish are named by index throughout, and what the player does goes out as named button
// actions, cell actions or posted messages. The view keeps the highlight and the ticks itself; the
// fish data stays with the controller.
class FishTankFishIllustrationView : public ViewBase<IFishTankFishIllustrationView> {
public:
    // Callers should go on with the returned index, which can differ from the one passed in.
    int SelectGrid(int index) override;
    void ShowSelectGrid(int index, bool show) override;
    void ShowFishInfo() override;
    void ShowFishInfo(const UserFishInfo& userFishInfo, float speed, bool maxLevel) override;
    // For a cell without a fish; isLock gives it the Add mark and the click action.
    void SetFishItem(int index, bool isHave, bool isLock, Action action) override;
    // For a cell with a fish; show switches the New mark.
    void SetFishItem(int index, std::shared_ptr<Picture> icon, int level, int rare, bool show, Action action,
                     bool isBattle) override;
    void SortSelectAddAction(std::function<void(int)> action) override;
    void SetGridScrollbar(float num) override;
    void CreateGridItem(int num) override;
    void SetNoNew(int index) override;
    // Expects no more than the number of cells, whereas HideToggle accepts a larger number.
    void ShowToggle(int num) override;
    void GridClickToggle(int index) override;
    // Highest index first.
    std::vector<int> GetToggleList() override;
    void HideToggle(int max) override;
    void ReSetToggle(int current) override;
    void FlyCoins() override;
    void SetCallTime(int second) override;

    void OnShowComplete() override;

protected:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewDisable() override;

private:
    Ref<Button> AddButton(const std::string& name, std::string_view path);
    void FindInfoWidgets();
    void WireInfoPanel();
    // False when the rarity has no mark.
    bool ShowRarityMarks(int rarity) const;
    // The growth is a fill amount for the bar.
    void ShowBackdropAndGrowth(int seaAreaId, float growth, bool isFullGrown) const;
    void ShowInfoButtons(bool needsAdvance, bool isBattle, bool canCall) const;
    void SetActionsInteractable(bool interactable) const;
    void ResetCellToggle(int index, bool isShown);
    void ToggleClick(int index, bool value);
    void ShowViewAnimation();
    void HidePanels() const;

    Ref<SceneObject> go_CallPanel;
    // An inactive template that FlyCoins clones.
    Ref<SceneObject> go_Coin;
    // Holds the cells that CreateGridItem refills.
    Ref<SceneObject> go_Grid;
    Ref<Scrollbar> sb_Grid;
    // Asks the player to pick a fish, while none is on show.
    Ref<SceneObject> m_Hint;
    Ref<SceneObject> go_LeftPanel;
    Ref<SceneObject> go_RightPanel;
    Ref<Button> btn_Left;
    Ref<Button> btn_Right;
    Ref<EventTrigger> m_EventTrigger;
    Ref<SceneObject> go_Rare;
    Ref<SceneObject> go_Rare1;
    Ref<SceneObject> go_Rare2;
    Ref<SceneObject> go_Rare3;
    Ref<SceneObject> go_Rare4;
    Ref<SceneObject> go_Start;
    Ref<SceneObject> go_Calling;
    Ref<Text> text_Calling;
    // The Max mark beside the growth bar, whose fill is img_Speed.
    Ref<SceneObject> go_Speed;
    // The backdrop behind the fish model, chosen by sea area.
    Ref<Image> img_Icon;
    Ref<Image> img_Speed;
    Ref<Text> text_Name;
    Ref<Text> text_Level;
    Ref<Text> text_Price;
    Ref<Text> text_Battle;
    Ref<Text> text_ActiveSkill;
    Ref<Text> text_MoreActibeSkill;
    Ref<Text> text_PassiveSkill;
    // The longer skill text, opened and closed by btn_ActiveSkill and closed whenever the panel is
    // filled or blanked.
    Ref<SceneObject> go_MoreActibeSkill;
    // The mark on the skill button, shown while the fish's IsAdvencedTip is set.
    Ref<SceneObject> go_ActibeSkillTip;
    Ref<Dropdown> dd_Select;
    Ref<Button> btn_Move;
    Ref<Button> btn_Sell;
    Ref<Button> btn_ActiveSkill;
    Ref<Button> btn_Level;
    // Takes the place of btn_Level when the fish needs to advance.
    Ref<Button> btn_Advanced;
    Ref<Button> btn_Battle;
    // Takes the place of btn_Battle while the fish is in the line-up.
    Ref<Button> btn_UnBattle;
    Ref<Button> btn_Call;

    // Position in this list is the index that select, toggleList and the posted messages use.
    std::vector<Ref<SceneObject>> m_Cells;
    // The highlighted cell.
    int select = -1;
    // The ticked cells.
    std::vector<int> toggleList;
    // Opened in onViewEnable and closed in onViewDisable; in between it shows the selected fish or
    // nothing.
    FishPreview m_Preview{{.rigName = "RanderTexture",
                           .position = {0, 0, -200},
                           .rigYaw = 180,
                           .kindsFromTheOtherSide = {1, 58, 69, 78, 91}}};
    // Pointer x at the start of the drag, unchanged until the next drag begins.
    float m_DragStartX = 0;
    // Slides go_LeftPanel and go_RightPanel in together.
    PanelPair m_Panels;
};

}  // namespace marlune
