/*
 * Plays clips by keeping one Channel for each driven field. Begin binds the new clip's tracks,
 * notes what each channel shows as the start of the fade, and poses at once; Advance moves the
 * clock, poses again and raises the events that were passed. A channel that the new clip does not
 * use fades back to its resting value. Posing and events can run game code that destroys the
 * driver or begins another clip, so both are checked for before going on.
 */
#include "engine/animation/AnimationDriver.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "engine/animation/AnimatedField.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/ActiveList.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/reflect/JsonFields.h"
#include "engine/scene/Handlers.h"

namespace marlune {
namespace {

// So that sixty frames make a whole second.
constexpr double kTimeSlack = 1e-4;

}  // namespace

// One driven field, and where it is coming from and going back to.
struct AnimationDriver::Channel {
    // The resting value is read only while the channel is idle, since a driven field holds the
    // clip's value and not its own. A field whose object or component is gone is looked up again
    // and starts afresh.
    void Bind(SceneObject& root, const AnimationTrack& newTrack) {
        if (!field.IsAlive()) {
            field = AnimatedField(root.Child(newTrack.path), newTrack.field);
            isDriven = false;
        }
        if (!isDriven) {
            rest = field.Read();
            shown = rest;
        }
        isDriven = true;
        track = &newTrack;
        shownKey = nullptr;
    }

    Vec4 TargetAt(float time) const {
        if (!track) {
            return rest;
        }
        const Vec4 value = field.Glides() ? track->ValueAt(time) : track->keys[track->KeyIndexAt(time)].value;
        if (!track->relative) {
            return value;
        }
        // With a resting value of 2, a relative key of 3 gives a scale of 6, and 5 for other
        // fields.
        return field.IsScale() ? rest * value : rest + value;
    }

    void Show(float time, float blend) {
        // Without a track the channel stays driven until the fade ends. The last call, with blend
        // at 1, writes the resting value and releases it.
        isDriven = track || blend < 1;
        if (field.TakesText()) {
            const AnimationKey* key = track ? &track->keys[track->KeyIndexAt(time)] : nullptr;
            // A text is written only when its key changes, not in every frame.
            if (key && std::exchange(shownKey, key) != key) {
                field.WriteText(key->text);
            }
            return;
        }
        shown = TargetAt(time);
        if (blend < 1 && field.Glides()) {
            // Fading from 350 to 10 degrees, the gap of 340 becomes -20, so the turn starts at
            // -10, which is the same angle as 350.
            const Vec4 gap = fadeFrom - shown;
            // Angles take the short way round.
            shown += (field.IsRotation() ? glm::mod(gap + 180.0f, 360.0f) - 180.0f : gap) * (1 - blend);
        }
        field.Write(shown);
    }

