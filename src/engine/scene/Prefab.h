// A tree of objects described in a JSON file; docs/architecture.md has the format. A `shared_ptr<Prefab>` field is set
// from its key.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace marlune {

struct PrefabNode;

class Prefab {
public:
    // Null when there is no such file. A malformed one throws a ContentError that names the file and the place in it.
    static std::shared_ptr<Prefab> Load(const std::string& key);
    // Like Load, but a missing file throws too.
    static std::shared_ptr<Prefab> Require(const std::string& key);
    // From JSON text that is not in a file.
    static std::shared_ptr<Prefab> Parse(const std::string& name, const std::string& text);

    // The last part of the key.
    const std::string& Name() const { return m_Name; }

    // Builds the tree, named "Name(Clone)", with its authored local pose, and runs its hooks. Objects that name no
    // layer take their parent's. A bad component or field throws, and leaves nothing behind.
    SceneObject& Instantiate(Ref<SceneObject> parent = nullptr) const;
    // The same, but at a world pose that is set before any hook runs.
    SceneObject& Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr) const;

    // Builds the tree without running any hook, and throws it away: throws what Instantiate would.
    void Validate() const;

private:
    friend class Scenes;

    std::string m_Name;
    std::shared_ptr<const PrefabNode> m_Root;
};

}  // namespace marlune
