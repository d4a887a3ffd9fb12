/*
 * Connects the friends screen to its messages and server replies. Awake wires the buttons, toggles
 * and search field; enabling binds the message handlers, opens the friends tab, draws the
 * applications, drops old recommendations and search results, and then posts the message that
 * starts a sync. The nested receiver toasts results, redraws through the view, or hands search
 * results and recommendations to one shared merge. That merge writes into the store's entry list,
 * which the view filters by kind, so an entry's kind has to be set before the redraw.
 */
#include "social/friends/FishTankFriendsViewControl.h"

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneDefine.h"
#include "core/loading/FSceneManager.h"
#include "core/overlays/ResultToasts.h"
#include "data/player/UserDataRoot.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "social/friends/FriendRequests.h"

namespace marlune {
namespace {

using namespace GameMessageDefine;
using namespace ProtocolMessageDefine;
using AllEnum::FriendType;

constexpr ResultToast kAnswerResults[] = {{1, "添加成功"}};
// Only success is listed; the other results rely on the failure text that BS_Remove_Friend builds.
constexpr ResultToast kRemoveResults[] = {{1, "删除成功"}};

UserAllFriendsData& Store() {
    return UserDataRoot::Instance().GetUserAllFriendsData();
}

void GetPowerButtonClick() {
    friend_requests::CollectEnergy(friend_requests::kEveryFriend);
}

void SendPowerButtonClick() {
    friend_requests::SendEnergy(friend_requests::kEveryFriend);
}

// Overwrites the entry's kind with the one in the record, so a player who is already in the store
// can move from one list to another here.
void ReadStranger(const ActionResult& record, UserFriendInfo& player) {
    player.UserId = record.Get<int>("UserId");
    player.HeadIcon = record.Get<std::string>("HeadIcon");
    player.NiceName = record.Get<std::string>("NickName");
    player.MaxLevel = record.Get<int>("ReachLvl");
    player.fishNumber = record.Get<int>("UnlockFishNumber");
    player.friendType = static_cast<FriendType>(record.Get<int>("FriendEnumType"));
}

}  // namespace

// Maps each message to one handler. The handlers keep no state of their own and reach the view
// through `owner`.
struct FishTankFriendsViewControl::BindProcesser : Receiver<FishTankFriendsViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(Update_User_Friend_FishTank_Info_Mag, UserFriendFishTankInfoMag),
            BIND_TO_MESSAGE(Remove_And_Update_Friend_List, RemoveAndUpdateFriendList),
            BIND_TO_MESSAGE(Update_FriendList_ByType_Message, Update_FriendList_ByType),
            BIND_TO_MESSAGE(Send_Local_FriendList_To_Server, Send_Local_ApplyFriendList_To_Server),
            BIND_TO_MESSAGE(Clear_FriendList_ByType_Message, Clear_FriendList_ByType),
            BIND_TO_MESSAGE(BS_Remove_Friend_Message, BS_Remove_Friend),
            BIND_TO_MESSAGE(BS_Send_Friend_Apply_Message, Receive_Apply_Result_Message),
            BIND_TO_MESSAGE(BS_Send_Friend_Power, Receive_Send_Friend_Power_Message),
            BIND_TO_MESSAGE(BS_Give_Friend_Power, Receive_Give_Friend_Power_Message),
            BIND_TO_MESSAGE(BS_Friend_Apply_Agree_Or_Failed_Message, Apply_Agree_Or_Failed_Message),
            BIND_TO_MESSAGE(BS_Search_Friend_Message, Update_Search_Friend_Message),
            BIND_TO_MESSAGE(BS_Update_Recommend_Friend_Message, Update_Recommend_Friend),
        };
    }

    void UserFriendFishTankInfoMag(const Message& msg) {
        // The host's id is stored before the scene change, since the load call itself carries no
        // user id.
        PlayerprefsMg::Set(PlayerprefsStr::OPEN_FRIEND_FISH_TANK_INFO, {.UserId = msg.arg1});
        FSceneManager::Instance().LoadNextScene(FSceneDefine::FriendFishTankScene, AllEnum::LoadingViewType::LVT_H);
    }

    void RemoveAndUpdateFriendList(const Message& msg) {
        owner->View().RemoveFriendByList(msg.obj.As<std::vector<int>>());
        owner->View().SetFriendListByType(FriendType::Friend);
    }

    void Update_FriendList_ByType(const Message& msg) {
        owner->View().SetFriendListByType(msg.obj.As<FriendType>());
        // The call before only adds missing rows, so friends already on screen need this second
        // pass to show changed data.
        owner->View().UpdateFriendMessage();
    }

    void BS_Remove_Friend(const Message& msg) {
        // The number is appended for results outside the table: result 3 gives "删除失败  3". The
        // value ToastResult returns then tells the view whether to remove the row.
        const std::string failure = "删除失败  " + std::to_string(ResultOf(msg));
        owner->View().RemoveFriendComplite(ToastResult(msg, kRemoveResults, failure.c_str()));
    }

    void Apply_Agree_Or_Failed_Message(const Message& msg) {
        // Without a payload the application stays in the list. With one it is removed, whatever
        // the result number.
        if (msg.obj) {
            ToastResult(msg, kAnswerResults);
            owner->View().RemoveApplyItem();
        }
    }

    void Send_Local_ApplyFriendList_To_Server(const Message&) { friend_requests::Sync(*Store().GetAllFriendInfo()); }
    // Passing true drops the entries as well as the rows, so a later redraw of this kind cannot
    // bring them back.
    void Clear_FriendList_ByType(const Message& msg) { owner->View().ClearSingleList(msg.obj.As<FriendType>(), true); }
    void Receive_Apply_Result_Message(const Message& msg) { friend_requests::ToastApplyResult(msg); }
    void Receive_Send_Friend_Power_Message(const Message& msg) { friend_requests::ToastSendEnergyResult(msg); }
    void Receive_Give_Friend_Power_Message(const Message& msg) { friend_requests::ToastCollectEnergyResult(msg); }
    void Update_Search_Friend_Message(const Message& msg) { owner->MergeStrangers(msg, FriendType::Search_Server); }
    void Update_Recommend_Friend(const Message& msg) { owner->MergeStrangers(msg, FriendType::Recommend); }
};

