/*
 * Feeds the bar from the player's record and adds regained energy to that record. Once bound, a
 * user update redraws the numbers and the clock, and an energy tick that has reached zero credits
 * a point. Crediting posts the user update itself, so its redraw takes the same path as other
 * changes. The blackboard's WEALTH_SHOW_INFO says whether the bar is shown and can hold energy to
 * be credited on the next enabling.
 */
#include "mainscene/wealth/bar/WealthViewControl.h"

#include "core/GameConfig.h"
#include "core/Messaging.h"
#include "core/TimerManager.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/log/QXDebug.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "engine/base/Saturating.h"
#include "engine/scene/Scenes.h"
#include "mainscene/wealth/Currency.h"

namespace marlune {
namespace {

void StopEnergyCountdown() {
    TimerManager::Instance().StopTimeIEnumerator(AllEnum::Timer::Energy);
}

// Regained points only fill up; they never take away what a reward added above the maximum.
void CreditEnergy(int points) {
    const std::shared_ptr<UserInfo> user = lookup::User();
    // With a maximum of 30, 28 and 5 points give 30, while 35 stays 35: the inner min yields 30
    // and the outer max keeps the larger.
    user->Energy = std::max(user->Energy, std::min(SaturatingAdd(user->Energy, points), user->EnergyMax));
    if (user->Energy >= user->EnergyMax) {
        StopEnergyCountdown();
    }
    // The record is stored before the message goes out, because its receivers read their numbers
    // from the record and not from the message.
    UserDataRoot::Instance().GetUserData().UpdateUserInfo(user);
    PostToClient(GameMessageDefine::Update_User_Info_Over_Msg);
}

}  // namespace

struct WealthViewControl::BindProcesser : Receiver<WealthViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Energy_Timer_Msg, ReceiveEnergyTick),
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Info_Over_Msg, ReceiveUserChanged),
        };
    }

    static void ReceiveEnergyTick(const Message& msg) { SetEnergyTimerShow(msg.arg1); }

    void ReceiveUserChanged(const Message& msg) {
        LogMessageReceived(msg);
        owner->SetWealthyValue();
    }
};

void WealthViewControl::onViewControlAwake() {
    for (const Currency* currency : {&kEnergyCurrency, &kCoinCurrency, &kCrystalCurrency}) {
        // The handler keeps a pointer, which stays valid because the three currencies are
        // constants that live as long as the program.
        View().ButtonAddAction(currency->name, [currency] { currency->AddWealth(); });
    }
}

void WealthViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    if (const auto hidden = PlayerprefsMg::Get(PlayerprefsStr::WEALTH_SHOW_INFO); hidden && hidden->Energy > 0) {
        CreditEnergy(hidden->Energy);
    }
    // Replaces the whole entry, so the hidden energy must have been read before this. The new
    // entry does not carry those points over, or they would be credited again.
    PlayerprefsMg::Set(PlayerprefsStr::WEALTH_SHOW_INFO, {.Show = true});

    View().SetPos(Scenes::ActiveName());
    // Labels from an earlier showing are swapped out of the view's list first, which leaves it
    // empty before they are destroyed.
    for (const Ref<SceneObject>& label : std::exchange(View().GetTempList(), {})) {
        label->Destroy();
    }
    SetWealthyValue();
    // Set only after the first showing, so the opening numbers do not count up from 0 with a label
    // each. Later enablings do show what has changed since.
    init = true;
}

void WealthViewControl::onViewControlDisable() {
    PlayerprefsMg::Set(PlayerprefsStr::WEALTH_SHOW_INFO, {.Show = false});
}

void WealthViewControl::SetWealthyValue() const {
    const std::shared_ptr<UserInfo> user = lookup::User();
    QXDebug::Log("energy:" + std::to_string(user->Energy));
    QXDebug::Log("coin:" + std::to_string(user->Gold));
    QXDebug::Log("crystal:" + std::to_string(user->Diamond));
    // Above the maximum there is nothing left to regain.
    if (user->Energy > user->EnergyMax) {
        StopEnergyCountdown();
    }
    View().SetCoinValue(user->Gold, init);
    View().SetCrystalValue(user->Diamond, init);
    View().SetEnergyValue(user->Energy, init);
    CheckUnlimitedEnergy();
}

// The longest buff wins: 40 and 90 seconds left show 90. An end time that cannot be parsed is
// skipped, and one in the past cannot pull the result below 0, which hides the clock.
void WealthViewControl::CheckUnlimitedEnergy() const {
    int secondsLeft = 0;
    for (const UserInfo::BuffStatus& buff : lookup::User()->buffStatuseList) {
        const std::optional<DateTime> end = ParseDateTime(buff.EndTime);
        if (buff.BuffType == AllEnum::BuffType::Infinite && end) {
            secondsLeft = std::max(secondsLeft, GameConfig::SecondsUntil(*end));
        }
    }
    View().SetEnergyTimeShow(secondsLeft);
}

// Ticks with time left are ignored; only the one that runs out earns a point.
void WealthViewControl::SetEnergyTimerShow(int seconds) {
    if (seconds > 0) {
        return;
    }
    const std::shared_ptr<UserInfo> user = lookup::User();
    if (user->Energy >= user->EnergyMax) {
        StopEnergyCountdown();
        return;
    }
    CreditEnergy(1);
    // The wait starts again only below the maximum: going from 27 to 28 of 30 starts another,
    // while the point that fills the last place does not.
    if (user->Energy < user->EnergyMax) {
        TimerManager::Instance().SetTimeIEnumerator(AllEnum::Timer::Energy, user->NextEnergySecond);
    }
}

}  // namespace marlune
