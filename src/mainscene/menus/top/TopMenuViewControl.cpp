/*
 * Shows the player's avatar and line-up, and handles the reply to the check-in request that the
 * right menu sends. Enabling binds the handlers and fills both parts of the menu; after that, one
 * message refreshes the avatar and another the line-up. A check-in reply is turned into stored
 * records first and a screen second, so the data is in place when the screen opens.
 */
#include "mainscene/menus/top/TopMenuViewControl.h"

#include "core/AssetsNameStrings.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/resource/HeadIcons.h"
#include "core/ui/ScreenSlot.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

// The keys of a reward's type, id and number share a prefix.
std::vector<ShowItemInfo> ReadRewards(const RecordList& records, const std::string& prefix) {
    std::vector<ShowItemInfo> rewards;
    for (const ActionResult& record : records) {
        // With the prefix "SignReward" the keys are "SignRewardType", "SignRewardTypeId" and
        // "SignRewardNumber".
        rewards.push_back({.AssetsType = static_cast<AllEnum::AssetsType>(record.Get<int>(prefix + "Type")),
                           .ImageId = record.Get<int>(prefix + "TypeId"),
                           .Number = record.Get<int>(prefix + "Number")});
    }
    return rewards;
}

// Needs both the daily and the cumulative rewards. If either list is empty, nothing is stored and
// no screen opens.
void OpenMonthCheckIn(const ActionResult& reply) {
    const RecordList& daily = reply.Get<RecordList>("Children_2");
    const RecordList& cumulative = reply.Get<RecordList>("Children_3");
    if (daily.empty() || cumulative.empty()) {
        return;
    }
    // CanMakeUp is true only when the reply's "_type" is 0.
    PlayerprefsMg::Set(PlayerprefsStr::MONTH_CHENK_IN_INFO, {.ShowItemInfoList = ReadRewards(daily, "SignReward"),
                                                             .CanMakeUp = reply.Get<int>("_type") == 0,
                                                             .Crystal = reply.Get<int>("Gold")});
    MonthCheckInValueRecord milestones;
    milestones.ShowItemInfoList = ReadRewards(cumulative, "SpReward");
    // Fills two lists in the same order as the rewards above, so index i means the same record in
    // all three. Skipping or sorting records in one of them would pair rewards with the wrong
    // days.
    for (const ActionResult& record : cumulative) {
        milestones.CheckInDayList.push_back(record.Get<int>("SpRewardCondition"));
        milestones.CheckInValueList.push_back(record.Get<int>("SpId"));
    }
    PlayerprefsMg::Set(PlayerprefsStr::MONTH_CHENK_IN_VALUE_INFO, milestones);
    QXDebug::Log("打开月签到");
    ScreenSlot(ScreenFolder::kMain, UIViewName::UIVN_MAIM_MonthCheckInView).Show();
}

// Works on its own list, so it can open its screen when the monthly check-in has nothing to show,
// and the other way round.
void OpenNewPlayerCheckIn(const ActionResult& reply) {
    const RecordList& daily = reply.Get<RecordList>("Children_1");
    if (daily.empty()) {
        return;
    }
    PlayerprefsMg::Set(PlayerprefsStr::NEW_PLAYER_CHENK_IN_INFO,
                       {.ShowItemInfoList = ReadRewards(daily, "SignReward")});
    ScreenSlot(ScreenFolder::kMain, UIViewName::UIVN_MAIM_CheckInView).Show();
}

}  // namespace

struct TopMenuViewControl::BindProcesser : Receiver<TopMenuViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Update_Main_Scene_Message_Msg, ReceiveMessageUpdateMainSceneMessageMsg),
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_HeadIcon_OutSideID, UpdateUserHeadIconOutSideID),
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_CheckInInfoSetting, ReceiveMessageCheckInInfoSetting),
        };
    }

    void ReceiveMessageUpdateMainSceneMessageMsg(const Message& msg) {
        LogMessageReceived(msg);
        owner->SetMessage();
    }

    // The profile posts this message when another head icon is chosen. The whole avatar block is
    // set again, with the id as well as the picture.
    void UpdateUserHeadIconOutSideID(const Message& msg) {
        LogMessageReceived(msg);
        owner->SetUserMessage();
    }

    static void ReceiveMessageCheckInInfoSetting(const Message& msg) {
        QXDebug::Log("接收信息：" + std::to_string(msg.what));
        // A failure ends here with a toast, before any record is written or screen opened.
        if (ResultOf(msg) != kResultSuccess) {
            ToastResult(msg, {}, "获取签到信息失败！");
            return;
        }
        // One reply may carry both kinds of check-in. Each call decides from its own lists whether
        // to open, so a reply can lead to no screen, one or two, with the monthly one shown first.
        OpenMonthCheckIn(msg.Reply());
        OpenNewPlayerCheckIn(msg.Reply());
    }
};

void TopMenuViewControl::onViewControlAwake() {
    View().ButtonAddAction("Scale", ScaleClick);
    View().ButtonAddAction("UserInfo", ShowUserInfo_OnClick);
}

void TopMenuViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    SetUserMessage();
    SetMessage();
}

void TopMenuViewControl::SetUserMessage() const {
    const std::shared_ptr<UserInfo> user = lookup::User();
    View().SetAvatarInfo(GetHeadIcon(user->HeadIconId), user->UserIdOutSide);
}

// Both values are read afresh from the player's data, so this can be called at any time after the
// view exists and as often as needed.
void TopMenuViewControl::SetMessage() const {
    View().SetScaleNum(lookup::LineUp()->CurtFightingCapacityTotal);
    View().SetNewByName("Scale", lookup::User()->FishBattleMessage());
}

void TopMenuViewControl::ShowUserInfo_OnClick() {
    SendAnalyticsEvent("Avataricon_Click");
    ScreenSlot(ScreenFolder::kMain, UIViewName::UIVN_MAIN_UserInfoView).Show();
}

void TopMenuViewControl::ScaleClick() {
    SendAnalyticsEvent("Petshipicon_Click");
    ScreenSlot(ScreenFolder::kMain, UIViewName::UIVN_MAIM_FishBattleView).Show();
}

}  // namespace marlune