void FishTankFriendsViewControl::onViewControlAwake() {
    BindButton("CloseButton", "Friendicon_Close", CloseButtonClick);
    BindButton("SearchButton", "Friends_Search", [this] { SearchClick(); });
    BindButton("SwitchRecommendButton", "Friends_Change", [this] { SwitchRecommendClick(); });
    BindButton("HideRemoveButton", "Friendsdelete_Click", [this] { HideRemoveButtonClick(); });
    BindButton("GetPowerButton", "Friendsonekeyget_Click", GetPowerButtonClick);
    BindButton("SendPowerButton", "Friendsonekeygive_Click", SendPowerButtonClick);
    // Wired without BindButton, so this tap sends no analytics event from here.
    View().ButtonAddAction("RemoveButton", [this] { RemoveButtonClick(); });

    View().ToggleAddAction("FriendToggle", [this](bool isOn) { FriendToggleOnValueChange(isOn); });
    View().ToggleAddAction("ApplyToggle", [this](bool isOn) { ApplyToggleOnValueChange(isOn); });
    View().ToggleAddAction("SearchToggle", [this](bool isOn) { SearchToggleOnValueChange(isOn); });
    View().InputFieldAddAction("Search_InputField", LocalSearchOnValueChange);
}

// The applications are drawn at once, out of sight, for the red dot to count them.
void FishTankFriendsViewControl::onViewControlEnable() {
    // Binding comes first because the sync message posted at the end is handled by this same
    // receiver.
    m_Binding.Bind<BindProcesser>(*this);
    View().OpenFriendPanel();
    View().SetFriendListByType(FriendType::Apply);
    // Strangers left from an earlier showing are removed with their entries. Friends and
    // applications stay, as the sync reports their stamps.
    View().ClearSingleList(FriendType::Recommend, true);
    View().ClearSingleList(FriendType::Search_Server, true);
    PostToClient(Send_Local_FriendList_To_Server);
}

// The closure keeps `eventId` as a bare pointer, so pass a string that lives as long as the
// button, such as a literal.
void FishTankFriendsViewControl::BindButton(const std::string& name, const char* eventId, Action action) {
    View().ButtonAddAction(name, [eventId, action = std::move(action)] {
        SendAnalyticsEvent(eventId);
        action();
    });
}

void FishTankFriendsViewControl::FriendToggleOnValueChange(bool isOn) const {
    OpenTab(isOn, "Friendsbtn1_Click", &IFishTankFriendsView::OpenFriendPanel);
}

void FishTankFriendsViewControl::ApplyToggleOnValueChange(bool isOn) const {
    OpenTab(isOn, "Friendsbtn2_Click", &IFishTankFriendsView::OpenApplyPanel);
}

void FishTankFriendsViewControl::SearchToggleOnValueChange(bool isOn) const {
    OpenTab(isOn, "Friendsbtn3_Click", &IFishTankFriendsView::OpenSearchPanel);
}

// A tab opens when its toggle turns on; the one turning off does nothing.
void FishTankFriendsViewControl::OpenTab(bool isOn, const char* eventId, void (IFishTankFriendsView::*open)()) const {
    if (isOn) {
        SendAnalyticsEvent(eventId);
        (View().*open)();
    }
}

// Only a recommendation carries the player's stars.
void FishTankFriendsViewControl::MergeStrangers(const Message& msg, FriendType type) {
    // An empty message or result 0 leaves the store and the rows as they were.
    if (!msg.obj || ResultOf(msg) == 0) {
        return;
    }
    RecordIndex players = Store().GetAllFriendInfo()->IndexPlayers();
    for (const ActionResult& record : msg.Reply().Get<RecordList>("Children_1")) {
        const std::shared_ptr<UserFriendInfo> player = players.FindOrAdd(record.Get<int>("UserId"));
        if (!player) {
            continue;
        }
        ReadStranger(record, *player);
        if (type == FriendType::Recommend) {
            player->startNumber = record.Get<int>("TotalStar");
        }
    }
    View().SetFriendListByType(type);
}

void FishTankFriendsViewControl::SwitchRecommendClick() {
    // The clearing must come first, because SwitchRecommendFriend fetches only when no
    // recommendations are shown.
    View().ClearSingleList(FriendType::Recommend, true);
    View().SwitchRecommendFriend();
}

void FishTankFriendsViewControl::CloseButtonClick() {
    // Saved before the closing message is posted, so the store is written whatever closing the
    // screen does.
    Store().SaveAllFriendInfo();
    PostToClient(Close_FishTank_Friends_System_Msg);
}

}  // namespace marlune
