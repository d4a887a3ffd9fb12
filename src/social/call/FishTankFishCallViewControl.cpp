/*
 * Leads a fish call from the choice of partner to the receipt of the fish. Opening binds the
 * message handlers, reads from PlayerprefsMg which call is meant, and shows its state and the
 * partner if one is known. A match request is answered through BindProcesser to OnMatched, which
 * stores the partner and starts the animation. Countdown ticks go to the view and come back as
 * "OnMatchEnd", which shows the new fish. UpdateCallFishInfo has to run before a match or receive
 * request, as it sets the ids they carry.
 */
#include "social/call/FishTankFishCallViewControl.h"

#include "core/LoggedRequest.h"
#include "core/Messaging.h"
#include "core/TimerManager.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/overlays/ToastManager.h"
#include "data/player/UserDataRoot.h"
#include "engine/base/Strings.h"
#include "levelmeta/tankslots/TankRequests.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "social/friends/FriendRequests.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;
using AllEnum::FishCallType;

// Results of the receive request. The match request numbers its refusals separately, so 2 and 3
// mean something else in kMatchRefusals.
constexpr int kTankFull = 2;
constexpr int kNotReady = 3;
constexpr ResultToast kMatchRefusals[] = {
    {2, "召唤失败，无该鱼"},
    {3, "召唤失败，繁殖次数不足"},
    {4, "召唤失败，无此召唤方式"},
};

// OnMatched writes through this pointer and then calls SaveCallFriendInfo without an argument, so
// this has to be the store's own entry and not a copy.
std::shared_ptr<UserFriendInfo> Partner() {
    return UserDataRoot::Instance().GetUserAllFriendsData().GetCallFriendInfo();
}

}  // namespace

// Receives the messages for the controller and sorts the replies by result. Steps that need the
// call's ids or the view are left to the owner.
struct FishTankFishCallViewControl::BindProcesser : Receiver<FishTankFishCallViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Call_Timer_Msg, ReceiveMEssageCallTimerMsg),
            BIND_TO_MESSAGE(GameMessageDefine::Update_Fish_Call_Msg, ReceiveMessageUpdateFishCallMsg),
            BIND_TO_MESSAGE(BS_FishCallMatchType, ReceiveMessageFishCallMatchType),
            BIND_TO_MESSAGE(BS_ReceiveCallFish, ReceiveMessageReceiveCallFish),
            BIND_TO_MESSAGE(BS_Send_Friend_Apply_Message, Receive_Apply_Result_Message),
            BIND_TO_MESSAGE(BS_SpecialRewards, ReceiveMessageSpecialRewards),
        };
    }

    // arg1 holds the seconds left. The view itself decides whether this tick ends the wait.
    void ReceiveMEssageCallTimerMsg(const Message& msg) { owner->View().SetCallFishTime(msg.arg1); }
    // Following the store would cut the match animation short.
    void ReceiveMessageUpdateFishCallMsg(const Message&) {}

    void ReceiveMessageFishCallMatchType(const Message& msg) {
        // A refusal ends here with its toast, so the partner's entry is changed only by a reply
        // that ToastResult lets through.
        if (ToastResult(msg, kMatchRefusals)) {
            owner->OnMatched(msg.Reply());
        }
    }

    void ReceiveMessageReceiveCallFish(const Message& msg) {
        const int result = ResultOf(msg);
        if (result == kResultSuccess) {
            QXDebug::Log("领取召唤小鱼请求成功");
            ShowHappyToast("领取召唤获得的小鱼成功");
            owner->ExitClick();
        } else if (result == kTankFull) {
            QXDebug::Log("鱼缸鱼已满");
            // The screen stays open behind the popup. It closes when ReceiveMessageSpecialRewards
            // hears that the fish has been placed.
            owner->OfferAnotherTank();
        } else if (result == kNotReady) {
            QXDebug::Log("3未处于领取状态");
        }
    }

    void Receive_Apply_Result_Message(const Message& msg) {
        const int result = friend_requests::ToastApplyResult(msg);
        if (result == kResultSuccess) {
            // A successful application goes straight on to receive the fish, so one tap on
            // "AddFriend" does both.
            owner->ReceiveFish();
        } else if (result == friend_requests::kAlreadyApplied) {
            owner->ExitClick();
        }
    }

    void ReceiveMessageSpecialRewards(const Message& msg) {
        // Reward messages that do not concern the called fish must not close the screen.
        if (IsCalledFishPlaced(msg)) {
            QXDebug::Log("召唤奖励入库成功");
            owner->ExitClick();
        }
    }
};

void FishTankFishCallViewControl::onViewControlAwake() {
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
    View().ButtonAddAction("Friend", [this] { FriendMatchClick(); });
    View().ButtonAddAction("Random", [this] { RandomMatchClick(); });
    View().ButtonAddAction("Receive", [this] { ReceiveFish(); });
    View().ButtonAddAction("AddFriend", [this] { AddFriendClick(); });
    View().EventAddAction("OnMatchEnd", [this] { OnMatchEnd(); });
}

void FishTankFishCallViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    UpdateCallFishInfo();
    UpdateCallFriendInfo();
}

UserFishCallInfo FishTankFishCallViewControl::CurrentCall() const {
    const auto call = UserDataRoot::Instance().GetUserAllFishCallData().GetUserFishCallInfo(soleId);
    return call ? *call : UserFishCallInfo{.SoleId = soleId, .FishCallType = FishCallType::Start};
}

