// The visible link between the board and the target fish: for each deduction the cane fires a shot, and the fish and
// its health bar react when that lands. The cane stays up until the board settles.
#pragma once

#include <vector>

#include "board/BoardEnums.h"
#include "level/cane/MagicCane.h"

namespace marlune {

class MagicCaneManager : public Component {
public:
    // The marker and everything below it, hidden or not: where the cane may pop up.
    static std::vector<Ref<SceneObject>> ShowPoints(SceneObject& marker);

    void OnInit(int levelId);
    void GameSettlement() const { m_MagicCane->MagicCaneClose(); }
    void GameOver() const { m_MagicCane->MagicCaneClose(); }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void LoadMagicTower();
    void BindFishTarget(Ref<SceneObject> fishGo, int /*fishId*/) { m_targetFish = fishGo; }
    void MagicCaneCleansing(bool active, AllEnum::FishFeedbackType feedbackType, float damage);
    void RaiseCane() const;
    void magicCaneAttack(AllEnum::FishFeedbackType feedbackType, float damage) const;

    int m_MagicCaneID = 0;
    Ref<MagicCane> m_MagicCane;
    // From the first shot of a cascade until the board settles.
    bool m_MagicCaneShow = false;
    // Where the cane may pop up, and where it comes to rest.
    std::vector<Ref<SceneObject>> m_AllShowPosArr;
    Ref<SceneObject> m_TargetShowPos;
    Ref<SceneObject> m_targetFish;
};

}  // namespace marlune
