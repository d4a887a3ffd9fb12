/*
 * Maps each accessory's sole id to its scene object and works from a shared tank record, which is
 * read again from the user data before a change message is applied. A drag runs the other way: the
 * object's placement goes into the record, and the request to the server is built from that
 * record. Messages arrive only between OnActivated and OnDeactivated.
 */
#include "fishworld/tanks/FTAccessoryManager.h"

#include <algorithm>

#include "core/Messaging.h"
#include "core/log/QXDebug.h"
#include "data/player/UserDataRoot.h"
#include "engine/reflect/JsonFields.h"
#include "fishworld/tanks/AccessoryCtrl.h"
#include "fishworld/tanks/TankEvents.h"
#include "fishworld/tanks/TankModels.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"

namespace marlune {
namespace {

// Flattens the three vectors of a record into the fields that the request wants, under the
// accessory's sole id rather than its AccessoryId.
Action23004::JsonFishbowlDesign PlacementOf(const UserAccessoryInfo& accessory) {
    const Vec3 position = accessory.AccPositon.V3();
    const Vec3 rotation = accessory.AccRotation.V3();
    const Vec3 scale = accessory.AccScale.V3();
    return {.OrnamentId = accessory.AccessorySoleId,
            .XPos = position.x,
            .YPos = position.y,
            .ZPos = position.z,
            .XRota = rotation.x,
            .YRota = rotation.y,
            .ZRota = rotation.z,
            .XScale = scale.x,
            .YScale = scale.y,
            .ZScale = scale.z};
}

}  // namespace

struct FTAccessoryManager::BindProcesser : Receiver<FTAccessoryManager> {
    HandlerTable Handlers() override {
        using namespace GameMessageDefine;
        return {
            BIND_TO_MESSAGE(Move_Fish_Tank_Accessory_Msg, ReceiveAccessoryMoved),
            BIND_TO_MESSAGE(Update_User_Fish_Tank_Info_Over_Msg, ReceiveTanksChanged),
            BIND_TO_MESSAGE(Update_User_One_Accessory_Info_Over_Msg, ReceiveAccessoriesChanged),
        };
    }