void FishTankFishCallViewControl::UpdateCallFishInfo() {
    // The opener leaves its choice in PlayerprefsMg. The ids are copied to fields here because
    // later requests send them.
    const FishCallRecord& request = PlayerprefsMg::Require(PlayerprefsStr::FISH_CALL_INFO);
    soleId = request.SoleId;
    fishSoleId = request.FishSoleId;
    fishTankSoleId = request.FishTankSoleId;
    View().SetFishImage(request.FishInfo);

    userFishCallInfo = CurrentCall();
    // Only a finished call shows its fish on opening. For one still running, OnMatchEnd does so
    // when the countdown ends.
    if (userFishCallInfo.FishCallType == FishCallType::End) {
        View().SetFishModel(userFishCallInfo.RewardId);
    }
    View().SetFishCallType(userFishCallInfo.FishCallType);
    // The next tick is up to a second away.
    if (userFishCallInfo.FishCallType == FishCallType::Calling) {
        View().SetCallFishTime(TimerManager::Instance().callTimer);
    }
}

void FishTankFishCallViewControl::UpdateCallFriendInfo() {
    const auto partner = Partner();
    call_friendType = static_cast<CallPartnerType>(partner->callType);
    exsitUser = partner->exsitUser;
    randomHeadIron = partner->HeadIcon;
    randomOutsideUserId = partner->UserIdOutSide;
    randomUserId = partner->UserId;
    // Type, id and head must all be there. Otherwise the view keeps the unknown partner that it
    // shows on opening.
    if (call_friendType != CallPartnerType::None && randomUserId != 0 && !randomHeadIron.empty()) {
        // The strip is filled before SetLastMatchAvatar, which replaces its last head. The other
        // way round, the strip would end on a head that is not the partner's.
        View().SetAvatarLiatByCallType(call_friendType);
        View().SetFriendInfo(randomHeadIron, randomOutsideUserId);
        View().SetLastMatchAvatar(ParseInt(randomHeadIron).value_or(1));
    }
}

void FishTankFishCallViewControl::OnMatched(const ActionResult& reply) {
    const auto partner = Partner();
    partner->callType = reply.Get<int>("_callType");
    partner->exsitUser = reply.Get<int>("_exsitUser");
    partner->HeadIcon = reply.Get<std::string>("_randomHeadIron");
    partner->UserId = reply.Get<int>("_randomUserId");
    partner->UserIdOutSide = reply.Get<std::string>("_randomOutsideUserId");
    UserDataRoot::Instance().GetUserAllFriendsData().SaveCallFriendInfo();
    QXDebug::Log("召唤匹配类型请求成功");
    // Reads back the entry just written, which fills the strip. This has to come before
    // RandomMatch, which scrolls that strip to its end.
    UpdateCallFriendInfo();
    View().RandomMatch(TimerManager::Instance().callTimer);
}

// The last tick of an earlier call's countdown must not end one that has not started.
void FishTankFishCallViewControl::OnMatchEnd() {
    // Asked of the store again, because userFishCallInfo is a copy made on opening and does not
    // follow later changes.
    const UserFishCallInfo call = CurrentCall();
    if (call.FishCallType != FishCallType::Start) {
        View().SetFishModel(call.RewardId);
        View().SetFishCallType(FishCallType::End);
    }
}

void FishTankFishCallViewControl::OfferAnotherTank() {
    // The popup is shown without arguments, so the fish and the mark for a call have to be stored
    // before Show.
    PlayerprefsMg::Set(PlayerprefsStr::MOVE_FISH_LIST_INFO, {.moveFishList = {CurrentCall().RewardId}, .Call = true});
    QXDebug::Log("显示鱼缸场景小鱼移动视图");
    m_MovePopup.Show();
}

void FishTankFishCallViewControl::FriendMatchClick() const {
    SendAnalyticsEvent("Friendsum_Click");
    Match(CallPartnerType::Friend);
}

void FishTankFishCallViewControl::RandomMatchClick() const {
    SendAnalyticsEvent("Randomsum_Click");
    Match(CallPartnerType::Random);
}

// Only sends the request. The screen moves on when the reply reaches
// ReceiveMessageFishCallMatchType.
void FishTankFishCallViewControl::Match(CallPartnerType partnerType) const {
    const ActionParam request{{"CallType", partnerType}, {"FishId", fishSoleId}, {"ReproductionId", soleId}};
    SendLoggedRequest(BS_FishCallMatchType, request);
}

void FishTankFishCallViewControl::ReceiveFish() const {
    SendAnalyticsEvent("Summon_Obtained");
    // Names the tank noted on opening. If it is full, the reply is kTankFull and the player is
    // offered another.
    SendLoggedRequest(BS_ReceiveCallFish, {{"ReproductionId", soleId}, {"FishbowlId", fishTankSoleId}});
}

void FishTankFishCallViewControl::AddFriendClick() const {
    SendAnalyticsEvent("SumFriendadd_Click");
    // The id is 0 while no partner is known, and then no application is sent.
    if (randomUserId > 0) {
        friend_requests::Apply(randomUserId);
    }
}

// Closing after a received fish also comes through here, so the close event counts more than taps
// on "Exit".
void FishTankFishCallViewControl::ExitClick() {
    SendAnalyticsEvent("Summonicon_Close");
    CloseScreen();
}

}  // namespace marlune
