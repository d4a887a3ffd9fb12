/*
 * Answers the messages that reach the tank display, both changes in the player's data and replies
 * from the server. Data changes go to the controller's refresh methods, while replies mostly end
 * in a toast or a reward popup. Replies do not write the tank's numbers themselves; those follow
 * from the separate update messages. BindReplies connects the whole table and is called each time
 * the display is enabled.
 */
#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/overlays/ToastManager.h"
#include "fishworld/tanks/TankEvents.h"
#include "levelmeta/tankslots/TankRequests.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "tankscreens/hud/FishTankViewControl.h"

namespace marlune {
namespace {

// Has no entry for 1, the code that the two lists below treat as success, because a successful
// feeding takes its text from kFedTexts instead.
constexpr ResultToast kFeedingRefusals[] = {
    {0, "喂食失败"}, {2, "该鱼已达最大等级"},     {3, "鱼食不足"},
    {4, "鱼缸无鱼"}, {5, "需要进阶才能继续喂食"}, {6, "饲料不能为0"},
};
// By the reply's "_feedType".
constexpr const char* kFedTexts[] = {"喂食成功", "喂食成功", "一键喂食成功"};

constexpr ResultToast kPlacingResults[] = {{1, "操作成功"}};
constexpr ResultToast kCollectingResults[] = {{1, "领取成功"}};

}  // namespace

// Being nested in the controller, it may call the controller's private methods through owner. A
// new message needs both an entry in the table and a method here.
struct FishTankViewControl::BindProcesser : Receiver<FishTankViewControl> {
    HandlerTable Handlers() override {
        using namespace GameMessageDefine;
        using namespace ProtocolMessageDefine;
        return {
            BIND_TO_MESSAGE(Update_FishTank_Number_Msg, ReceiveMessageUpdateFishNumberMsg),
            BIND_TO_MESSAGE(Update_Fish_Tank_Scene_Message_Msg, ReceiveMessageUpdateMainSceneMessageMsg),
            BIND_TO_MESSAGE(Call_Timer_Msg, ReceiveMessageCallTimerMsg),
            BIND_TO_MESSAGE(Update_User_Fish_Tank_Info_Over_Msg, ReceiveMessageUpdateUserFishTankInfoOverMsg),
            BIND_TO_MESSAGE(Update_User_One_Fish_Info_Over_Msg, ReceiveMessageUpdateUserOneFishInfoOverMsg),
            BIND_TO_MESSAGE(Update_User_One_Accessory_Info_Over_Msg, ReceiveMessageUpdateUserOneAccessoryInfoOverMsg),
            BIND_TO_MESSAGE(Remove_User_One_Fish_Info_Over_Msg, ReceiveMessageRemoveUserOneFishInfoOverMsg),
            BIND_TO_MESSAGE(Update_User_Prop_Info_Over_Msg, ReceiveMessageUpdateUserPropInfoOverMsg),
            BIND_TO_MESSAGE(BS_FeedingFish, ReceiveMessageFeedingFish),
            BIND_TO_MESSAGE(BS_ExpansionFishTank, ReceiveMessageExpansionFishTank),
            BIND_TO_MESSAGE(BS_PutOrReceiveAccessory, ReceiveMessagePutAndReceiveAccessory),
            BIND_TO_MESSAGE(BS_SetFishOrAccessoryNotNew, ReceiveMessageSetFishOrAccessoryNotNew),
            BIND_TO_MESSAGE(BS_OpenAndExitFishTank, ReceiveMessageOpenAndExitFishTank),
            BIND_TO_MESSAGE(BS_ReceiveAllAccessoryGold, ReceiveMessageReceiveAlllAccessoryGold),
        };
    }

    void ReceiveMessageUpdateFishNumberMsg(const Message& msg) {
        // The message carries the current number, the maximum and the kind: 3, 10 and "Fish" show
        // 3 of 10 beside the fish button.
        owner->UpdateNum(msg.arg1, msg.arg2, msg.obj.As<std::string>());
    }
    void ReceiveMessageUpdateMainSceneMessageMsg(const Message&) { owner->SetMessage(); }
    void ReceiveMessageCallTimerMsg(const Message& msg) { owner->View().SetCallTime(msg.arg1); }
    void ReceiveMessageUpdateUserPropInfoOverMsg(const Message&) { owner->SetFodderNum(); }

