/*
 * Runs a separate routine for each of five countdowns. SetTimeIEnumerator stops the old routine of
 * that kind and keeps the new one's handle in the matching field. The routines wait a second at a
 * time and report by bus message, by a public field or by a flag on the player. An energy point
 * that falls due while the currency bar is hidden is kept in the blackboard record.
 */
#include "core/TimerManager.h"

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "data/player/UserDataRoot.h"
#include "engine/base/Saturating.h"

namespace marlune {
namespace {

std::shared_ptr<UserInfo> Player() {
    return UserDataRoot::Instance().GetUserData().GetUserInfo();
}

WealthShowRecord ReadCurrencyBar() {
    const auto record = PlayerprefsMg::Get(PlayerprefsStr::WEALTH_SHOW_INFO);
    return record ? *record : WealthShowRecord();
}

void KeepEnergyForCurrencyBar() {
    WealthShowRecord record = ReadCurrencyBar();
    record.Energy = SaturatingAdd(record.Energy, 1);
    QXDebug::Log("wealthShowInfoDic[Energy]" + std::to_string(record.Energy));
    PlayerprefsMg::Set(PlayerprefsStr::WEALTH_SHOW_INFO, record);
}

}  // namespace

void TimerManager::SetTimeIEnumerator(AllEnum::Timer timerType, int second) {
    const std::string name = EnumName(timerType);
    const RoutineHandle* running = RoutineOf(timerType);
    // Must be read before the stop below, which empties the handle.
    const bool wasCounting = running && running->IsRunning();
    StopTimeIEnumerator(timerType);
    switch (timerType) {
        case AllEnum::Timer::Energy:
            // The length of a full refill, from which CountEnergy starts over; second may be just
            // the rest of the current one.
            energyTimer = Player()->NextEnergySecond;
            energyTime = StartRoutine(CountEnergy(second), name);
            break;
        case AllEnum::Timer::Call:
            // A count that is overtaken by its deadline still has to tell the screens that it is over.
            callTime = StartRoutine(CountCall(wasCounting ? std::max(second, 0) : second), name);
            break;
        case AllEnum::Timer::Crystal:
            crystalTime = StartRoutine(CountFreeDraw(&TimerManager::crystalTimer, second), name);
            break;
        case AllEnum::Timer::Friend:
            friendTime = StartRoutine(CountFreeDraw(&TimerManager::friendTimer, second), name);
            break;
        case AllEnum::Timer::Gold:
            goldTime = StartRoutine(CountFreeDraw(&TimerManager::goldTimer, second), name);
            break;
    }
}

void TimerManager::StopTimeIEnumerator(AllEnum::Timer timerType) {
    if (RoutineHandle* running = RoutineOf(timerType)) {
        // The field is emptied before Stop runs, so it no longer refers to the routine being
        // stopped.
        std::exchange(*running, {}).Stop();
    }
}

RoutineHandle* TimerManager::RoutineOf(AllEnum::Timer timerType) {
    switch (timerType) {
        case AllEnum::Timer::Energy:
            return &energyTime;
        case AllEnum::Timer::Call:
            return &callTime;
        case AllEnum::Timer::Crystal:
            return &crystalTime;
        case AllEnum::Timer::Friend:
            return &friendTime;
        case AllEnum::Timer::Gold:
            return &goldTime;
    }
    // Reached by a value that no case lists; stopping then does nothing, and SetTimeIEnumerator
    // starts nothing.
    return nullptr;
}

// While the currency bar is on screen it credits the point and restarts the countdown itself, when it hears the 0.
Routine TimerManager::CountEnergy(int second) {
    // The wait comes first: a start at 1 reaches 0 after a second and earns the point, while a
    // start at 0 goes to -1 and ends without one.
    do {
        co_await WaitSeconds(1);
        // The server's countdown may start anywhere.
        second = SaturatingSub(second, 1);
        if (ReadCurrencyBar().Show) {
            PostToClient(GameMessageDefine::Energy_Timer_Msg, second);
        } else if (second == 0) {
            KeepEnergyForCurrencyBar();
            // With energyTimer at 300 the loop goes on from 300; at 0 or less it ends here.
            second = energyTimer;
        }
    } while (second > 0);
}

// The last message carries -1.
Routine TimerManager::CountCall(int second) {
    // Started at 2, callTimer takes 2, 1, 0 and the messages carry 1, 0, -1. A negative start
    // sends nothing, which is why a restart of a running count is raised to 0.
    while (second >= 0) {
        callTimer = second;
        co_await WaitSeconds(1);
        --second;
        PostToClient(GameMessageDefine::Call_Timer_Msg, second);
    }
}

// The member pointer picks which pool's field is written. Started at 2 it writes 2, 1, 0 and sets
// the flag after three waits; a negative start sets the flag without waiting.
Routine TimerManager::CountFreeDraw(int TimerManager::*secondsLeft, int second) {
    for (; second >= 0; --second) {
        this->*secondsLeft = second;
        co_await WaitSeconds(1);
    }
    // The three pools share this flag. The player is fetched now, not held across the waits.
    Player()->SetCrystalCallMessage(true);
}

}  // namespace marlune
