/*
 * Owns the running tweens and moves them on once per Advance. Seek turns a tween's time into a
 * pass and a fraction, ShowPass eases that fraction and applies it, and SeekParts hands the eased
 * time down to the parts of a sequence, which are sought in the same way. Actions run in the
 * middle of this and may kill, start or add tweens, so liveness is tested again between the steps.
 * Tweens are advanced in the order they were started.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

// Summed frame times can land a hair short of a delay or an end; without this slack the tween
// would take one frame more.
constexpr double kTolerance = 1e-5;

std::vector<std::shared_ptr<TweenState>> tweens;

}  // namespace

void TweenAction::Run() const {
    if (action && (!hasOwner || owner)) {
        // Runs a copy, since the action may replace itself through the tween's handle while it is
        // running.
        Guarded("a tween's action", std::function(action));
    }
}

// The delay counts once and not per pass. An endless tween never reaches its infinite end.
double TweenState::TotalSeconds() const {
    return passes == Tween::kForever ? INFINITY : delay + seconds * passes;
}

void TweenState::Seek(double newTime) {
    time = newTime;
    if (!IsLive() || (!begun && time < delay - kTolerance)) {
        return;
    }
    if (!std::exchange(begun, true)) {
        onStart.Run();
        // Tested again because onStart may have killed the tween.
        step = begin && IsLive() ? begin() : nullptr;
    }

    const bool atEnd = time >= TotalSeconds() - kTolerance;
    // With delay 0.2, 0.5 s and 3 passes, time 1.0 gives position 1.6: pass 1, fraction 0.6. At
    // the end the position is 3 but the pass stays 2, so the fraction is 1 and not the 0 of a
    // fourth pass.
    const double position = atEnd || seconds <= 0 ? std::max(passes, 1) : std::max(time - delay, 0.0) / seconds;
    const int newPass = atEnd ? passes - 1 : static_cast<int>(position);
    if (newPass > pass && !parts.empty()) {
        // Lets the calls at the end of the old pass run before the new one begins.
        ShowPass(1);
        // A pass that runs backwards carries on from the end, so parts are rewound and rearmed
        // just for passes that start at the front.
        if (loop == Loop::Restart || newPass % 2 == 0) {
            SeekParts(0);
            RearmParts();
        }
    }
    pass = newPass;
    ShowPass(position - pass);

    if (IsLive()) {
        onUpdate.Run();
    }
    if (atEnd && IsLive() && !std::exchange(completed, true)) {
        onComplete.Run();
    }
}

void TweenState::ShowPass(double fraction) {
    // Odd passes are mirrored before easing, so the way back retraces the way there.
    const bool backwards = loop == Loop::PingPong && pass % 2 == 1;
    const auto eased = static_cast<float>(backwards ? 1 - fraction : fraction);
    const float progress = curve ? curve->Evaluate(eased) : Evaluate(ease, eased);
    if (step && IsLive()) {
        step(progress);
    }
    SeekParts(progress * seconds);
}

void TweenState::SeekParts(double newTime) {
    // Backwards, the parts go in reverse, so where two change one property the earlier part writes
    // last and its start value stands.
    const bool rewinding = newTime < std::exchange(partsTime, newTime);
    // By index: an action may add parts.
    for (std::size_t i = 0; i < parts.size() && IsLive(); ++i) {
        // A copy, because an action that adds a part may move the list's storage.
        const Part part = parts[rewinding ? parts.size() - 1 - i : i];
        TweenState& tween = *part.tween;
        const double local = std::clamp(newTime - part.startTime, 0.0, tween.TotalSeconds());
        const bool reached = newTime >= part.startTime - kTolerance;
        // Lets a call of no length run, whose local time is 0 before and after. Rewinding neither
        // starts nor ends a part this way.
        const bool dueToEnd = reached && !tween.completed && !rewinding;
        if (dueToEnd || (tween.begun && local != tween.time)) {
            tween.Seek(local);
        }
    }
}

// Leaves `begun` set, so parts keep their first start values and do not run onStart again. Parts
// of nested sequences are rearmed too.
void TweenState::RearmParts() {
    for (const Part& part : parts) {
        part.tween->completed = false;
        part.tween->RearmParts();
    }
}

Tween TweenRunner::Start(Tracked& target, float seconds, std::function<Tween::Step()> begin) {
    static TweenId lastId = 0;
    Tween tween;
    tween.m_State = tweens.emplace_back(std::make_shared<TweenState>());
    TweenState& state = *tween.m_State;
    state.id = ++lastId;
    state.target = target;
    // Remembers the component's object, so killing or counting an object's tweens finds this one.
    if (const auto* component = dynamic_cast<const Component*>(&target)) {
        state.host = &component->Object();
    }
    state.seconds = seconds > 0 ? seconds : 0;
    state.begin = std::move(begin);
    return tween;
}

const std::vector<std::shared_ptr<TweenState>>& TweenRunner::All() {
    return tweens;
}

void TweenRunner::Advance() {
    // Tweens that an action starts wait for the next frame.
    const std::size_t count = tweens.size();
    // A fixed step per frame, scaled by the time scale; real elapsed time plays no part.
    const double frameSeconds = static_cast<double>(Time::TimeScale()) / Time::kFramesPerSecond;
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.inSequence) {
            continue;
        }
        try {
            tween.Seek(tween.time + frameSeconds);
        } catch (...) {
            LogCurrentException("a tween");
            // A tween that threw is dropped, or it would fail again in each frame.
            tween.killed = true;
        }
        tween.killed = tween.killed || tween.completed;
    }
    // Parts leave the list here but live on, as their sequence shares ownership of them.
    std::erase_if(tweens, [](const auto& tween) { return tween->inSequence || !tween->IsLive(); });
}

void TweenRunner::Reset() {
    tweens.clear();
}

}  // namespace marlune
