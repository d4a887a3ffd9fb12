/*
 * Carries out what the player does in the fish book and takes in the replies. BindActions ties the
 * view's named buttons to the click methods, and most of these either send a request or leave a
 * record on the blackboard and open a popup that goes on from there. BindProcesser is the way
 * back: its table leads client messages and server replies to handlers, which reach the controller
 * through owner. The two halves share select, showToggle and the open tank, and ChosenFish turns
 * them into the fish that selling and moving act on.
 */
#include <fmt/format.h>
#include <algorithm>

#include "core/LoggedRequest.h"
#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/dialogs/confirm/RepeatAffirmanceViewControl.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/ui/ScreenSlot.h"
#include "data/player/PlayerLookup.h"
#include "engine/base/Saturating.h"
#include "fishworld/tanks/TankEvents.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"
#include "tankscreens/book/FishTankFishIllustrationViewControl.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;
using Release = std::vector<Action23020::JsonSwapSilver>;

constexpr int kLineUpIsFull = 4;
constexpr ResultToast kSellResults[] = {{1, "放生成功"}, {0, "放生失败"}, {2, "放生失败，上阵的鱼不可放生"}};
// Code 4, a full line-up, has no row here: ReceiveMessageFishBattle answers it with a popup.
constexpr ResultToast kBattleResults[] = {{0, "同行失败"},
                                          {1, "同行成功"},
                                          {2, "同行失败，无该鱼"},
                                          {3, "同行失败，已同行"},
                                          {5, "上阵失败，同类鱼不能同时上阵"}};
constexpr ResultToast kCancelBattleResults[] = {{1, "取消同行成功"}, {2, "取消同行失败，该鱼并未和您同行"}};
// Holds refusals alone, since a granted call opens the call popup instead of showing a text.
constexpr ResultToast kCallRefusals[] = {{2, "无该鱼"}, {3, "该鱼无繁殖次数"}};

void ShowPopUp(const char* name) {
    ScreenSlot(ScreenFolder::kFishTankPopUp, name).Show();
}

void ExitClick() {
    SendAnalyticsEvent("Fishwarehouseicon_Close");
    PostToClient(GameMessageDefine::Close_FishTank_FishIll_View_Msg);
}

// Runs as the OkEvent of the question that SellClick asks, so nothing is sent until the player
// agrees. All the fish travel in one request, as a JSON list.
void SellEvent(const Release& release) {
    SendAnalyticsEvent("Fishrelease_Click");
    SendLoggedRequest(BS_SellUserFish, {{"JsonSwapSilver", WriteJson(release)}});
}

// Compares the fish's own FishSoleId with the CallingFishSoleId of each call, not with the SoleId
// of the call itself.
bool IsInACall(const std::shared_ptr<UserFishInfo>& fish) {
    const auto calls = lookup::FishCalls();
    return std::ranges::count(calls->UserFishCallInfoList, fish->FishSoleId, &UserFishCallInfo::CallingFishSoleId) > 0;
}

// Needs at least one call in the list. CallClick sends this id with its request, and the reply
// handler puts it in the popup's record.
int FirstCallSoleId() {
    return lookup::FishCalls()->UserFishCallInfoList.at(0)->SoleId;
}

}  // namespace

struct FishTankFishIllustrationViewControl::BindProcesser : Receiver<FishTankFishIllustrationViewControl> {
    // Mixes client messages, which the view and other code post, with the BS_ replies to the
    // requests sent below. A new request whose answer matters needs a row here too.
    HandlerTable Handlers() override {
        using namespace GameMessageDefine;
        return {
            BIND_TO_MESSAGE(FishTank_FishIll_LongPress_Msg, ReceiveFishIllLongPressMsg),
            BIND_TO_MESSAGE(FishTank_FishIll_Show_Fish_Info_Msg, ReceiveFishTankFishIllShowFishInfoMsg),
            BIND_TO_MESSAGE(Call_Timer_Msg, ReceiveMessageCallTimerMsg),
            BIND_TO_MESSAGE(Update_User_Fish_Tank_Info_Over_Msg, ReceiveUpdateUserFishTankInfoOverMsg),
            BIND_TO_MESSAGE(Update_User_One_Fish_Info_Over_Msg, ReceiveMessageUpdateUserOneFishInfoOverMsg),
            BIND_TO_MESSAGE(Remove_User_One_Fish_Info_Over_Msg, ReceiveMessageRemoveUserOneFishInfoOverMsg),
            BIND_TO_MESSAGE(BS_SellUserFish, ReceiveMessageSellUserFish),
            BIND_TO_MESSAGE(BS_FishBattle, ReceiveMessageFishBattle),
            BIND_TO_MESSAGE(BS_CancelFishBattle, ReceiveMessageCancelFishBattle),
            BIND_TO_MESSAGE(BS_FishCallRangeProbability, ReceiveMessageFishCallRangeProbability),
        };
    }

