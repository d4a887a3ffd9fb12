/*
 * Clones a tree in two passes. CopyTree builds the objects and components and records each
 * original with its twin, and CopyAllFields then copies the component fields, when every twin a
 * link may need is known. Clone attaches the result to its parent only after both.
 */
#include <unordered_map>

#include "engine/reflect/FieldList.h"
#include "engine/scene/Lifecycle.h"

namespace marlune {
namespace {

class Cloner {
public:
    // The copy is a root at first, so that a tree can be cloned into itself.
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy = Lifecycle::NewObject(original.Name(), parent, original.IsActiveSelf());
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        // The order matters: the anchoring shifts the local position, so it is set first.
        // SetLocalPosition then brings over z, and SetAnchoredPosition replaces x and y, since the
        // top copy has no parent yet and so no anchor point.
        copy.SetAnchoring(original.GetAnchoring());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetAnchoredPosition(original.AnchoredPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        m_Copies[&original] = &copy;

        for (const auto& component : original.Components()) {
            Component& twin = Lifecycle::Attach(copy, Lifecycle::FactoryOf(*component), component->IsEnabled());
            m_Copies[component.get()] = &twin;
            m_Components.emplace_back(component.get(), &twin);
        }
        for (const Ref<SceneObject>& child : original.Children()) {
            CopyTree(*child, &copy);
        }
        return copy;
    }

    void CopyAllFields() {
        for (const auto& [original, copy] : m_Components) {
            FieldList from;
            FieldList to;
            original->ListFields(from);
            copy->ListFields(to);
            CopyFields(from, to);
        }
    }

private:
    // Fields are paired by index, so a component must list the same fields in the same order for
    // the original and the copy.
    void CopyFields(const FieldList& from, const FieldList& to) {
        for (std::size_t i = 0; i < from.All().size(); ++i) {
            CopyValue(from.All()[i].value, to.All().at(i).value, *from.All()[i].type);
        }
    }

    void CopyValue(void* from, void* to, const FieldType& type) {
        if (type.kind == FieldKind::Link) {
            Tracked* target = type.getLink(from);
            const auto inside = m_Copies.find(target);
            // A target outside the tree is not in the map, so the copy links to the same one. An
            // empty link stays empty the same way.
            type.setLink(to, inside == m_Copies.end() ? target : inside->second);
        } else if (type.assign) {
            type.assign(to, from);
        } else if (type.kind == FieldKind::Record) {
            FieldList fromFields;
            FieldList toFields;
            type.listFields(from, fromFields);
            type.listFields(to, toFields);
            CopyFields(fromFields, toFields);
        } else {
            // Elements are copied one by one, so that links inside a list are redirected too.
            type.reset(to, type.size(from));
            for (std::size_t i = 0; i < type.size(from); ++i) {
                CopyValue(type.at(from, i), type.at(to, i), type.element());
            }
        }
    }

    std::unordered_map<const Tracked*, Tracked*> m_Copies;
    std::vector<std::pair<Component*, Component*>> m_Components;
};

}  // namespace

SceneObject& SceneObject::Clone(Ref<SceneObject> parent) const {
    Cloner cloner;
    SceneObject& copy = cloner.CopyTree(*this, nullptr);
    cloner.CopyAllFields();
    copy.SetName(m_Name + "(Clone)");
    copy.SetParent(parent, KeepPose::Local);
    // SetParent returns early when the parent is empty, so a copy that stays a root gets its
    // Refresh here.
    Lifecycle::Refresh({copy});
    return copy;
}

}  // namespace marlune
