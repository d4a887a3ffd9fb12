/*
 * Keeps one FTFish for each shown record, by sole id, and hands its mover to the AI manager.
 * Change messages make the tank record be read again, after which known fish are linked to their
 * new records and unknown ones are created. Removal works from the map alone and gives the object
 * back through TankModels. OnInit must run first, as it sets the record, the parent and the config
 * that the rest uses.
 */
#include "fishworld/tanks/FTFishManger.h"

#include <algorithm>

#include "core/GameLayers.h"
#include "data/player/UserDataRoot.h"
#include "fishworld/behaviour/FTFish.h"
#include "fishworld/tanks/TankEvents.h"
#include "fishworld/tanks/TankModels.h"

namespace marlune {

struct FTFishManger::BindProcesser : Receiver<FTFishManger> {
    HandlerTable Handlers() override {
        using namespace GameMessageDefine;
        return {
            BIND_TO_MESSAGE(Update_User_Fish_Tank_Info_Over_Msg, ReceiveTanksChanged),
            BIND_TO_MESSAGE(Update_User_One_Fish_Info_Over_Msg, ReceiveFishChanged),
            BIND_TO_MESSAGE(Remove_User_One_Fish_Info_Over_Msg, ReceiveFishRemoved),
        };
    }

    void ReceiveTanksChanged(const Message& msg) {
        RefreshPerListing(msg, owner->m_CurFishTankID, [this] { owner->UpdateUserFishTank(); });
    }
    void ReceiveFishChanged(const Message& msg) {
        owner->UpdateUserFishInfo(SoleIdsInTank(msg, owner->m_CurFishTankID));
    }
    void ReceiveFishRemoved(const Message& msg) {
        owner->RemoveUserFishInfo(SoleIdsInTank(msg, owner->m_CurFishTankID));
    }
};

void FTFishManger::OnInit(std::shared_ptr<UserFishTankInfo> fishTank) {
    m_UserFishTankInfo = std::move(fishTank);
    m_CurFishTankID = m_UserFishTankInfo->FishTankID;
    // The children are found by position, so the order of the children under this object must
    // match the constants in TankModels.
    m_FishTf = Object().ChildAt(TankModels::kFishParentIndex);
    m_BoundaaryManager.emplace(Object().ChildAt(TankModels::kBoundaryIndex));

    using namespace GameLayers;
    // Must exist before the fish are loaded, because ShowOneFTFish passes it to each of them.
    m_FtAIConfig = std::make_shared<FAIConfig>();
    m_FtAIConfig->obstacleMask = LayerMask::Of({LY_FISH, LY_ACC, FishTankGround, FishTankItem});
    LoadALlFish();

    std::vector<Ref<FMovementCtrl>> movers;
    for (const auto& [soleId, fish] : m_UserAllFish_Dic) {
        movers.emplace_back(fish->FMoveCtrl());
    }
    m_FTAIManager.OnInit(m_FtAIConfig, movers);
}

void FTFishManger::OnActivated() {
    m_Binding.Bind<BindProcesser>(*this);
}

// Adds and relinks only; a fish whose record has gone stays until a removal message names it.
void FTFishManger::LoadALlFish() {
    for (const auto& record : m_UserFishTankInfo->UserFishInfoList) {
        ShowOrRelink(record);
    }
}

void FTFishManger::UpdateUserFishTank() {
    ReadTankAgain();
    LoadALlFish();
}

void FTFishManger::UpdateUserFishInfo(const std::vector<int>& soleIds) {
    if (soleIds.empty()) {
        return;
    }
    ReadTankAgain();
    for (const auto& record : m_UserFishTankInfo->UserFishInfoList) {
        if (std::ranges::count(soleIds, record->FishSoleId) > 0) {
            ShowOrRelink(record);
        }
    }
}

void FTFishManger::RemoveUserFishInfo(const std::vector<int>& soleIds) {
    for (const int soleId : soleIds) {
        // Extracting takes the fish out of the map but keeps the entry alive for this block. An id
        // that is not shown is skipped, so a repeated removal does nothing.
        if (const auto entry = m_UserAllFish_Dic.extract(soleId)) {
            FTFish& fish = *entry.mapped();
            // The mover leaves the AI manager before its object is released, so the manager no
            // longer steers a fish that has been given back.
            m_FTAIManager.RemoveFIsh(fish.FMoveCtrl());
            TankModels::ReleaseFish(fish.m_UserFishInfo->FishID, fish.Object());
        }
    }
}

void FTFishManger::ReadTankAgain() {
    if (auto tank = UserDataRoot::Instance().GetUserAllFishTankData().GetUserFishTankInfo(m_CurFishTankID)) {
        m_UserFishTankInfo = std::move(tank);
    }
}

void FTFishManger::ShowOrRelink(const std::shared_ptr<UserFishInfo>& record) {
    if (const auto shown = m_UserAllFish_Dic.find(record->FishSoleId); shown != m_UserAllFish_Dic.end()) {
        // Reading the tank again can bring new record objects, so a fish already shown must be
        // pointed at the new one. It keeps its object, place and mover.
        shown->second->m_UserFishInfo = record;
    } else if (const Ref<FTFish> fish = ShowOneFTFish(record)) {
        m_UserAllFish_Dic[record->FishSoleId] = fish;
        m_FTAIManager.AddFIsh(fish->FMoveCtrl());
    }
}

Ref<FTFish> FTFishManger::ShowOneFTFish(const std::shared_ptr<UserFishInfo>& record) {
    const std::shared_ptr<BorderRange> range = TankModels::SwimRangeOf(*m_BoundaaryManager, *record);
    // Without a swim range there is nowhere to place the fish. The null keeps it out of the map,
    // so a later update tries it again.
    if (!range) {
        return nullptr;
    }
    const Ref<SceneObject> object = TankModels::CreateFishObject(*record, *m_FishTf, range->RandomPosOnBorderRange());
    if (!object) {
        return nullptr;
    }
    // An object from the pool may still carry the component, which is then set up again with this
    // record and range.
    FTFish& fish = object->GetOrAddComponent<FTFish>();
    fish.OnInit(m_FtAIConfig, record, range);
    // One that comes back from the pool will not have a first frame again.
    if (fish.HasHadFirstFrame()) {
        fish.StartMovement();
    }
    return fish;
}

}  // namespace marlune
