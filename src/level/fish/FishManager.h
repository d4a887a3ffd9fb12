// Owns the fish of a level's tank: decides which there are, steers them, and runs the choice of the target.
// Its first child holds the three swim markers, and its second the fish.
#pragma once

#include <optional>
#include <vector>

#include "core/ui/ScreenSlot.h"
#include "fishworld/behaviour/BoundaaryManager.h"
#include "fishworld/behaviour/FAIManager.h"
#include "level/fish/Fish.h"

namespace marlune {

class Camera;

class FishManager : public Component {
public:
    void OnInit(int levelId);

    // An index is a fish's FishUID; one outside the list is ignored.
    void StartChooseFish();
    void ShowChooseFish(int fishindex) const;
    void CancleChooseFish(int fishindex) const;
    // Makes that fish the target and sends the others away. Only the first call counts.
    void SureChooseFish(int fishIndex);

    void GameSettlement() const { m_ChooseFish->GameSuccess(); }

    // The fish that was tapped last, and after the choice the target.
    Ref<Fish> ChooseFish() const { return m_ChooseFish; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;

private:
    void RandomAllFish();
    int RandomFishNoRepetition(const std::vector<int>& candidates) const;
    void LoadALlFish();
    SceneObject& CreateFishObject(int fishId, Vec3 position) const;
    std::vector<Ref<FMovementCtrl>> MovementControllers() const;
    bool HasFish(int index) const { return index >= 0 && index < std::ssize(m_Fish_List); }
    void CheckTap();
    Routine MoveOutFishTank();

    int m_CurSeaAreaID = 0;
    bool m_IsAppointFish = false;
    // The kinds, and how many of each.
    std::vector<int> m_FishIDArray;
    std::vector<int> m_FishNumArray;

    Ref<SceneObject> m_BoundaryTf;
    Ref<SceneObject> m_FishTf;
    Ref<Camera> m_Camera;
    std::vector<Ref<Fish>> m_Fish_List;
    std::optional<BoundaaryManager> m_BoundaaryManager;
    std::shared_ptr<FAIConfig> m_FtAIConfig;
    std::optional<FAIManager> m_FTAIManager;

    bool m_IsBeginChoose = false;
    bool m_IsOverChoose = false;
    Ref<Fish> m_ChooseFish;
    ScreenSlot m_ChooseFishView{ScreenFolder::kGame, UIViewName::UIVN_GAME_CHOOSE_FISH_VIEW};
};

}  // namespace marlune
