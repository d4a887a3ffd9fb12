#include "fishworld/tanks/friend/FriendFishTankFishManager.h"

#include "data/player/UserFriendFishTankInfoData.h"
#include "fishworld/behaviour/FFTFish.h"
#include "fishworld/tanks/TankModels.h"

namespace marlune {

void FriendFishTankFishManager::OnInit() {
    m_BoundaaryManager.emplace(transform_FishRoot->ChildAt(TankModels::kBoundaryIndex));
    LoadAllFish();
}

void FriendFishTankFishManager::OnUpdate(std::shared_ptr<UserFriendFishTankInfo> snapshot) {
    OnDestroyed();
    userFriendFishTankInfo = std::move(snapshot);
    OnInit();
}

void FriendFishTankFishManager::OnDestroyed() {
    for (const auto& [soleId, fish] : std::exchange(friendAllFishDic, {})) {
        if (fish) {
            fish->Object().Destroy();
        }
    }
}

void FriendFishTankFishManager::LoadAllFish() {
    for (const auto& record : userFriendFishTankInfo->UserFishInfoList) {
        friendAllFishDic.emplace(record->FishSoleId, ShowOneFTFish(record));
    }
}

Ref<FFTFish> FriendFishTankFishManager::ShowOneFTFish(const std::shared_ptr<UserFishInfo>& record) {
    const std::shared_ptr<BorderRange> range = m_BoundaaryManager->RangeOfFish(record->SwimBoardNo);
    SceneObject& parent = transform_FishRoot->ChildAt(TankModels::kFishParentIndex);
    const Ref<SceneObject> object = TankModels::CreateFishObject(*record, parent, range->RandomPosOnBorderRange());
    if (!object) {
        return nullptr;
    }
    FFTFish& fish = object->GetOrAddComponent<FFTFish>();
    fish.FishBorderRange = range;
    fish.m_UserFishInfo = record;
    return fish;
}

}  // namespace marlune
