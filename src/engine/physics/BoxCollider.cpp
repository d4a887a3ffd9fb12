/*
 * Works out where the object's box lies in the world, and keeps the collider in the active list,
 * which casts and bodies search, while it is active.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/base/ActiveList.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

Bounds BoxCollider::WorldBounds() const {
    return Bounds{center, glm::abs(size)}.Transformed(Object().WorldMatrix());
}

const WorldBox& BoxCollider::GetWorldBox() const {
    const SceneObject& object = Object();
    // Center and size are public and may change without notice, so they are compared on each call.
    if (object.WorldMatrix() != m_BoxMatrix || center != m_BoxShape.center || size != m_BoxShape.size) {
        m_BoxMatrix = object.WorldMatrix();
        m_BoxShape = {center, size};
        // A mirrored scale still gives a positive half size: 4 scaled by -2 gives 4.
        m_Box = {object.ToWorld(center), glm::mat3_cast(object.Rotation()),
                 glm::abs(size * object.WorldScale()) / 2.0f};
    }
    return m_Box;
}

void BoxCollider::ListFields(FieldList& fields) {
    fields.Add("center", center);
    fields.Add("size", size);
    fields.Add("solid", solid);
}

void BoxCollider::OnActivated() {
    ActiveList<BoxCollider>::Add(this);
}

void BoxCollider::OnDeactivated() {
    ActiveList<BoxCollider>::Remove(this);
}

}  // namespace marlune
