// A node of the scene: a name, a pose, children and components. The scene owns it; keep it in a Ref.
//
// Lookups come in two forms. Find and GetComponent answer with a Ref that may be empty; Child and Require are for what
// must be there, and throw an error that names the path when it is not.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace marlune {

enum class KeepPose { Local, World };
enum class Search { ActiveOnly, IncludeInactive };

// Where a widget's rectangle sits in its parent's. The anchors are fractions of the parent's rectangle, and the pivot
// a fraction of its own. With anchors apart, sizeDelta is added to the distance between them.
struct Anchoring {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
};

class SceneObject : public Tracked {
public:
    // A new, empty, active object; without a parent it is a root of the scene.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = nullptr);
    // A copy of this tree as it is now, named "X(Clone)", with the same local pose. Links that point into the tree
    // point into the copy. Only listed fields are copied, so no listeners.
    SceneObject& Clone(Ref<SceneObject> parent = nullptr) const;
    // At the end of the frame, or of the frame in which the delay has passed.
    void Destroy(float delay = 0);
    void DestroyNow();
    // Destroys the children from the given index on, at the end of the frame.
    void DestroyChildren(int from = 0);
    // Keeps a root object, with all below it, when another scene loads.
    void SurviveSceneSwitch() { m_Survives = true; }
    bool SurvivesSceneSwitch() const { return m_Survives; }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // "Root/Parent/Name"
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    // An object is active when it and all its ancestors have their own flag set.
    bool IsActive() const { return m_Active; }
    bool IsActiveSelf() const { return m_ActiveSelf; }
    void SetActive(bool active);

    // Hierarchy. Among widgets, sibling order is draw order.
    Ref<SceneObject> Parent() const { return m_Parent; }
    void SetParent(Ref<SceneObject> parent, KeepPose keep);
    bool IsBelow(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& ChildAt(int index) const;
    // A snapshot, safe to walk while children come and go.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // By a path of child names, inactive ones too. "" and "." are this object, ".." its parent.
    Ref<SceneObject> Find(std::string_view path) const;
    SceneObject& Child(std::string_view path) const;
    // By name at any depth, depth first, inactive ones too.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    // This object and all below it, parents first. The action must not add or remove objects.
    void ForEachInTree(Search search, const std::function<void(SceneObject&)>& action) const;

    // Components, in the order they were added. T may be a base class.
    // On an active object, OnCreated and OnActivated run inside AddComponent.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(MakeComponent<T>));
    }
    Component& AddComponent(Component::Factory factory);
    template <class T>
    T& GetOrAddComponent() {
        T* existing = FindOwn<T>();
        return existing ? *existing : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponent() const {
        return FindOwn<T>();
    }
    // The component on the object at the path, by default on this one.
    template <class T>
    T& Require(std::string_view path = {}) const {
        return static_cast<T&>(RequireMatch(path, Is<T>, typeid(T)));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Typed<T>(OwnMatches(Is<T>));
    }
    // These three begin with this object.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FirstMatchInTree(Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Typed<T>(MatchesInTree(Is<T>, search));
    }
    template <class T>
    Ref<T> GetComponentInParents() const {
        return static_cast<T*>(FirstMatchInParents(Is<T>));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Pose relative to the parent.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(m_Rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec3 scale);

    // Pose in the world.
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    // A zero heading changes nothing.
    void SetForward(Vec3 heading);
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    // These two go by the object's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(m_Rotation * FromEuler(degrees)); }
    void RotateAround(Vec3 pivot, Vec3 axis, float degrees);
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    // The rectangle, which only widgets use. The anchored position is the pivot's offset from the anchors; it and the
    // local position are two views of one value, so setting either moves the object at once.
    const Anchoring& GetAnchoring() const { return m_Anchoring; }
    void SetAnchoring(const Anchoring& anchoring);
    Vec2 AnchoredPosition() const { return m_Offset; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_Anchoring.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    void SetPivot(Vec2 pivot);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(SizeDelta() + size - Size()); }
    // In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;

private:
    friend class Lifecycle;
    friend class World;
    using Matcher = bool (*)(const Component&);

    SceneObject() = default;

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    template <class T>
    T* FindOwn() const {
        return static_cast<T*>(FirstOwnMatch(Is<T>));
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<Component*>& components) {
        std::vector<Ref<T>> refs;
        for (Component* component : components) {
            refs.push_back(static_cast<T*>(component));
        }
        return refs;
    }

    Component* FirstOwnMatch(Matcher matches) const;
    Component* FirstMatchInTree(Matcher matches, Search search) const;
    Component* FirstMatchInParents(Matcher matches) const;
    Component& RequireMatch(std::string_view path, Matcher matches, const std::type_info& type) const;
    std::vector<Component*> OwnMatches(Matcher matches) const;
    std::vector<Component*> MatchesInTree(Matcher matches, Search search) const;
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    Vec2 AnchorPoint() const;
    void InvalidateWorldMatrix();

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_Survives = false;
    bool m_Dying = false;

    SceneObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec3 m_Offset{0};
    Quat m_Rotation = kNoRotation;
    Vec3 m_Scale{1};
    Anchoring m_Anchoring;
    mutable Mat4 m_WorldMatrix{1};
    mutable bool m_WorldMatrixStale = true;
};

}  // namespace marlune
