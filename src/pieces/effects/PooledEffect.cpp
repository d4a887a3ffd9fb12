/*
 * The constructor takes the object from the pool, Start hands it to a controller, or to a plain
 * timer if there is none, and End gives it back between the two actions.
 */
#include "pieces/effects/PooledEffect.h"

#include "core/resource/ObjectPool.h"
#include "engine/base/Log.h"

namespace marlune {

PooledEffect::PooledEffect(Component& manager, std::string path, std::string name, Parent parent)
    : m_Manager(manager),
      m_Path(std::move(path)),
      m_Name(std::move(name)),
      m_Object(ObjectPool::Instance().GetGo(m_Path, m_Name)) {
    if (m_Object && parent == Parent::Manager) {
        m_Object->SetParent(manager.Object(), KeepPose::World);
    }
}

void PooledEffect::Start(AnimControl* control, const EffectParms& parms, float time) const {
    // Holds a copy, as the caller's PooledEffect is often a local that is gone by the end. Actions
    // set after this point are not seen.
    const auto end = [effect = *this] { effect.End(); };
    if (control == nullptr) {
        m_Manager->CallAfter(time, end);
        return;
    }
    control->Init(parms, end);
    control->Play(time);
}

void PooledEffect::End() const {
    if (beforeRelease) {
        Guarded(m_Name, beforeRelease);
    }
    ObjectPool::Instance().ReleaseGo(PoolObjectType::POT_Effect, m_Path, m_Name, m_Object);
    if (afterRelease) {
        afterRelease();
    }
}

}  // namespace marlune
