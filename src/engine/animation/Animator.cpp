/*
 * Moves a state machine on by one Step a frame: at most one transition is taken, then the clip
 * advances, then its hooks run and see the new time. Parameters share one map, where being present
 * means being set and the kind tells a trigger from a bool. Hooks belong to no single animator;
 * they are found by name in one common table.
 */
#include "engine/animation/Animator.h"

#include "engine/reflect/JsonFields.h"

namespace marlune {
namespace {

// Built on the first call, so hooks can be registered even while other static objects are being
// set up.
std::map<std::string, Animator::Hook>& Hooks() {
    static std::map<std::string, Animator::Hook> hooks;
    return hooks;
}

}  // namespace

void Animator::RegisterHook(const std::string& name, Hook hook) {
    Hooks()[name] = std::move(hook);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (value) {
        m_Raised[name] = ParameterKind::Bool;
    } else {
        // Off is stored as absence. This also drops a waiting trigger of the same name.
        m_Raised.erase(name);
    }
}

void Animator::SetTrigger(const std::string& name) {
    m_Raised[name] = ParameterKind::Trigger;
}

void Animator::Play(std::string_view state) {
    const AnimationClip& clip = RequireClip(state);
    Begin(clip, 0, clip.loop);
}

void Animator::OnActivated() {
    AnimationDriver::OnActivated();
    if (animation) {
        Play(animation->clips.front().name);
    }
}

void Animator::OnDeactivated() {
    AnimationDriver::OnDeactivated();
    m_Raised.clear();
}

void Animator::Step(float seconds) {
    if (!animation) {
        return;
    }
    // Reached, for example, when the animation was assigned only after activation.
    if (!Clip()) {
        Play(animation->clips.front().name);
    }
    // Game code run along the way may destroy this animator, so the reference is asked before each
    // further step.
    const Ref<Animator> self = this;
    TakeTransition();
    if (self) {
        Advance(seconds);
    }
    if (self) {
        RunHooks();
    }
}

bool Animator::IsTrigger(std::string_view name) const {
    const auto found = m_Raised.find(name);
    return found != m_Raised.end() && found->second == ParameterKind::Trigger;
}

bool Animator::Applies(const AnimationTransition& transition) const {
    const std::string_view when = transition.when;
    // Without the test against the current clip, a bool that stays on would restart its target
    // every frame. A trigger may restart it, since taking the transition uses it up.
    const bool startsHere =
        transition.from.empty() ? transition.to != CurrentClip() || IsTrigger(when) : transition.from == CurrentClip();
    if (!startsHere || (transition.atEnd && !HasPlayedThrough())) {
        return false;
    }
    return when.empty() || (when.starts_with('!') ? !GetBool(when.substr(1)) : GetBool(when));
}

void Animator::TakeTransition() {
    for (const AnimationTransition& transition : animation->transitions) {
        if (Applies(transition)) {
            // A bool stays set. Triggers of transitions further down the list stay raised for a
            // later frame.
            if (IsTrigger(transition.when)) {
                ResetTrigger(transition.when);
            }
            const AnimationClip& clip = RequireClip(transition.to);
            Begin(clip, transition.fade, clip.loop);
            return;
        }
    }
}

void Animator::RunHooks() {
    const Ref<Animator> self = this;
    // The list is fetched once, so a hook that plays another clip does not change which hooks run
    // this frame.
    for (const std::string& name : Clip()->hooks) {
        const auto hook = Hooks().find(name);
        if (hook == Hooks().end()) {
            // A misspelt hook shows up only when its clip plays, not on loading.
            throw ContentError("there is no animation hook named \"" + name + "\"");
        }
        if (self) {
            hook->second(*this, NormalizedTime());
        }
    }
}

}  // namespace marlune
