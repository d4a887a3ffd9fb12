// Searches among all active objects, depth first: those of the scene and those that survived earlier ones.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace marlune {

class World {
public:
    static std::vector<Ref<SceneObject>> Roots();

    // By a name, or by the last names of a path such as "Top/Coin/Icon". A leading "/" starts at a root.
    static Ref<SceneObject> Find(std::string_view path);
    static std::vector<Ref<SceneObject>> FindAll(std::string_view path);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    template <class T>
    static Ref<T> FindComponent() {
        return static_cast<T*>(FirstMatch(SceneObject::Is<T>));
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents() {
        return SceneObject::Typed<T>(AllMatches(SceneObject::Is<T>));
    }

    // Counts inactive objects too.
    static int ObjectCount();

private:
    static Component* FirstMatch(SceneObject::Matcher matches);
    static std::vector<Component*> AllMatches(SceneObject::Matcher matches);
};

}  // namespace marlune
