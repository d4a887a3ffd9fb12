// Calls on those of an object's components that inherit a given interface.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

// The call may add, remove or destroy components, and an exception ends only that one call.
template <class Handler, class Call>
void CallHandlers(const SceneObject& object, std::string_view where, Call call) {
    std::vector<Ref<Component>> components;
    for (const auto& component : object.Components()) {
        components.push_back(component.get());
    }
    for (const Ref<Component>& component : components) {
        if (auto* handler = dynamic_cast<Handler*>(component.Get())) {
            Guarded(where, [&] { call(*handler); });
        }
    }
}

}  // namespace marlune
