/*
 * Holds the flock and its working sums, and hands both to Boid::RunFlockPass each frame along with
 * the shared radii. The config given to OnInit must not be null, since AIUpdate reads it without a
 * check.
 */
#include "fishworld/behaviour/FAIManager.h"

#include <algorithm>

#include "core/log/QXDebug.h"

namespace marlune {

void FAIManager::OnInit(std::shared_ptr<FAIConfig> ftAIConfig, const std::vector<Ref<FMovementCtrl>>& fishList) {
    m_FtAIConfig = std::move(ftAIConfig);
    UpdFishList(fishList);
}

void FAIManager::UpdFishList(const std::vector<Ref<FMovementCtrl>>& fishList) {
    if (fishList.empty()) {
        QXDebug::Log("鱼缸小鱼为0");
        return;
    }
    AllFishMoveCtrl_List.assign(fishList.begin(), fishList.end());
    AllBoidData_Arr.assign(AllFishMoveCtrl_List.size(), BoidData{});
}

void FAIManager::AddFIsh(Ref<FMovementCtrl> fishMove) {
    // A fish listed twice would be stepped twice a frame and counted twice by its neighbours.
    if (std::ranges::count(AllFishMoveCtrl_List, Ref<Boid>(fishMove)) == 0) {
        AllFishMoveCtrl_List.emplace_back(fishMove);
        AllBoidData_Arr.assign(AllFishMoveCtrl_List.size(), BoidData{});
    }
}

void FAIManager::RemoveFIsh(Ref<FMovementCtrl> fishMove) {
    // The sums may stay longer than the list and the later fish move down an index, because each
    // entry is zeroed before the pass fills it.
    std::erase(AllFishMoveCtrl_List, Ref<Boid>(fishMove));
}

void FAIManager::AIUpdate() {
    Boid::RunFlockPass(AllFishMoveCtrl_List, AllBoidData_Arr, m_FtAIConfig->perceptionRadius,
                       m_FtAIConfig->avoidanceRadius);
}

}  // namespace marlune