    AnimatedField field;
    const AnimationTrack* track = nullptr;
    const AnimationKey* shownKey = nullptr;
    Vec4 rest{0};
    Vec4 fadeFrom{0};
    Vec4 shown{0};
    bool isDriven = false;
};

void RegisterAnimationComponents() {
    RegisterComponent<Animator>("Animator");
    RegisterComponent<ClipPlayer>("ClipPlayer");
}

void AnimationDriver::StepAll() {
    // Works on a snapshot, since a step may activate or remove drivers; a destroyed one leaves an
    // empty Ref.
    for (const Ref<AnimationDriver>& driver : ActiveList<AnimationDriver>::Snapshot()) {
        if (driver && driver->IsActiveAndEnabled()) {
            Guarded("animation", [&] { driver->Step(Time::DeltaTime() * std::max(driver->speed, 0.0f)); });
        }
    }
}

AnimationDriver::AnimationDriver() = default;

AnimationDriver::~AnimationDriver() = default;

const std::string& AnimationDriver::CurrentClip() const {
    static const std::string none;
    return m_Clip ? m_Clip->name : none;
}

float AnimationDriver::NormalizedTime() const {
    if (!m_Clip) {
        return 0;
    }
    // A looping clip counts on past 1: at 5 seconds, a clip of 2 seconds gives 2.5. A clip without
    // length counts as played through.
    const float share = m_Clip->length > 0 ? static_cast<float>(m_Time / m_Clip->length) : 1;
    return HasPlayedThrough() ? std::max(share, 1.0f) : share;
}

bool AnimationDriver::HasPlayedThrough() const {
    return m_Clip && m_Time + kTimeSlack >= m_Clip->length;
}

void AnimationDriver::ListFields(FieldList& fields) {
    fields.Add("animation", animation);
    fields.Add("speed", speed);
}

void AnimationDriver::OnActivated() {
    ActiveList<AnimationDriver>::Add(this);
}

void AnimationDriver::OnDeactivated() {
    ActiveList<AnimationDriver>::Remove(this);
}

const AnimationClip& AnimationDriver::RequireClip(std::string_view name) const {
    const AnimationClip* clip = animation ? animation->Find(name) : nullptr;
    if (!clip) {
        throw ContentError(fmt::format("{} has no clip named \"{}\"", Object().Path(), name));
    }
    return *clip;
}

void AnimationDriver::Begin(const AnimationClip& clip, float fadeSeconds, bool loops) {
    // Channels are rebuilt only for another animation set. Clips of one set share them, which
    // keeps resting values and fades intact between clips.
    if (m_BoundSet != animation) {
        m_BoundSet = animation;
        m_Channels.assign(animation->channelCount, {});
    }
    m_Clip = &clip;
    m_Time = 0;
    m_FadeSeconds = fadeSeconds;
    m_Loops = loops;
    m_IsFinished = false;
    ++m_Plays;
    for (Channel& channel : m_Channels) {
        channel.track = nullptr;
    }
    for (const AnimationTrack& track : clip.tracks) {
        // A track that finds nothing to drive does not hold up the others.
        Guarded(clip.name, [&] { m_Channels[track.channel].Bind(Object(), track); });
    }
    for (Channel& channel : m_Channels) {
        // This must follow the binding, which refreshes the shown value of channels that were
        // idle.
        channel.fadeFrom = channel.shown;
    }
    Pose();
}

void AnimationDriver::Advance(float seconds) {
    if (!m_Clip || seconds <= 0) {
        return;
    }
    const double before = m_Time;
    // The clock runs on after the clip has finished, so NormalizedTime keeps growing though
    // nothing is posed.
    m_Time += seconds;
    if (m_IsFinished) {
        return;
    }
    // The fade must be over too: a clip of 0.2 seconds with a fade of 0.5 keeps posing until 0.5.
    // The flag is set before Pose, so that a Begin called from there can clear it.
    m_IsFinished = !m_Loops && HasPlayedThrough() && m_Time >= m_FadeSeconds;
    const Ref<AnimationDriver> self = this;
    const int play = m_Plays;
    Pose();
    // If posing began another clip, m_Clip and m_Time belong to that one, and raising events here
    // would mix the two.
    if (self && m_Plays == play) {
        RaiseEvents(before, m_Time);
    }
}

void AnimationDriver::Pose() {
    const double length = m_Clip->length;
    // At 5 seconds, a clip of 2 seconds is posed at 1 when it loops and at its end, 2, when it
    // does not.
    const double reached = m_Loops && length > 0 ? std::fmod(m_Time, length) : HasPlayedThrough() ? length : m_Time;
    const float blend = m_FadeSeconds > 0 ? Clamp01(static_cast<float>(m_Time) / m_FadeSeconds) : 1;
    // Switching an object on or off runs game code, which may end this driver.
    const Ref<AnimationDriver> self = this;
    for (std::size_t index = 0; self && index < m_Channels.size(); ++index) {
        if (m_Channels[index].isDriven) {
            m_Channels[index].Show(static_cast<float>(reached), blend);
        }
    }
}

void AnimationDriver::RaiseEvents(double from, double to) {
    const Ref<AnimationDriver> self = this;
    const AnimationClip& clip = *m_Clip;
    // How often an event has come round by a time. None has at the very start, so one at 0 fires in the first frame.
    const auto timesPassed = [&clip, loops = m_Loops && clip.length > 0](const AnimationEvent& event, double time) {
        // In a looping clip of 2 seconds, an event at 0.5 has passed once by 2.4 and twice by 2.6,
        // so a frame between those times raises it. The counts are only compared, so a frame that
        // spans several rounds still raises it once.
        const double since = time + kTimeSlack - event.time;
        return time == 0 || since < 0 ? 0 : 1 + (loops ? static_cast<long>(since / clip.length) : 0);
    };
    for (const AnimationEvent& event : clip.events) {
        if (!self || timesPassed(event, to) == timesPassed(event, from)) {
            continue;
        }
        CallHandlers<AnimationEventHandler>(Object(), event.call,
                                            [&](auto& handler) { handler.OnAnimationEvent(event.call); });
    }
}

}  // namespace marlune