    void ReceiveMessageUpdateUserFishTankInfoOverMsg(const Message& msg) {
        // The refresh is passed as an action together with the open tank's id, so
        // RefreshPerListing can match it against the tanks that the message lists.
        RefreshPerListing(msg, owner->fishTankId, [this] { owner->SetFishTankInfo(); });
    }
    void ReceiveMessageUpdateUserOneFishInfoOverMsg(const Message& msg) { RefreshIfThisTank(msg); }
    void ReceiveMessageUpdateUserOneAccessoryInfoOverMsg(const Message& msg) { RefreshIfThisTank(msg); }
    void ReceiveMessageRemoveUserOneFishInfoOverMsg(const Message& msg) { RefreshIfThisTank(msg); }
    // A change of fish or accessories names its tank.
    void RefreshIfThisTank(const Message& msg) {
        // With tank 2 open, a change in tank 3 is dropped, since nothing on this display depends
        // on it.
        if (msg.arg1 == owner->fishTankId) {
            owner->SetFishTankInfo();
        }
    }

    void ReceiveMessageFeedingFish(const Message& msg) {
        if (!ToastResult(msg, kFeedingRefusals)) {
            return;
        }
        // The type comes from the reply and indexes an array, so it is checked first. The array
        // has three texts, so 0 to 2 show one, and a type of 3 or -1 shows none.
        if (const int feedType = msg.Reply().Get<int>("_feedType"); feedType >= 0 && feedType < std::ssize(kFedTexts)) {
            ShowHappyToast(kFedTexts[feedType]);
        }
    }
    void ReceiveMessageExpansionFishTank(const Message& msg) { ToastExpansionResult(msg); }
    void ReceiveMessagePutAndReceiveAccessory(const Message& msg) { ToastResult(msg, kPlacingResults, "操作失败"); }

    void ReceiveMessageSetFishOrAccessoryNotNew(const Message& msg) {
        if (msg.obj) {
            QXDebug::Log("设置不为new:" + msg.Reply()["_results"].ToString());
            // Posted instead of calling SetMessage directly. This receiver handles the message as
            // well, so the dots here are refreshed along with those of any other listener.
            PostToClient(GameMessageDefine::Update_Fish_Tank_Scene_Message_Msg);
        }
    }

    // Rewards that the popup has not shown yet stay in the list.
    void ReceiveMessageOpenAndExitFishTank(const Message& msg) {
        if (ResultOf(msg) != kResultSuccess) {
            return;
        }
        // The waiting rewards are copied and the new ones added behind them, so the popup gets one
        // joint list: two waiting and one in "Children_1" make three, the new one last. With no
        // stored list it starts empty.
        const auto waiting = PlayerprefsMg::Get(PlayerprefsStr::SHOW_ITEM_INFO);
        std::vector<ShowItemInfo> rewards = waiting ? waiting->ShowItemInfoList : std::vector<ShowItemInfo>();
        for (const ActionResult& item : msg.Reply().Get<RecordList>("Children_1")) {
            rewards.push_back({static_cast<AllEnum::AssetsType>(item.Get<int>("Type")), item.Get<int>("TypeId"),
                               item.Get<int>("TypeNumber")});
        }
        // Opening a tank often brings nothing, and an empty list shows no popup.
        if (!rewards.empty()) {
            ShowRewardPopup(std::move(rewards));
        }
    }

    void ReceiveMessageReceiveAlllAccessoryGold(const Message& msg) {
        // The amount is read from the reply after the result has been accepted, so a refusal shows
        // no popup.
        if (ToastResult(msg, kCollectingResults)) {
            ShowRewardPopup({{.AssetsType = AllEnum::AssetsType::Gold, .Number = msg.Reply().Get<int>("_gold")}});
        }
    }
};

// Defined here because BindProcesser is a complete type in this source file alone, and binding
// needs its definition.
void FishTankViewControl::BindReplies() {
    m_Binding.Bind<BindProcesser>(*this);
}

}  // namespace marlune
