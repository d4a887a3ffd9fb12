/*
 * Walks the object trees from Lifecycle::Roots() afresh on each call and keeps no index or cache.
 * The path and tag searches share one walker that takes a predicate, while the component searches
 * hand a type matcher to each active root. Results follow the order of the roots, so a search for
 * a single result gives the first match in that order.
 */
#include "engine/scene/World.h"

#include "engine/scene/Lifecycle.h"

namespace marlune {
namespace {

// Compares from the last name upwards, one parent per call. For "/Top/Coin" the object must be
// named Coin, then its parent is tested against "/Top", where the slash at index 0 demands that
// Top has no parent. Without the leading slash, Top may sit at any depth.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return object.Name() == path;
    }
    if (object.Name() != path.substr(slash + 1)) {
        return false;
    }
    const Ref<SceneObject> parent = object.Parent();
    return slash == 0 ? !parent : parent && PathEndsWith(*parent, path.substr(0, slash));
}

std::vector<Ref<SceneObject>> ActiveObjectsWhere(const std::function<bool(const SceneObject&)>& matches) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& root : Lifecycle::Roots()) {
        root->ForEachInTree(Search::ActiveOnly, [&](SceneObject& object) {
            if (object.IsActive() && matches(object)) {
                found.emplace_back(object);
            }
        });
    }
    return found;
}

}  // namespace

std::vector<Ref<SceneObject>> World::Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Lifecycle::Roots()) {
        roots.emplace_back(*root);
    }
    return roots;
}

Ref<SceneObject> World::Find(std::string_view path) {
    const std::vector<Ref<SceneObject>> found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> World::FindAll(std::string_view path) {
    return ActiveObjectsWhere([path](const SceneObject& object) { return PathEndsWith(object, path); });
}

std::vector<Ref<SceneObject>> World::FindAllWithTag(std::string_view tag) {
    return ActiveObjectsWhere([tag](const SceneObject& object) { return object.Tag() == tag; });
}

int World::ObjectCount() {
    int count = 0;
    for (const auto& root : Lifecycle::Roots()) {
        root->ForEachInTree(Search::IncludeInactive, [&](SceneObject&) { ++count; });
    }
    return count;
}

// An inactive root is passed over together with its tree. The pointer is raw; FindComponent turns
// it into a Ref.
Component* World::FirstMatch(SceneObject::Matcher matches) {
    for (const auto& root : Lifecycle::Roots()) {
        if (Component* found = root->IsActive() ? root->FirstMatchInTree(matches, Search::ActiveOnly) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Component*> World::AllMatches(SceneObject::Matcher matches) {
    std::vector<Component*> found;
    for (const auto& root : Lifecycle::Roots()) {
        if (root->IsActive()) {
            std::ranges::copy(root->MatchesInTree(matches, Search::ActiveOnly), back_inserter(found));
        }
    }
    return found;
}

}  // namespace marlune
