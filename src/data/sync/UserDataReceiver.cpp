/*
 * Connects each message to its handler and holds the small checks that the merges share.
 * AcceptedReply decides whether a handler goes on at all, and IsDue whether a single record is
 * updated. Both only read, so the cached records change in the merges and not here.
 */
#include "data/sync/UserDataReceiver.h"

#include "engine/base/Log.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {

HandlerTable UserDataManager::BindProcesser::Handlers() {
    using namespace ProtocolMessageDefine;
    // A handler has to be listed here to be bound to its message; declaring it in the struct is
    // not enough. The login message is one of the game's own, while the unqualified ids come from
    // ProtocolMessageDefine.
    return {
        BIND_TO_MESSAGE(GameMessageDefine::Login_Success_Msg, Receive_Login_Success_Message),
        BIND_TO_MESSAGE(MS_Regist, ReceiveMessageRegist),
        BIND_TO_MESSAGE(BS_GameUserAllDataUpdate_Message, Receive_Update_All_User_Data_Message),
        BIND_TO_MESSAGE(BS_GameOneFishTankInfoUpdate_Message, Receive_Update_User_One_Fish_Tank_Info_Message),
        BIND_TO_MESSAGE(BS_GameOneFishInfoRemove_Message, Receive_Remove_User_One_Fish_Info_Message),
        BIND_TO_MESSAGE(BS_GameOneAccessoryInfoUpdate_Message, Receive_Update_User_One_Accessory_Info_Message),
        BIND_TO_MESSAGE(BS_GameOneFishInfoUpdate_Message, Receive_Update_User_One_Fish_Info_Message),
        BIND_TO_MESSAGE(BS_GameOneFishBattleInfoUpdate, ReceiveMessageGameOneFishBattleInfoUpdate),
        BIND_TO_MESSAGE(BS_GameOneFishCallInfoUpdate, ReceiveMessageGameOneFishCallInfoUpdate),
        BIND_TO_MESSAGE(BS_GameOneLevelInfoUpdate_Message, Receive_Update_User_One_Levle_Info_Message),
        BIND_TO_MESSAGE(BS_GameOnePropInfoUpdate_Message, Receive_Update_User_One_Prop_Info_Message),
        BIND_TO_MESSAGE(BS_GameOneCollectionInfoUpdate, ReceiveMeaasgeGameOneCollectionInfoUpdate),
        BIND_TO_MESSAGE(BS_GameOneStoryInfoUpdate, ReceiveMessageSetStoryActionNotNew),
        BIND_TO_MESSAGE(BS_GameOneAchievementInfoUpdate, ReveiveMessageGameOneAchievementInfoUpdate),
        BIND_TO_MESSAGE(BS_User_Guide_Data_Update_Message, Receive_User_Guide_Data_Update_Message),
        BIND_TO_MESSAGE(BS_GameUserInfoUpdate_Message, Receive_Update_User_Info_Message),
        BIND_TO_MESSAGE(BS_CheckFishCrystal, ReceiveMessageCheckFishCrystal),
        BIND_TO_MESSAGE(BS_UpdateUserAdInfo, receiveMessageUpdateUserAdInfo),
        BIND_TO_MESSAGE(BS_UpdateUserShopInfo, ReceiveMessageUpdateUserShopInfo),
        BIND_TO_MESSAGE(BS_DeleteUserShopItemInfo, ReceiveDeleteUserShopItemInfo),
        BIND_TO_MESSAGE(BS_UserFriendInfo, Receive_Update_User_Friend_Info_Message),
        BIND_TO_MESSAGE(BS_Update_Apply_Friend_Info, Update_Apply_Friend_Message),
        BIND_TO_MESSAGE(BS_RemoveAndUpdateFreindList, RemoveAndUpdateFreindList),
        BIND_TO_MESSAGE(BS_UpdateFriendFishTank, ReceiveMessageUpdateFriendFishTank),
        BIND_TO_MESSAGE(BS_UpdateUserAllMail, ReceiveMessageUpdateUserAllMail),
        BIND_TO_MESSAGE(BS_RemoveUserMailInfo, ReceiveMessageRemoveUserMailInfo),
    };
}

// Stamps are compared as text for equality, not for age: with "1700" cached, an entry stamped
// "1690" is due and one stamped "1700" is not. A record without a stamp is due whatever the entry
// carries.
bool UserDataManager::BindProcesser::IsDue(const std::string& cached, const ActionResult& entry, const char* stampKey,
                                           Stamps stamps) {
    return stamps == Stamps::Ignore || cached.empty() || cached != entry.Get<std::string>(stampKey);
}

// Keeps the order of the entries and any repeated ids.
std::vector<int> UserDataManager::BindProcesser::IdsOf(const RecordList& entries, const char* idKey) {
    IdList ids;
    ids.reserve(entries.size());
    for (const ActionResult& entry : entries) {
        ids.push_back(entry.Get<int>(idKey));
    }
    return ids;
}

const ActionResult* UserDataManager::BindProcesser::AcceptedReply(const Message& msg, const char* failureLine) {
    // Has to come before the result is read, since there may be no reply to read it from. This
    // case logs nothing, even with a failure line.
    if (!msg.obj) {
        return nullptr;
    }
    if (msg.Reply().Get<int>("_result") == 1) {
        // Points to the message's own reply, not to a copy, so a handler should not keep it beyond
        // the message.
        return &msg.Reply();
    }
    if (failureLine != nullptr) {
        Console::Log(failureLine);
    }
    return nullptr;
}

}  // namespace marlune
