/*
 * Plays clips on request by adding a stopped flag and loop overrides to the driver. Starts go
 * through CrossFade, and Step advances only while the player is neither stopped nor finished.
 */
#include "engine/animation/ClipPlayer.h"

namespace marlune {

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    // Looked up before the test below, so that an unknown name throws in either case.
    const AnimationClip& clip = RequireClip(name);
    if (!IsPlaying(name)) {
        m_IsStopped = false;
        Begin(clip, seconds, IsLooping(name));
    }
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    if (animation) {
        for (const AnimationClip& clip : animation->clips) {
            names.push_back(clip.name);
        }
    }
    return names;
}

std::string ClipPlayer::DefaultClip() const {
    // Relies on loading having refused a set without clips.
    return animation ? animation->clips.front().name : std::string();
}

bool ClipPlayer::IsLooping(std::string_view name) const {
    const auto found = m_LoopOverrides.find(name);
    return found != m_LoopOverrides.end() ? found->second : RequireClip(name).loop;
}

void ClipPlayer::SetLooping(std::string_view name, bool loops) {
    m_LoopOverrides[RequireClip(name).name] = loops;
    // The running clip was given its loop flag when it began, so it has to be told separately.
    if (CurrentClip() == name) {
        SetLoops(loops);
    }
}

void ClipPlayer::ListFields(FieldList& fields) {
    AnimationDriver::ListFields(fields);
    fields.Add("playOnActivate", playOnActivate);
}

void ClipPlayer::OnActivated() {
    AnimationDriver::OnActivated();
    if (playOnActivate && animation && !IsPlaying()) {
        Play();
    }
}

void ClipPlayer::OnDeactivated() {
    AnimationDriver::OnDeactivated();
    // Being stopped lets the next activation start the default clip afresh.
    Stop();
}

void ClipPlayer::Step(float seconds) {
    if (IsPlaying()) {
        Advance(seconds);
    }
}

}  // namespace marlune
