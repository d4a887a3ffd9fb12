/*
 * Copies the level's goals into the view when the offer opens, then turns the player's pick into
 * one message to the level. Giving up answers at once, while an ad or a payment answers from a
 * later callback, which checks IsOpen again before it touches the goals. Continue tops up the
 * goals before it posts the answer, so whoever hears it finds the new allowance in place.
 */
#include "level/continueoffer/MovesOverViewControl.h"

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/ads/AdManager.h"
#include "core/overlays/ToastManager.h"
#include "data/tables/LevelGains.h"
#include "level/CurrentLevel.h"
#include "level/rules/GameWinCondition.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using levelgains::kMovesForAd;
using levelgains::kMovesForDiamonds;

// Values of the reply's "_result". Whatever is neither of these two is reported as a server error.
constexpr int kPaid = 1;
constexpr int kTooFewDiamonds = 2;

// In the level's own kind of allowance.
int GainFor(int moves) {
    // Gains are kept in moves, and a timed level turns each into secondsPerSpecial seconds. Were
    // that 5, a gain of 3 moves would be 15 seconds.
    return CurrentGoals().IsMovesGame() ? moves : moves * GameWinCondition::secondsPerSpecial;
}

void Answer(bool playsOn) {
    PostToClient(GameMessageDefine::Game_Continue_Result_Msg, playsOn);
}

void Continue(int moves) {
    GameWinCondition& goals = CurrentGoals();
    if (goals.IsMovesGame()) {
        // The update takes what is used up, so a gain goes in negated.
        goals.UpdateMoves(-GainFor(moves));
    } else {
        goals.UpdateTime(-GainFor(moves));
    }
    Answer(true);
}

}  // namespace

struct MovesOverViewControl::BindProcesser : Receiver<MovesOverViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_GameAddMovesByDiamond,
                            Receive_Reduce_Diamond_Sucess_Continue_Messagey),
        };
    }
    void Receive_Reduce_Diamond_Sucess_Continue_Messagey(const Message& msg) {
        LogLevelMessage(msg);
        owner->OnPaid(msg.Reply().Get<int>("_result"));
    }
};

void MovesOverViewControl::onViewControlEnable() {
    const GameWinCondition& goals = CurrentGoals();
    m_GameConditionType = goals.GetGameConditionType();
    m_IsAppointEntity = goals.GetGameTargetType() == AllEnum::GameTargetType::GTT_CollectObject;
    m_IsSpecialReward = goals.IsSpecialReward();
    m_TargetPictures = CollectTargetPictures();
    // A level that isn't about collecting leaves elements and counts empty.
    m_TargetElements = m_IsAppointEntity ? goals.GetCollectElemArr() : std::vector<AllEnum::GameCollectElement>();
    m_TargetCounts = m_IsAppointEntity ? goals.GetCurCollectNumArr() : std::vector<int>();
    View().InitConditionItemDisplay(m_TargetPictures, m_TargetCounts);
    View().SetLevelType(m_IsSpecialReward);
    View().SetAllowance(m_GameConditionType, GainFor(kMovesForAd), GainFor(kMovesForDiamonds));
    View().SetExitBtnOnClick(WhileOpen(&MovesOverViewControl::GiveUp));
    View().SetAdsBtnOnClick(WhileOpen(&MovesOverViewControl::WatchAd));
    View().SetDiamondBtnOnClick(WhileOpen(&MovesOverViewControl::PayDiamonds));
    m_Binding.Bind<BindProcesser>(*this);
}

bool MovesOverViewControl::IsOpen() {
    // A view on its way out can still be active, so closing is tested as well.
    return View().GetView().IsActive() && !IsClosing();
}

Action MovesOverViewControl::WhileOpen(void (MovesOverViewControl::*handler)()) {
    return [this, handler] {
        if (IsOpen()) {
            PlayClickSound();
            (this->*handler)();
        }
    };
}

void MovesOverViewControl::GiveUp() {
    Answer(false);
    SendAnalyticsEvent("StepsAddWindow_Close");
}

void MovesOverViewControl::WatchAd() {
    SendAnalyticsEvent("Ads4steps_Click");
    // Without a ready ad the click is recorded, but no answer is posted and the offer stays as it
    // was.
    if (!AdManager::Instance().isReadyAd(AdPlayType::Reward)) {
        return;
    }
    SendAnalyticsEvent("Ads4steps_Play");
    // The ad may outlast this control, so the callback holds a Ref and tests it before use.
    AdManager::Instance().showAd(AdPlayType::Reward, [self = Ref(this)](AdResultType result) {
        if (self && self->IsOpen()) {
            self->OnAdEnded(result);
        }
    });
}

void MovesOverViewControl::OnAdEnded(AdResultType result) {
    if (result == AdResultType::reward) {
        Continue(kMovesForAd);
        ShowHappyToast("广告播放成功");
        SendAnalyticsEvent("Ads4steps_Wholeplayed");
    } else {
        // No answer is posted here, so the player can still try again, pay or give up.
        ShowHappyToast("广告播放失败");
        SendAnalyticsEvent("Ads4steps_playFault");
    }
}

// The server knows the price, and charges it.
void MovesOverViewControl::PayDiamonds() {
    // Nothing is granted yet: the moves wait for the reply, which reaches OnPaid through
    // BindProcesser.
    SendToBranchServer(ProtocolMessageDefine::BS_GameAddMovesByDiamond, {}, Waiting::Shown);
    SendAnalyticsEvent("Diamond4steps_Click");
}

void MovesOverViewControl::OnPaid(int result) {
    if (!IsOpen()) {
        return;
    }
    if (result == kPaid) {
        Continue(kMovesForDiamonds);
        ShowHappyToast("钻石续步成功");
    } else {
        // Unlike a failed ad, a refused payment does answer, and tells the level that play doesn't
        // go on.
        Answer(false);
        ShowHappyToast(result == kTooFewDiamonds ? "钻石不足" : "服务器异常");
    }
}

}  // namespace marlune
