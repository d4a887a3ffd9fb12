// The base of a manager that is a component. Instance finds the one in the scene or makes one, and does so again once
// that one is destroyed: a manager that must outlast a scene switch sits on the persistent root. Main thread only.
#pragma once

#include <typeinfo>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace marlune {

// Adds the component to a new object named "(singleton)<type>". Throws while the game is quitting.
Component& MakeSingletonComponent(const std::type_info& type, Component::Factory factory);

template <class T>
class SingletonComponent : public Component {
public:
    // Also answers from inside the component's own OnCreated.
    static T& Instance() {
        if (!Existing()) {
            instance = static_cast<T*>(&MakeSingletonComponent(typeid(T), MakeComponent<T>));
        }
        return *instance;
    }

    // Never makes one: for code that runs while a scene or the game is being torn down.
    static Ref<T> Existing() {
        if (!instance) {
            instance = Find();
        }
        return instance;
    }

private:
    // Quitting deactivates everything before the last hooks run, and those must still find the managers.
    static Ref<T> Find() {
        const Search search = Engine::IsQuitting() ? Search::IncludeInactive : Search::ActiveOnly;
        for (const Ref<SceneObject>& root : World::Roots()) {
            if (const Ref<T> found = root->GetComponentInChildren<T>(search)) {
                return found;
            }
        }
        return nullptr;
    }

    static inline Ref<T> instance;
};

}  // namespace marlune
