/*
 * Drives the tank display from the player's stored data. Enabling binds the replies, reads from
 * the entry record which tank is open, fills the panel and starts a check that repeats each second
 * for gold that is due. Data flows from the lookups through UpdatePanel, SetFishTankInfo and
 * SetMessage to the view, and the message handlers call these same methods again when something
 * changes. fishTankId selects the tank for all of them, so it has to be set before any of them
 * runs.
 */
#include "tankscreens/hud/FishTankViewControl.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/Messaging.h"
#include "core/TimerManager.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "core/ui/ScreenSlot.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "levelmeta/guide/GameGuideManager.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

using AllEnum::LoadingViewType;

constexpr int kFirstVisitGuide = 52;
constexpr int kFishCallSoleId = 1;

void FishClick() {
    SendAnalyticsEvent("Fishwarehouseicon_Click");
    PostToClient(GameMessageDefine::Open_FishTank_FishIll_View_Msg);
}

void MatingClick() {
    SendAnalyticsEvent("Decorationicon_Click");
    PostToClient(GameMessageDefine::Open_FishTank_Accessory_View_Msg);
}

void ChangeClick() {
    SendAnalyticsEvent("Fishtankspacesicon_Click");
    ScreenSlot(ScreenFolder::kFishTankPopUp, UIViewName::UIVN_FISH_TANK_FishTankSwitchView).Show();
}

void ScaleClick() {
    SendAnalyticsEvent("Fishscaleicon_Click");
    ScreenSlot(ScreenFolder::kFishTankPopUp, UIViewName::UIVN_FISH_TANK_FishTankScaleView).Show();
}

void ShopClick() {
    // The active scene's name is recorded before the load begins, while this scene is still the
    // active one.
    PlayerprefsMg::Set(PlayerprefsStr::OPEN_SHOP_TYPE_INFO, {Scenes::ActiveName(), LoadingViewType::LVT_H});
    FSceneManager::Instance().LoadNextScene(FSceneDefine::ShopScene, LoadingViewType::LVT_V);
}

void HomeClick() {
    SendAnalyticsEvent("Fishtank_Exit");
    // Leaving goes back to the scene named in the entry record, the same record that tells
    // UpdatePanel which tank to show.
    const std::string scene = PlayerprefsMg::Require(PlayerprefsStr::INTO_FISH_TANK_INFO).SceneName;
    FSceneManager::Instance().LoadNextScene(scene, LoadingViewType::LVT_V);
}

void RestartCallCountdown() {
    const auto call = UserDataRoot::Instance().GetUserAllFishCallData().GetUserFishCallInfo(kFishCallSoleId);
    // Without a call record, or with a finish time that cannot be parsed, the timer is left as it
    // is.
    if (const std::optional<DateTime> finish = call ? ParseDateTime(call->FinishTime) : std::nullopt) {
        TimerManager::Instance().SetTimeIEnumerator(AllEnum::Timer::Call, GameConfig::SecondsUntil(*finish));
    }
}

// An accessory counts when it is placed and its time has been reached on the local clock corrected
// by SubTime. With a correction of 3 seconds and a local clock at 12:00:00, a time of 12:00:03 is
// just due and 12:00:04 is not. A time that cannot be parsed counts as not due.
bool HasGoldDue(const std::shared_ptr<UserAccessoryInfo>& accessory) {
    const std::optional<DateTime> due = ParseDateTime(accessory->LastGetGoldTime);
    return accessory->IsIntoFlag && due && *due <= LocalClock::Now() + GameConfig::SubTime;
}

}  // namespace

void FishTankViewControl::onViewControlEnable() {
    BindReplies();
    SendAnalyticsEvent("Fishtank_Jump");
    UpdatePanel();
    const UserAllFriendsData& friends = UserDataRoot::Instance().GetUserAllFriendsData();
    View().SetNewMessage("Friend", !friends.GetFriendInfos(AllEnum::FriendType::Apply).empty());
    RestartCallCountdown();
    // Has to follow UpdatePanel, which fills the userFishTankInfo that the check reads.
    View().StartCheckAccessoryIsReceive([this] { CheckAccessoryIsReceive(); });
}

void FishTankViewControl::onViewControlStart() {
    View().ButtonAddAction("Receive", [this] { ReceiveClick(); });
    View().ButtonAddAction("Fish", FishClick);
    View().ButtonAddAction("Accessory", MatingClick);
    View().ButtonAddAction("Friend", [this] { FriendClick(); });
    View().ButtonAddAction("Change", ChangeClick);
    View().ButtonAddAction("FishTank", ChangeClick);
    View().ButtonAddAction("Scale", ScaleClick);
    View().ButtonAddAction("Shop", ShopClick);
    View().ButtonAddAction("Home", HomeClick);
}