    void ReceiveFishIllLongPressMsg(const Message&) { owner->ShowToggle(); }
    void ReceiveFishTankFishIllShowFishInfoMsg(const Message& msg) { owner->Select(msg.arg1); }
    void ReceiveMessageCallTimerMsg(const Message& msg) { owner->View().SetCallTime(msg.arg1); }

    void ReceiveUpdateUserFishTankInfoOverMsg(const Message& msg) {
        LogMessageReceived(msg);
        // The panel is redrawn only if the message lists the open tank, but the ticks are reset in
        // either case.
        if (IsTankListed(msg, owner->openFishTankId)) {
            owner->UpdatePanel();
        }
        owner->ResetTicks();
    }
    void ReceiveMessageUpdateUserOneFishInfoOverMsg(const Message& msg) {
        LogMessageReceived(msg);
        if (msg.arg1 == owner->openFishTankId) {
            owner->UpdatePanel();
            owner->ResetTicks();
        }
    }
    void ReceiveMessageRemoveUserOneFishInfoOverMsg(const Message& msg) {
        if (msg.arg1 == owner->openFishTankId) {
            // Drops the selection before the panel is redrawn, because the removal may have
            // shifted the fish, and the old index could then mean another fish or none.
            owner->select = -1;
            owner->UpdatePanel();
            owner->ResetTicks();
        }
    }

    void ReceiveMessageSellUserFish(const Message& msg) {
        LogMessageReceived(msg);
        if (ToastResult(msg, kSellResults)) {
            owner->View().FlyCoins();
        }
    }
    void ReceiveMessageFishBattle(const Message& msg) {
        LogMessageReceived(msg);
        ToastResult(msg, kBattleResults);
        if (ResultOf(msg) == kLineUpIsFull) {
            QXDebug::Log("打开鱼缸上阵面板");
            // The record is set before the popup is shown, so that the fish is on the blackboard
            // whenever the popup comes to read it.
            PlayerprefsMg::Set(PlayerprefsStr::SWITCH_FISH_BATTLE_INFO, {owner->SelectedFish()->FishSoleId});
            ShowPopUp(UIViewName::UIVN_FISH_TANK_FishTankFishBattleView);
        }
    }
    void ReceiveMessageCancelFishBattle(const Message& msg) {
        LogMessageReceived(msg);
        ToastResult(msg, kCancelBattleResults);
    }
    void ReceiveMessageFishCallRangeProbability(const Message& msg) {
        LogMessageReceived(msg);
        if (!ToastResult(msg, kCallRefusals)) {
            return;
        }
        // Brings together three sources: the first call in the player's list, the fish type from
        // the reply, and the open tank with its selected fish.
        PlayerprefsMg::Set(PlayerprefsStr::FISH_CALL_INFO, {.SoleId = FirstCallSoleId(),
                                                            .FishInfo = msg.Reply().Get<int>("_fishTypeId"),
                                                            .FishTankSoleId = owner->userFishTankInfo->FishTankSoleID,
                                                            .FishSoleId = owner->SelectedFish()->FishSoleId});
        QXDebug::Log("打开召唤面板");
        ShowPopUp(UIViewName::UIVN_FISH_TANK_FishTankFishCallView);
    }
};

void FishTankFishIllustrationViewControl::BindReplies() {
    m_Binding.Bind<BindProcesser>(*this);
}

void FishTankFishIllustrationViewControl::BindActions() {
    View().ButtonAddAction("Exit", ExitClick);
    View().ButtonAddAction("Level", [this] { AddFeedingClick(); });
    View().ButtonAddAction("Move", [this] { MoveClick(); });
    View().ButtonAddAction("Sell", [this] { SellClick(); });
    View().ButtonAddAction("Battle", [this] { SwitchFishBattle(); });
    View().ButtonAddAction("Call", [this] { CallClick(); });
    View().ButtonAddAction("ActiveSkill", [this] { ActiveSkillClick(); });
}

// Without ticks this is the selected fish, or an empty list when select is -1 or past the last
// fish. With ticks it follows GetToggleList, which runs from the highest index down: ticks on 2, 5
// and 0 give the fish at 5, 2 and 0.
FishTankFishIllustrationViewControl::FishList FishTankFishIllustrationViewControl::ChosenFish() {
    if (!showToggle) {
        return select >= 0 && select < FishCount() ? FishList{SelectedFish()} : FishList();
    }
    FishList ticked;
    for (const int index : View().GetToggleList()) {
        ticked.push_back(userFishInfos().at(index));
    }
    return ticked;
}

