/*
 * Turns JSON text into a reusable tree and makes scene objects from it. Loading expands and
 * compiles a file once and shares the result; instantiating builds objects without hooks, sets
 * name and pose, and only then lets Lifecycle run them.
 */
#include "engine/scene/Prefab.h"

#include <map>

#include "engine/resource/Resources.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/PrefabExpansion.h"
#include "engine/scene/PrefabNode.h"

namespace marlune {

std::shared_ptr<Prefab> Prefab::Load(const std::string& key) {
    static std::map<std::string, std::shared_ptr<Prefab>> loaded;
    if (const auto found = loaded.find(key); found != loaded.end()) {
        return found->second;
    }
    const std::optional<std::string> text = Resources::Read(key, ".json");
    // Only success is cached: a missing or malformed file is read again on the next call.
    return text ? loaded.emplace(key, Parse(key, *text)).first->second : nullptr;
}

std::shared_ptr<Prefab> Prefab::Require(const std::string& key) {
    if (std::shared_ptr<Prefab> prefab = Load(key)) {
        return prefab;
    }
    throw ContentError(key + ".json: no such file");
}

std::shared_ptr<Prefab> Prefab::Parse(const std::string& name, const std::string& text) {
    const std::string where = name + ".json";
    auto prefab = std::make_shared<Prefab>();
    // "UI/Button" gives "Button"; without a slash, rfind's npos plus 1 wraps to 0 and keeps the
    // whole name.
    prefab->m_Name = name.substr(name.rfind('/') + 1);
    const Json expanded = ExpandPrefab(ParseJson(text, where), where);
    prefab->m_Root = std::make_shared<PrefabNode>(PrefabNode::Compile(expanded, where));
    return prefab;
}

SceneObject& Prefab::Instantiate(Ref<SceneObject> parent) const {
    SceneObject& root = m_Root->Build(parent.Get());
    root.SetName(m_Name + "(Clone)");
    Lifecycle::Refresh({root});
    return root;
}

SceneObject& Prefab::Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    SceneObject& root = m_Root->Build(parent.Get());
    root.SetName(m_Name + "(Clone)");
    root.SetPosition(position);
    root.SetRotation(rotation);
    Lifecycle::Refresh({root});
    return root;
}

void Prefab::Validate() const {
    // Without a Refresh no component counts as created, so the destruction runs no hooks either.
    m_Root->Build(nullptr).DestroyNow();
}

}  // namespace marlune