void FishTankViewControl::onViewShowComplete() {
    GameGuideManager::Instance().GuideJudge(std::vector{kFirstVisitGuide});
}

void FishTankViewControl::onViewControlDisable() {
    // Keeps the state of the fish and accessory dots with the user, so that it can still be read
    // once this display is gone.
    lookup::User()->SetFishTankMessage(View().GetMessageActive());
}

void FishTankViewControl::UpdatePanel() {
    IntoFishTankRecord& entry = PlayerprefsMg::Require(PlayerprefsStr::INTO_FISH_TANK_INFO);
    fishTankId = entry.OpenFishTankId;
    SetFodderNum();
    View().SetCallTime(TimerManager::Instance().callTimer);
    // The entry is a reference to the stored record, so the exchange clears the flag there too:
    // the fish book opens by itself once per request, not at each later UpdatePanel.
    if (std::exchange(entry.OpenFishView, false)) {
        FishClick();
    }
    SetFishTankInfo();
}

void FishTankViewControl::SetFishTankInfo() {
    // Looked up afresh on each call, so the per-second check also works on the current record.
    userFishTankInfo = lookup::Tank(fishTankId);
    const UserFishTankInfo& tank = *userFishTankInfo;
    View().SetFishTankName(tank.Name, tank.FishTankID);
    // The fish book is one tap away: its icons are drawn while the tank is still loading, so that it opens at once.
    for (const auto& fish : tank.UserFishInfoList) {
        Picture::Foresee(FishIcon(fish->FishID));
    }
    UpdateNum(static_cast<int>(tank.UserFishInfoList.size()), tank.CurrContainFish, "Fish");
    UpdateNum(static_cast<int>(tank.UserAccInfoList.size()), tank.CurrContainAcc, "Accessory");
    SetMessage();
}

// Sets four of the six dots from stored data. One record with IsNewGet above 0 is enough to light
// the fish or accessory dot. The friend dot is not touched here: it is set on enabling and cleared
// by FriendClick.
void FishTankViewControl::SetMessage() {
    const auto isNew = [](const auto& record) { return record->IsNewGet > 0; };
    const auto tank = lookup::Tank(fishTankId);
    View().SetNewMessage("Fish", std::ranges::any_of(tank->UserFishInfoList, isNew));
    View().SetNewMessage("Accessory", std::ranges::any_of(tank->UserAccInfoList, isNew));
    View().SetNewMessage("Scale", lookup::User()->ScaleMessage());
    View().SetNewMessage("Receive", lookup::User()->accessoryReceiveMessage);
}

void FishTankViewControl::SetFodderNum() {
    View().SetFodderNum(lookup::Prop(kFodderPropId)->PropNum);
}

void FishTankViewControl::UpdateNum(int current, int max, const std::string& type) {
    // The type arrives as text because the number message carries it that way; any other text is
    // ignored.
    if (type == "Fish" || type == "Accessory") {
        View().SetNumberValue(type == "Fish" ? TankCount::Fish : TankCount::Accessory, current, max);
    }
}

void FishTankViewControl::CheckAccessoryIsReceive() {
    const auto user = lookup::User();
    // Once the flag is up the list is no longer searched, so the dot is set one time until
    // ReceiveClick lowers the flag.
    if (!user->accessoryReceiveMessage && std::ranges::any_of(userFishTankInfo->UserAccInfoList, HasGoldDue)) {
        user->accessoryReceiveMessage = true;
        View().SetNewMessage("Receive", true);
    }
}

void FishTankViewControl::ReceiveClick() const {
    SendAnalyticsEvent("Goldcoinsobtainicon_Click");
    // The server gets the tank's FishTankSoleID, not the fishTankId that the lookups use.
    SendToBranchServer(ProtocolMessageDefine::BS_ReceiveAllAccessoryGold,
                       {{"FishbowlId", lookup::Tank(fishTankId)->FishTankSoleID}}, Waiting::Shown);
    lookup::User()->accessoryReceiveMessage = false;
}

void FishTankViewControl::FriendClick() {
    SendAnalyticsEvent("Friendsicon_Click");
    View().SetNewMessage("Friend", false);
    PostToClient(GameMessageDefine::Open_FishTank_Friends_System_Msg);
}

}  // namespace marlune
