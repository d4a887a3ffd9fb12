// Counts down, once a second, the energy refill, the fish call and the free draws of the three summon pools.
// The callers work out the durations; this tells the screens and marks what falls due. It sits on the persistent root.
#pragma once

#include "core/AllEnum.h"
#include "core/SingletonComponent.h"

namespace marlune {

class TimerManager : public SingletonComponent<TimerManager> {
public:
    // Starts a countdown anew.
    void SetTimeIEnumerator(AllEnum::Timer timerType, int second);
    // Its seconds left keep their last value.
    void StopTimeIEnumerator(AllEnum::Timer timerType);

    // The time that one energy point takes.
    int energyTimer = 0;
    // Seconds left.
    int callTimer = 0;
    int crystalTimer = 0;
    int goldTimer = 0;
    int friendTimer = 0;

private:
    // The running countdowns.
    RoutineHandle energyTime;
    RoutineHandle callTime;
    RoutineHandle crystalTime;
    RoutineHandle goldTime;
    RoutineHandle friendTime;

    RoutineHandle* RoutineOf(AllEnum::Timer timerType);
    Routine CountEnergy(int second);
    Routine CountCall(int second);
    Routine CountFreeDraw(int TimerManager::*secondsLeft, int second);
};

}  // namespace marlune
