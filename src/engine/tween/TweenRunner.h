// The engine's side of tweens: their state, and the list that is advanced once a frame.
#pragma once

#include <optional>

#include "engine/tween/Tween.h"

namespace marlune {

struct TweenAction {
    Ref<const Tracked> owner;
    bool hasOwner = false;
    std::function<void()> action;

    void Run() const;
};

struct TweenState {
    // A tween inside a sequence.
    struct Part {
        double startTime = 0;
        std::shared_ptr<TweenState> tween;
    };

    TweenId id = 0;
    Ref<Tracked> target;
    // The target's object, when the target is a component.
    const Tracked* host = nullptr;
    double seconds = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    int passes = 1;
    Loop loop = Loop::Restart;
    std::function<Tween::Step()> begin;
    TweenAction onStart;
    TweenAction onUpdate;
    TweenAction onComplete;

    // Sorted by start time.
    std::vector<Part> parts;
    double lastAppendTime = 0;
    double partsTime = 0;

    Tween::Step step;
    double time = 0;
    int pass = 0;
    bool begun = false;
    bool completed = false;
    bool killed = false;
    bool inSequence = false;

    bool IsLive() const { return !killed && target; }
    // With the delay and all passes.
    double TotalSeconds() const;
    // Shows the tween as it is that long after its creation.
    void Seek(double newTime);

private:
    void ShowPass(double fraction);
    void SeekParts(double newTime);
    void RearmParts();
};

class TweenRunner {
public:
    static Tween Start(Tracked& target, float seconds, std::function<Tween::Step()> begin);
    static const std::vector<std::shared_ptr<TweenState>>& All();
    static void Advance();
    static void Reset();
};

}  // namespace marlune
