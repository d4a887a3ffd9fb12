#include "core/Singleton.h"

#include <mutex>

#include "engine/Engine.h"

namespace marlune {
namespace {

// One lock for all, and re-entrant, because one singleton's constructor may ask for another.
std::recursive_mutex SyncObject;

}  // namespace

void* SingletonSlot::Get(void* (*make)(), void (*destroy)(void*)) {
    if (void* value = m_Value) {
        return value;
    }
    const std::lock_guard lock(SyncObject);
    if (m_Value == nullptr) {
        m_Value = make();
        Engine::AtShutdown([this, destroy] { destroy(m_Value.exchange(nullptr)); });
    }
    return m_Value;
}

}  // namespace marlune
