/*
 * Gives tweens their settings and builds sequences by writing to the TweenState that a handle
 * shares with TweenRunner, which moves it through time. Copies of a handle therefore act on the
 * same tween. Killing just sets a flag, and the runner drops the state when Advance finishes. A
 * sequence is itself a tween without a step, whose parts are tweens with start times on its time
 * line.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenRunner.h"

namespace marlune {
namespace {

// The flag remembers that an owner was given, so that an owner since destroyed is not taken for
// none.
TweenAction ActionOf(const Tracked* owner, std::function<void()> action) {
    return {owner, owner != nullptr, std::move(action)};
}

// Parts of a sequence are left out, as the sequence drives them and is matched by its own target.
// The host lets an object match the tweens of its components.
bool BelongsTo(const TweenState& tween, const Tracked& target) {
    return tween.IsLive() && !tween.inSequence && (tween.target.Get() == &target || tween.host == &target);
}

}  // namespace

Tween Tween::Custom(Tracked& target, float seconds, std::function<Step()> begin) {
    return TweenRunner::Start(target, seconds, std::move(begin));
}

Tween Tween::DelayedCall(Tracked& target, float seconds, std::function<void()> action) {
    return Custom(target, seconds, nullptr).OnComplete(nullptr, std::move(action));
}

Tween Tween::SetEase(Ease ease) const {
    if (m_State) {
        m_State->ease = ease;
        // ShowPass prefers a curve, so one set earlier must go before the named ease can count.
        m_State->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (m_State) {
        m_State->curve = curve;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (m_State) {
        m_State->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (m_State) {
        // Any negative count means endless, and 0 becomes one pass.
        m_State->passes = count < 0 ? kForever : std::max(count, 1);
        m_State->loop = loop;
    }
    return *this;
}

Tween Tween::OnStart(const Tracked* owner, std::function<void()> action) const {
    if (m_State) {
        m_State->onStart = ActionOf(owner, std::move(action));
    }
    return *this;
}

Tween Tween::OnUpdate(const Tracked* owner, std::function<void()> action) const {
    if (m_State) {
        m_State->onUpdate = ActionOf(owner, std::move(action));
    }
    return *this;
}

Tween Tween::OnComplete(const Tracked* owner, std::function<void()> action) const {
    if (m_State) {
        m_State->onComplete = ActionOf(owner, std::move(action));
    }
    return *this;
}

bool Tween::IsActive() const {
    return m_State && m_State->IsLive() && !m_State->completed;
}

TweenId Tween::Id() const {
    return m_State ? m_State->id : 0;
}

void Tween::Kill() const {
    if (m_State) {
        m_State->killed = true;
    }
}

// Flags instead of erasing, because an action may call this while Advance walks the list by index.
void Tween::Kill(TweenId id) {
    for (const auto& tween : TweenRunner::All()) {
        tween->killed = tween->killed || tween->id == id;
    }
}

void Tween::KillAllOf(const Tracked& target) {
    for (const auto& tween : TweenRunner::All()) {
        tween->killed = tween->killed || BelongsTo(*tween, target);
    }
}

int Tween::CountOf(const Tracked& target) {
    const auto belongs = [&](const auto& tween) { return BelongsTo(*tween, target); };
    return static_cast<int>(std::ranges::count_if(TweenRunner::All(), belongs));
}

// Starts with no length and grows as parts are inserted. The default ease would bend the time
// line, hence the linear one.
Sequence::Sequence(Tracked& target) : Tween(Custom(target, 0, nullptr).SetEase(Ease::Linear)) {}

// Moves the joining point to the present end. After an Append of 0.5 s and a Join of 0.8 s, the
// next Append starts at 0.8.
Sequence Sequence::Append(const Tween& tween) const {
    if (m_State) {
        m_State->lastAppendTime = m_State->seconds;
    }
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(m_State ? static_cast<float>(m_State->lastAppendTime) : 0, tween);
}

// The part's length is read here, so set its delay and loops, and fill it if it is a sequence,
// before inserting it. An empty sequence does not take the tween in, which then runs by itself.
Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (!m_State || !tween.m_State) {
        return *this;
    }
    if (tween.m_State->passes == kForever) {
        throw std::logic_error("a sequence cannot hold an endless tween");
    }
    tween.m_State->inSequence = true;
    auto& parts = m_State->parts;
    // A part goes behind those with the same start time, so they play in the order of insertion.
    parts.insert(std::ranges::upper_bound(parts, atSeconds, {}, &TweenState::Part::startTime),
                 {atSeconds, tween.m_State});
    m_State->seconds = std::max(m_State->seconds, atSeconds + tween.m_State->TotalSeconds());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (m_State) {
        m_State->lastAppendTime = m_State->seconds;
        m_State->seconds += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCall(const Tracked* owner, std::function<void()> action) const {
    return InsertCall(m_State ? static_cast<float>(m_State->seconds) : 0, owner, std::move(action));
}

// The check comes before the target is dereferenced, and before a tween is made that would
// otherwise run outside the sequence.
Sequence Sequence::InsertCall(float atSeconds, const Tracked* owner, std::function<void()> action) const {
    if (!IsActive()) {
        return *this;
    }
    return Insert(atSeconds, Custom(*m_State->target, 0, nullptr).OnComplete(owner, std::move(action)));
}

}  // namespace marlune
