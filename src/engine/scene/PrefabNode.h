// One object of a prefab, checked and ready to be built.
#pragma once

#include "engine/reflect/JsonText.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

struct PrefabNode {
    struct ComponentSettings {
        Component::Factory factory = nullptr;
        bool enabled = true;
        Json fields;
        std::string where;
    };

    std::string name;
    std::string tag;
    std::optional<int> layer;
    bool active = true;
    Vec3 offset{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    Anchoring anchoring;
    std::vector<ComponentSettings> components;
    std::vector<PrefabNode> children;

    // From a tree that ExpandPrefab has made plain.
    static PrefabNode Compile(const Json& json, const std::string& where);

    // Builds the tree and sets its fields, but runs no hook. It leaves nothing behind when it throws.
    SceneObject& Build(SceneObject* parent) const;
};

}  // namespace marlune