    // The message's first argument is the sole id that AccessoryCtrl posted on release.
    void ReceiveAccessoryMoved(const Message& msg) {
        QXDebug::Log("收到移动鱼缸配饰消息 " + std::to_string(msg.what));
        owner->MoveAccessory(msg.arg1);
    }
    void ReceiveTanksChanged(const Message& msg) {
        RefreshPerListing(msg, owner->m_CurFishTankID, [this] { owner->UpdateUserFishTank(); });
    }
    void ReceiveAccessoriesChanged(const Message& msg) {
        owner->UpdateUserAccInfo(SoleIdsInTank(msg, owner->m_CurFishTankID));
    }
};

// The tank id must be read before the pointer is moved from. Members are initialised in the order
// of their declaration, so m_CurFishTankID has to stay declared ahead of m_UserFishTankInfo.
FTAccessoryManager::FTAccessoryManager(std::shared_ptr<UserFishTankInfo> fishTank, SceneObject& accParent)
    : m_CurFishTankID(fishTank->FishTankID), m_UserFishTankInfo(std::move(fishTank)), m_AccParentTf(accParent) {}

void FTAccessoryManager::OnActivated() {
    m_Binding.Bind<BindProcesser>(*this);
}

void FTAccessoryManager::OnDestroyed() {
    // The map is emptied before the objects go, so no entry is left that points to a destroyed
    // one. Entries can be empty where an object could not be made.
    for (const auto& [soleId, object] : std::exchange(m_UserAllAccGo_Dic, {})) {
        if (object) {
            object->Destroy();
        }
    }
}

void FTAccessoryManager::LoadAllAccessory() {
    for (const auto& record : m_UserFishTankInfo->UserAccInfoList) {
        ShowAccGo(*record);
    }
}

void FTAccessoryManager::UpdateUserFishTank() {
    ReadTankAgain();
    LoadAllAccessory();
}

void FTAccessoryManager::UpdateUserAccInfo(const std::vector<int>& soleIds) {
    if (soleIds.empty()) {
        return;
    }
    // The list of records is fetched first, so that the loop sees the changed values and not those
    // from before the message.
    ReadTankAgain();
    for (const auto& record : m_UserFishTankInfo->UserAccInfoList) {
        if (std::ranges::count(soleIds, record->AccessorySoleId) > 0) {
            ShowAccGo(*record);
        }
    }
}

void FTAccessoryManager::ReadTankAgain() {
    // When the user data has no such tank, the old record is kept, so m_UserFishTankInfo does not
    // become null here.
    if (auto tank = UserDataRoot::Instance().GetUserAllFishTankData().GetUserFishTankInfo(m_CurFishTankID)) {
        m_UserFishTankInfo = std::move(tank);
    }
}

// An object that is there already keeps its place, whatever the record says.
void FTAccessoryManager::ShowAccGo(const UserAccessoryInfo& record) {
    // A new id gets an empty entry. If CreateAccGo yields nothing, the entry stays empty and the
    // next call for this record tries again.
    Ref<SceneObject>& object = m_UserAllAccGo_Dic[record.AccessorySoleId];
    if (!object) {
        object = TankModels::CreateAccGo(record, *m_AccParentTf);
    }
    if (object) {
        SetAccessoryGo(record, *object);
        // An accessory taken out of the tank is hidden, not destroyed, so putting it back in only
        // has to show it again.
        object->SetActive(record.IsIntoFlag);
    }
}

void FTAccessoryManager::SetAccessoryGo(const UserAccessoryInfo& record, SceneObject& object) {
    AccessoryCtrl& control = object.GetOrAddComponent<AccessoryCtrl>();
    control.AccessoryID = record.AccessoryId;
    control.AccessorySoleId = record.AccessorySoleId;
}

// Null when the tank has no record with that id; callers have to test for it.
std::shared_ptr<UserAccessoryInfo> FTAccessoryManager::GetUserAccessoryInfo(int soleId) const {
    const auto& records = m_UserFishTankInfo->UserAccInfoList;
    const auto found = std::ranges::find(records, soleId, &UserAccessoryInfo::AccessorySoleId);
    return found == records.end() ? nullptr : *found;
}

void FTAccessoryManager::MoveAccessory(int soleId) {
    const auto shown = m_UserAllAccGo_Dic.find(soleId);
    // Ids that have no object here are ignored, since there is no placement to read.
    if (shown == m_UserAllAccGo_Dic.end() || !shown->second) {
        return;
    }
    if (const auto record = GetUserAccessoryInfo(soleId)) {
        // Has to come before the sending, because PlacementOf takes its numbers from the record
        // and not from the object.
        TankModels::ReadPlacement(*shown->second, *record);
    }
    m_ModifyAccInfoIdList.push_back(soleId);
    UpdateFishTankInfo();
}

void FTAccessoryManager::UpdateFishTankInfo() {
    std::vector<Action23004::JsonFishbowlDesign> placements;
    // Taking the list and leaving an empty one means each move is sent once. Ids whose record has
    // gone are dropped.
    for (const int soleId : std::exchange(m_ModifyAccInfoIdList, {})) {
        if (const auto record = GetUserAccessoryInfo(soleId)) {
            placements.push_back(PlacementOf(*record));
        }
    }
    // The tank is named by its FishTankSoleID here, not by the m_CurFishTankID used for lookups.
    const ActionParam request{{"jsonFishbowlDesign", WriteJson(placements)},
                              {"fishbowlId", m_UserFishTankInfo->FishTankSoleID}};
    SendToBranchServer(ProtocolMessageDefine::BS_AccessoryPosition, request, Waiting::Shown);
}

}  // namespace marlune
