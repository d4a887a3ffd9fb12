/*
 * Shows a friend's fish by giving each usable record a model, a swim range and an FFTFish
 * component. OnInit finds the swim markers and the fish's parent below the root, then loads the
 * fish. OnUpdate destroys the old fish, swaps the snapshot and runs OnInit again, so the bounds
 * are rebuilt as well.
 */
#include "fishworld/tanks/friend/FriendFishTankFishManager.h"

#include "data/player/UserFriendFishTankInfoData.h"
#include "fishworld/behaviour/FFTFish.h"
#include "fishworld/tanks/TankModels.h"

namespace marlune {

void FriendFishTankFishManager::OnInit() {
    // Found by index and not by name, so the order of the root's first two children matters.
    transform_Boundary = transform_FishRoot->ChildAt(TankModels::kBoundaryIndex);
    transform_FishParent = transform_FishRoot->ChildAt(TankModels::kFishParentIndex);
    m_BoundaaryManager.emplace(*transform_Boundary);
    LoadAllFish();
}

void FriendFishTankFishManager::OnUpdate(std::shared_ptr<UserFriendFishTankInfo> snapshot) {
    OnDestroyed();
    userFriendFishTankInfo = std::move(snapshot);
    OnInit();
}

void FriendFishTankFishManager::OnDestroyed() {
    // Taking the map's contents out first leaves it empty for the reload in OnUpdate.
    for (const auto& [soleId, fish] : std::exchange(friendAllFishDic, {})) {
        if (fish) {
            fish->Object().Destroy();
        }
    }
}

void FriendFishTankFishManager::LoadAllFish() {
    for (const auto& record : userFriendFishTankInfo->UserFishInfoList) {
        // A fish without a range or a model is skipped, and the others still load.
        if (const Ref<FFTFish> fish = ShowOneFTFish(record)) {
            friendAllFishDic.emplace(record->FishSoleId, fish);
        }
    }
}

Ref<FFTFish> FriendFishTankFishManager::ShowOneFTFish(const std::shared_ptr<UserFishInfo>& record) {
    // Checked before the model is made: the birth position comes from the range, and a failure
    // here leaves no object behind.
    const std::shared_ptr<BorderRange> range = TankModels::SwimRangeOf(*m_BoundaaryManager, *record);
    if (!range) {
        return nullptr;
    }
    const Ref<SceneObject> object =
        TankModels::CreateFishObject(*record, *transform_FishParent, range->RandomPosOnBorderRange());
    if (!object) {
        return nullptr;
    }
    FFTFish& fish = object->GetOrAddComponent<FFTFish>();
    fish.FishBorderRange = range;
    fish.m_UserFishInfo = record;
    return fish;
}

}  // namespace marlune
