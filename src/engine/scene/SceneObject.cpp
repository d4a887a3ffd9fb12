/*
 * Keeps the scene as a tree of owning child lists and answers lookups by path, name and component
 * type. An object sits in its parent's list, or in Lifecycle::Roots() when it has no parent, and
 * Siblings() picks the right one, so moving and reordering treat both alike. A new parent, a
 * changed active flag or an added component is put in place first and then handed to
 * Lifecycle::Refresh.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/base/TypeName.h"
#include "engine/scene/Lifecycle.h"

namespace marlune {

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = Lifecycle::NewObject(std::move(name), parent.Get(), true);
    Lifecycle::Refresh({object});
    return object;
}

void SceneObject::Destroy(float delay) {
    Lifecycle::DestroyLater(*this, delay);
}

void SceneObject::DestroyNow() {
    Lifecycle::DestroyNow({*this});
}

// Destroy() waits for the end of the frame, so the list does not shrink under the loop. An index
// past the end destroys nothing, and a negative one makes ChildAt throw.
void SceneObject::DestroyChildren(int from) {
    for (int i = from; i < ChildCount(); ++i) {
        ChildAt(i).Destroy();
    }
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= 32) {
        throw std::out_of_range(fmt::format("{} is not a layer", layer));
    }
    m_Layer = layer;
}

// The walk begins with this object, so a layer outside 0 to 31 throws in SetLayer before any
// object has changed.
void SceneObject::SetLayerOfTree(int layer) {
    ForEachInTree(Search::IncludeInactive, [layer](SceneObject& object) { object.SetLayer(layer); });
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active) {
        Lifecycle::Refresh({*this});
    }
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : Lifecycle::Roots();
}

// With the same parent the object keeps its place among its siblings. Otherwise it goes to the end
// of the new list, which is that of the roots for an empty parent.
void SceneObject::SetParent(Ref<SceneObject> parent, KeepPose keep) {
    if (!IsAlive() || parent.Get() == m_Parent) {
        return;
    }
    // A loop of parents would make Path and the other climbs to the root endless.
    if (parent && (parent.Get() == this || parent->IsBelow(*this))) {
        throw std::logic_error(Path() + " cannot be put below itself");
    }
    // These are worked out through the parent chain, so they must be read while m_Parent is still
    // the old one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = Size();

    // Siblings() goes by m_Parent, so the removal has to come before the assignment and the
    // insertion after it. In between, self owns the object.
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    m_Parent = parent.Get();
    Siblings().push_back(std::move(self));
    InvalidateWorldMatrix();

    if (keep == KeepPose::World) {
        const Vec3 parentScale = m_Parent ? m_Parent->WorldScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. On an axis where
        // the parent's scale is zero no quotient exists, and mix keeps the present local scale.
        SetLocalScale(glm::mix(scale / parentScale, m_Scale, glm::equal(parentScale, Vec3(0))));
        SetSize(size);
        SetRotation(rotation);
        SetPosition(position);
    }
    Lifecycle::Refresh({*this});
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return m_Parent && (m_Parent == &ancestor || m_Parent->IsBelow(ancestor));
}

SceneObject& SceneObject::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    }
    return *m_Children[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) {
        children.emplace_back(*child);
    }
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// The index is clamped to the list, and only the objects between the two places shift. In A B C D,
// moving B to 3 gives A C D B, and moving D to 1 gives A D B C.
void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) {
        return;
    }
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<SceneObject*>(this);
    }
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name == ".") {
        return Find(rest);
    }
    if (name == "..") {
        return m_Parent ? m_Parent->Find(rest) : nullptr;
    }
    // Names may repeat, so a child that matches but cannot resolve the rest does not end the
    // search. With two children A, of which only the second holds B, "A/B" finds that B.
    for (const auto& child : m_Children) {
        if (const Ref<SceneObject> found = child->m_Name == name ? child->Find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) const {
    if (const Ref<SceneObject> child = Find(path)) {
        return *child;
    }
    throw std::out_of_range(fmt::format("{} has no child \"{}\"", Path(), path));
}

// A child's whole subtree is searched before the next child, so a deep match under the first child
// wins over a later direct child. This object itself is not tested.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (const Ref<SceneObject> found = child->m_Name == name ? *child : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

// This object is visited even when it is inactive. With ActiveOnly, a child whose own flag is off
// is skipped with its whole subtree.
void SceneObject::ForEachInTree(Search search, const std::function<void(SceneObject&)>& action) const {
    action(const_cast<SceneObject&>(*this));
    for (const auto& child : m_Children) {
        if (search == Search::IncludeInactive || child->m_ActiveSelf) {
            child->ForEachInTree(search, action);
        }
    }
}

Component& SceneObject::AddComponent(Component::Factory factory) {
    if (!IsAlive()) {
        throw std::logic_error("a component cannot be added to the destroyed " + m_Name);
    }
    Component& component = Lifecycle::Attach(*this, factory, true);
    Lifecycle::Refresh(component);
    return component;
}

Component* SceneObject::FirstOwnMatch(Matcher matches) const {
    for (const auto& component : m_Components) {
        if (matches(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

Component* SceneObject::FirstMatchInTree(Matcher matches, Search search) const {
    Component* found = FirstOwnMatch(matches);
    for (auto child = m_Children.begin(); !found && child != m_Children.end(); ++child) {
        if (search == Search::IncludeInactive || (*child)->m_ActiveSelf) {
            found = (*child)->FirstMatchInTree(matches, search);
        }
    }
    return found;
}

Component* SceneObject::FirstMatchInParents(Matcher matches) const {
    Component* own = FirstOwnMatch(matches);
    return own || !m_Parent ? own : m_Parent->FirstMatchInParents(matches);
}

// Child throws when the path leads nowhere, so the error below means that the object exists but
// lacks the component.
Component& SceneObject::RequireMatch(std::string_view path, Matcher matches, const std::type_info& type) const {
    const SceneObject& holder = Child(path);
    if (Component* component = holder.FirstOwnMatch(matches)) {
        return *component;
    }
    throw std::out_of_range(fmt::format("{} has no {}", holder.Path(), TypeName(type)));
}

std::vector<Component*> SceneObject::OwnMatches(Matcher matches) const {
    std::vector<Component*> found;
    for (const auto& component : m_Components) {
        if (matches(*component)) {
            found.push_back(component.get());
        }
    }
    return found;
}

std::vector<Component*> SceneObject::MatchesInTree(Matcher matches, Search search) const {
    std::vector<Component*> found;
    ForEachInTree(search,
                  [&](SceneObject& object) { std::ranges::copy(object.OwnMatches(matches), back_inserter(found)); });
    return found;
}

}  // namespace marlune
