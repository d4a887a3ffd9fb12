// One play of an effect, from taking its object out of the pool to putting it back.
#pragma once

#include <string>

#include "pieces/effects/AnimControl.h"

namespace marlune {

class PooledEffect {
public:
    enum class Parent { Manager, None };

    PooledEffect(Component& manager, std::string path, std::string name, Parent parent = Parent::Manager);

    // Empty when there is no such prefab.
    Ref<SceneObject> Object() const { return m_Object; }

    // Without an object, the two actions just run after the time.
    template <class Control>
    void Play(const EffectParms& parms, float time) {
        Start(m_Object ? &m_Object->GetOrAddComponent<Control>() : nullptr, parms, time);
    }

    AnimControl::Action beforeRelease;
    AnimControl::Action afterRelease;

private:
    void Start(AnimControl* control, const EffectParms& parms, float time) const;
    void End() const;

    Ref<Component> m_Manager;
    std::string m_Path;
    std::string m_Name;
    Ref<SceneObject> m_Object;
};

}  // namespace marlune
