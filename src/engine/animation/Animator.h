// A state machine whose states are clips: parameters set from code move it along the set's transitions. See
// AnimationSet.h for how both are written.
//
//     "Animator": {"animation": "Animations/SkillSlot", "speed": 1}
//
// It starts in the first clip each time it is activated, and deactivating it clears its parameters. A parameter needs
// no declaring, and one that no transition names does nothing.
#pragma once

#include <functional>
#include <map>

#include "engine/animation/AnimationDriver.h"

namespace marlune {

class Animator : public AnimationDriver {
public:
    // Runs each frame in which a clip that lists it under "hooks" is playing.
    using Hook = std::function<void(Animator& animator, float normalizedTime)>;
    static void RegisterHook(const std::string& name, Hook hook);

    void SetBool(const std::string& name, bool value);
    bool GetBool(std::string_view name) const { return m_Raised.contains(name); }
    // Stays set until a transition uses it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { m_Raised.erase(name); }
    // Jumps to the start of a state.
    void Play(std::string_view state);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void Step(float seconds) override;

private:
    enum class ParameterKind { Bool, Trigger };

    bool Applies(const AnimationTransition& transition) const;
    bool IsTrigger(std::string_view name) const;
    void TakeTransition();
    void RunHooks();

    std::map<std::string, ParameterKind, std::less<>> m_Raised;
};

}  // namespace marlune
