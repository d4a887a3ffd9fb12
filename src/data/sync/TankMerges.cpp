// Merges of the tanks with their fish and accessories, the line-up and the fish calls.
#include "core/Messaging.h"
#include "core/bus/MessageLog.h"
#include "data/player/RecordIndex.h"
#include "data/sync/RecordUpdaters.h"
#include "data/sync/UserDataReceiver.h"
#include "engine/base/Log.h"

namespace marlune {

// Looks among the cached tanks first and makes a record only when there is none, so a known tank
// keeps its object and its fish. Null also comes back when no record could be made, and
// MergeTankPush skips both cases alike.
std::shared_ptr<UserFishTankInfo> UserDataManager::BindProcesser::TankFor(const ActionResult& entry,
                                                                          std::unordered_set<int>& merged) {
    const int tankId = entry.Get<int>("FishbowlTypeId");
    // The id is marked before the lookup, so a repeat is refused even when the first entry gave no
    // tank. With ids 3, 5, 3 the third entry ends here.
    if (!merged.insert(tankId).second) {
        return nullptr;
    }
    if (auto tank = owner->TryGetUserFishTankInfo(tankId)) {
        return tank;
    }
    return AddIfMade(MakeTankRecord(entry), owner->m_UserAllFishTankInfo->FishTankInfoList);
}

// Finds or adds each fish of the entry in this tank alone and answers with the ids of those it
// updated. A fish whose stamp equals the cached one is left as it is and out of the answer, unless
// stamps is Ignore.
std::vector<int> UserDataManager::BindProcesser::MergeFish(UserFishTankInfo& tank, const ActionResult& tankEntry,
                                                           Stamps stamps) {
    RecordIndex tankFish(tank.UserFishInfoList, &UserFishInfo::FishSoleId, kMostRecords, "fish of a tank");
    IdList changed;
    for (const ActionResult& entry : tankEntry.Get<RecordList>("Children_1")) {
        const int soleId = entry.Get<int>("FishId");
        // Find comes before Add so that the code below can tell a new fish from a known one.
        // MakeFishRecord runs only for a new one.
        const auto known = tankFish.Find(soleId);
        const auto fish = known ? known : tankFish.Add(soleId, MakeFishRecord(entry));
        if (fish && IsDue(fish->LastModifyTime, entry, "FishMillisecond", stamps)) {
            UpdateUserFish(*fish, entry);
            changed.push_back(fish->FishSoleId);
        }
        // A new fish raises the flag whatever its stamp says, and nothing here lowers it.
        if (fish && !known) {
            owner->m_UserInfo->SetFishTankMessage(true);
        }
    }
    return changed;
}

// Works as MergeFish does, but on Children_2. Fish and accessories have separate indexes, so one
// of each may share a sole id.
std::vector<int> UserDataManager::BindProcesser::MergeAccessories(UserFishTankInfo& tank, const ActionResult& tankEntry,
                                                                  Stamps stamps) {
    RecordIndex ornaments(tank.UserAccInfoList, &UserAccessoryInfo::AccessorySoleId, kMostRecords,
                          "accessories of a tank");
    IdList changed;
    for (const ActionResult& entry : tankEntry.Get<RecordList>("Children_2")) {
        const int soleId = entry.Get<int>("OrnamentId");
        const auto known = ornaments.Find(soleId);
        const auto accessory = known ? known : ornaments.Add(soleId, MakeAccessoryRecord(entry));
        if (accessory && IsDue(accessory->LastModifyTime, entry, "OrnamentMillisecond", stamps)) {
            UpdateUserAccInfo(*accessory, entry);
            changed.push_back(accessory->AccessorySoleId);
        }
        if (accessory && !known) {
            owner->m_UserInfo->SetFishTankMessage(true);
        }
    }
    return changed;
}

// The common path of the four tank handlers, which differ in their step, event and failure line. A
// step sees only tanks that are due, after their own fields are updated, so a changed fish under
// an unchanged tank stamp is not merged.
void UserDataManager::BindProcesser::MergeTankPush(const Message& msg, const char* failureLine, int event,
                                                   const TankStep& step) {
    LogMessageReceived(msg, "收到消息 ");
    const ActionResult& reply = msg.Reply();
    // Just 0 stops the merge here, whereas AcceptedReply lets nothing but 1 through.
    if (reply.Get<int>("_result") == 0) {
        Console::Log(failureLine);
        return;
    }
    UpdateUserAllFishTankInfo(*owner->m_UserAllFishTankInfo, reply);

    std::optional<int> lastTankId;
    IdList changed;
    std::unordered_set<int> merged;
    for (const ActionResult& entry : reply.Get<RecordList>("Children_1")) {
        const std::shared_ptr<UserFishTankInfo> tank = TankFor(entry, merged);
        if (!tank || !IsDue(tank->LastModifyTime, entry, "FishbowlMillisecond")) {
            continue;
        }
        UpdateUserFishTankInfo(*tank, entry);
        // An empty list still counts as an answer: the tanks are stored and the event goes out.
        // Only nullopt leaves the tank out.
        if (const std::optional<IdList> ids = step(*tank, entry)) {
            changed.insert(changed.end(), ids->begin(), ids->end());
            lastTankId = tank->FishTankID;
        }
    }
    if (lastTankId) {
        Stores().GetUserAllFishTankData().UpdateAllFishTankInfo(owner->m_UserAllFishTankInfo);
        // The event about whole tanks lists them all in its payload; the others name the tank that their ids are in.
        const bool listsTanks = event == GameMessageDefine::Update_User_Fish_Tank_Info_Over_Msg;
        // If a step answers 11 and 12 for tank 4 alone, the event carries 4 and the payload 11 and
        // 12. For the event about whole tanks that is 0 and a payload of 4.
        PostToClient(event, listsTanks ? 0 : *lastTankId, Payload(changed));
    }
}

void UserDataManager::BindProcesser::Receive_Update_User_One_Fish_Tank_Info_Message(const Message& msg) {
    // The ids from both merges are dropped because this event lists tanks. The step answers with
    // the tank's id even if no fish or accessory in it changed.
    const auto mergeAll = [this](UserFishTankInfo& tank, const ActionResult& entry) {
        MergeFish(tank, entry, Stamps::Compare);
        MergeAccessories(tank, entry, Stamps::Compare);
        return IdList{tank.FishTankID};
    };
    MergeTankPush(msg, "游戏单个鱼缸信息不更新", GameMessageDefine::Update_User_Fish_Tank_Info_Over_Msg, mergeAll);
}

void UserDataManager::BindProcesser::Receive_Remove_User_One_Fish_Info_Message(const Message& msg) {
    // Here Children_1 names the fish to take out, under JsonSwapId instead of FishId. The tank's
    // stamp is checked first, so a removal that arrives with the cached stamp takes nothing out.
    const auto removeFish = [](UserFishTankInfo& tank, const ActionResult& entry) {
        return RemoveRecords(tank.UserFishInfoList, &UserFishInfo::FishSoleId,
                             IdsOf(entry.Get<RecordList>("Children_1"), "JsonSwapId"));
    };
    MergeTankPush(msg, "游戏单个鱼信息移除不更新", GameMessageDefine::Remove_User_One_Fish_Info_Over_Msg, removeFish);
}

void UserDataManager::BindProcesser::Receive_Update_User_One_Accessory_Info_Message(const Message& msg) {
    const auto mergeAccessories = [this](UserFishTankInfo& tank, const ActionResult& entry) -> std::optional<IdList> {
        // Without the child list the tank has had its own fields updated but does not count as
        // changed. If that holds for the whole push, nothing is stored or posted.
        if (entry["Children_2"].IsNone()) {
            return std::nullopt;
        }
        return MergeAccessories(tank, entry, Stamps::Compare);
    };
    MergeTankPush(msg, "游戏单个配饰信息不更新", GameMessageDefine::Update_User_One_Accessory_Info_Over_Msg,
                  mergeAccessories);
}

void UserDataManager::BindProcesser::Receive_Update_User_One_Fish_Info_Message(const Message& msg) {
    const auto mergeFish = [this](UserFishTankInfo& tank, const ActionResult& entry) {
        return MergeFish(tank, entry, Stamps::Compare);
    };
    MergeTankPush(msg, "游戏单个鱼信息不更新", GameMessageDefine::Update_User_One_Fish_Info_Over_Msg, mergeFish);
}

std::vector<int> UserDataManager::BindProcesser::MergeBattleSlots(const RecordList& entries) {
    SharedList<UserBattleFishInfo>& slots = owner->m_UserAllBattleFishInfo->BattleFishInfoList;
    RecordIndex lineUp(slots, &UserBattleFishInfo::BattlePosType, kMostRecords, "line-up");
    IdList changed;
    for (const ActionResult& entry : entries) {
        const int position = entry.Get<int>("BattleType");
        const auto slot = lineUp.FindOrAdd(AllEnum::FishBattlePositionType{position});
        if (slot && IsDue(slot->LastModifyTime, entry, "BattleMillisecond")) {
            UpdateUserBattleInfo(*slot, entry);
            changed.push_back(position);
        }
    }
    const auto isOpenAndEmpty = [](const auto& slot) { return slot->IsUnLockFlag && !slot->IsBattleFlag; };
    // Looks at the whole line-up, not just the slots in the reply, and sets the flag both ways.
    // With two unlocked slots and one of them filled it becomes true; once both are filled, the
    // next merge makes it false. An empty line-up gives false.
    owner->m_UserInfo->SetFishBattleMessage(std::ranges::any_of(slots, isOpenAndEmpty));
    return changed;
}

void UserDataManager::BindProcesser::StoreLineUp(const ActionResult& reply) {
    UpdateUserAllBattleFishInfo(*owner->m_UserAllBattleFishInfo, reply);
    Stores().GetUserAllBattleFishData().UpdateAllBattleFishInfo(owner->m_UserAllBattleFishInfo);
}

void UserDataManager::BindProcesser::ReceiveMessageGameOneFishBattleInfoUpdate(const Message& msg) {
    LogMessageReceived(msg);
    if (const ActionResult* reply = AcceptedReply(msg, "游戏单个小鱼上阵信息不更新")) {
        // The slots are merged before StoreLineUp hands the line-up on. The event follows even
        // when no slot was due, with an empty list of positions.
        const IdList changed = MergeBattleSlots(reply->Get<RecordList>("Children_1"));
        StoreLineUp(*reply);
        PostToClient(GameMessageDefine::Update_User_Fish_Battle_Info_Over_Msg, Payload(changed));
    }
}

RecordIndex<UserFishCallInfo, int> UserDataManager::BindProcesser::IndexFishCalls() {
    return {owner->m_UserAllFishCallInfo->UserFishCallInfoList, &UserFishCallInfo::SoleId, kMostRecords, "fish calls"};
}

std::vector<int> UserDataManager::BindProcesser::MergeFishCalls(const RecordList& entries) {
    RecordIndex calls = IndexFishCalls();
    IdList changed;
    for (const ActionResult& entry : entries) {
        const std::shared_ptr<UserFishCallInfo> call = calls.FindOrAdd(entry.Get<int>("ReproductionId"));
        if (call && IsDue(call->LastModifyTime, entry, "ReproductionMillisecond")) {
            UpdateUserFishCallInfo(*call, entry);
            changed.push_back(call->SoleId);
        }
    }
    return changed;
}

void UserDataManager::BindProcesser::ReceiveMessageGameOneFishCallInfoUpdate(const Message& msg) {
    LogMessageReceived(msg);
    const ActionResult* reply = AcceptedReply(msg, "用户小鱼召唤信息不更新");
    if (reply == nullptr) {
        return;
    }
    owner->m_UserAllFishCallInfo->LastModifyTime = reply->Get<std::string>("_userReproductionMillisecond");
    const RecordList& entries = reply->Get<RecordList>("Children_1");
    const IdList changed = MergeFishCalls(entries);
    // Indexed again after the merge, so that calls it has just added are found too. The loop goes
    // over the entries, not the changed ids, so an unchanged call also has its countdown
    // restarted, from the finish time now in its record.
    const RecordIndex calls = IndexFishCalls();
    for (const ActionResult& entry : entries) {
        if (const std::shared_ptr<UserFishCallInfo> call = calls.Find(entry.Get<int>("ReproductionId"))) {
            RestartCountdown(AllEnum::Timer::Call, call->FinishTime);
        }
    }
    Stores().GetUserAllFishCallData().UpdateUserFishCallInfo(owner->m_UserAllFishCallInfo);
    PostToClient(GameMessageDefine::Update_Fish_Call_Msg, Payload(changed));
}

}  // namespace marlune
