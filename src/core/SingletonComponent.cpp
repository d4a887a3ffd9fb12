/*
 * Makes the object and component behind a missing singleton component, and refuses during a quit
 * before anything has been created.
 */
#include "core/SingletonComponent.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/base/TypeName.h"

namespace marlune {

Component& MakeSingletonComponent(const std::type_info& type, Component::Factory factory) {
    if (Engine::IsQuitting()) {
        throw std::logic_error("SingletonComponent<" + TypeName(type) + "> 添加错误！");
    }
    return SceneObject::Create("(singleton)" + TypeName(type)).AddComponent(factory);
}

}  // namespace marlune