void FishTankFishIllustrationViewControl::SellClick() {
    SendAnalyticsEvent("Fishrelease_Click");
    const FishList chosen = ChosenFish();
    if (chosen.empty()) {
        QXDebug::Log("没有鱼放生");
        return;
    }
    QXDebug::Log(showToggle ? fmt::format("多选放生  {}", fmt::join(View().GetToggleList(), "  "))
                            : fmt::format("放生{}", select));

    // The ids are noted now, since the list may be sorted again before the player confirms.
    Release release;
    // One fish in a call is enough to set IsCall for the whole question.
    RepeatAffirmanceRecord question{.SellFish = true, .IsCall = std::ranges::any_of(chosen, IsInACall)};
    for (const auto& fish : chosen) {
        release.push_back({"Fish", fish->FishSoleId, fish->FishTankSoleId});
        // The sum stops at the limit of its type instead of wrapping round when many dear fish are
        // chosen.
        question.Price = SaturatingAdd(question.Price, fish->SelOutValuation);
    }
    // Captures the list by value, since release is a local that is gone by the time the player
    // answers.
    question.OkEvent = [release] { SellEvent(release); };
    // A single selected fish is shown by its picture, with Number 0. Ticked fish are shown by
    // their count, with ImageId 0: three ticks give Number 3, and a lone tick still gives Number
    // 1.
    question.ShowItemInfoList = {.AssetsType = AllEnum::AssetsType::Fish,
                                 .ImageId = showToggle ? 0 : chosen.front()->FishID,
                                 .Number = showToggle ? static_cast<int>(chosen.size()) : 0};
    AskForConfirmation(question);
}

void FishTankFishIllustrationViewControl::MoveClick() {
    SendAnalyticsEvent("Fishmove_Click");
    MoveFishListRecord request{.Move = true};
    for (const auto& fish : ChosenFish()) {
        // The search is there for the log alone, which wants the index. It compares pointers, and
        // ChosenFish hands out the very pointers held in the list.
        QXDebug::Log(fmt::format("移动{}", std::ranges::find(userFishInfos(), fish) - userFishInfos().begin()));
        request.moveFishList.push_back(fish->FishSoleId);
    }
    // Checked before the record is set, so a click without fish leaves the blackboard as it was
    // and opens nothing.
    if (request.moveFishList.empty()) {
        QXDebug::Log("没有鱼移动");
        return;
    }
    PlayerprefsMg::Set(PlayerprefsStr::MOVE_FISH_LIST_INFO, request);
    QXDebug::Log("显示鱼缸场景小鱼移动视图");
    ShowPopUp(UIViewName::UIVN_FISH_TANK_FishTankMoveView);
}

// Also serves the Advanced button, which the view registers under the same name, "Level".
void FishTankFishIllustrationViewControl::AddFeedingClick() const {
    SendAnalyticsEvent("Levelup_Click");
    QXDebug::Log("喂食");
    PlayerprefsMg::Set(PlayerprefsStr::FISH_LEVEL_ADVANCED_INFO, {SelectedFish()});
    ShowPopUp(UIViewName::UIVN_FISH_TANK_FishTankFishLevelUpView);
}

// Serves both Battle and UnBattle, which share one name in the view. The fish's IsBattle flag
// picks the request, and so which of the two replies comes back. Needs a selected fish.
void FishTankFishIllustrationViewControl::SwitchFishBattle() const {
    const bool isLeaving = SelectedFish()->IsBattle;
    SendAnalyticsEvent(isLeaving ? "Fishwarehouse_UnBattle" : "Fishwarehouse_Battle");
    QXDebug::Log(fmt::format("{}{}", isLeaving ? "取消上阵" : "上阵", select));
    SendLoggedRequest(isLeaving ? BS_CancelFishBattle : BS_FishBattle, {{"FishId", SelectedFish()->FishSoleId}});
}

// Opens no popup itself: that waits for ReceiveMessageFishCallRangeProbability, whose reply brings
// the fish type to show.
void FishTankFishIllustrationViewControl::CallClick() const {
    SendAnalyticsEvent("Summonicon_Click");
    QXDebug::Log(fmt::format("召唤{}", select));
    SendLoggedRequest(BS_FishCallRangeProbability,
                      {{"FishId", SelectedFish()->FishSoleId}, {"ReproductionId", FirstCallSoleId()}});
}

void FishTankFishIllustrationViewControl::ActiveSkillClick() const {
    // The view hides the mark on its own at the same click. Clearing the flag keeps it hidden when
    // ShowFishInfo next draws this fish.
    SelectedFish()->IsAdvencedTip = false;
}

// The index is used for the log only, counted from one there, so index 7 reads as 8. The offer
// concerns the tank as a whole.
void FishTankFishIllustrationViewControl::UnlockItem(int index) const {
    QXDebug::Log(fmt::format("解锁第{}格", index + 1));
    QXDebug::Log(fmt::format("扩容鱼缸{}", userFishTankInfo->FishTankID));
    OfferFishCapacity(*userFishTankInfo);
}

}  // namespace marlune
