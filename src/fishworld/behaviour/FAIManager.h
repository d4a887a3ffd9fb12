// Steps the fish of one tank or level, once a frame. Its owner calls AIUpdate.
#pragma once

#include "fishworld/behaviour/FMovementCtrl.h"

namespace marlune {

class FAIManager {
public:
    void OnInit(std::shared_ptr<FAIConfig> ftAIConfig, const std::vector<Ref<FMovementCtrl>>& fishList);
    // An empty list is logged and changes nothing.
    void UpdFishList(const std::vector<Ref<FMovementCtrl>>& fishList);
    void AddFIsh(Ref<FMovementCtrl> fishMove);
    void RemoveFIsh(Ref<FMovementCtrl> fishMove);

    void AIUpdate();

private:
    std::shared_ptr<FAIConfig> m_FtAIConfig = std::make_shared<FAIConfig>();
    std::vector<Ref<Boid>> AllFishMoveCtrl_List;
    // Made anew, zeroed, whenever a fish joins; one that leaves leaves its entry.
    std::vector<BoidData> AllBoidData_Arr;
};

}  // namespace marlune
