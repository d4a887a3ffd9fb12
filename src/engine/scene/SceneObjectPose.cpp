/*
 * Works out where an object and its rectangle are, from values stored relative to the parent.
 * m_Offset is measured from the anchor point, and the local position is derived from it on demand.
 * The world matrix is cached, so whatever changes the pose or the rectangle must call
 * InvalidateWorldMatrix, which also reaches the children whose anchor points depend on that
 * rectangle.
 */
#include "engine/scene/SceneObject.h"

namespace marlune {

// In the parent's space. For a parent 100 wide, reaching from -50 to 50, anchors at 0 and 1 with a
// pivot of 0.5 give -50 + 100 * 0.5 = 0, and both anchors at 1 give 50.
Vec2 SceneObject::AnchorPoint() const {
    if (!m_Parent) {
        return Vec2(0);
    }
    const Rect parent = m_Parent->LocalRect();
    return parent.min + parent.Size() * glm::mix(m_Anchoring.anchorMin, m_Anchoring.anchorMax, m_Anchoring.pivot);
}

void SceneObject::InvalidateWorldMatrix() {
    // Whatever is below a stale object is stale already.
    if (!std::exchange(m_WorldMatrixStale, true)) {
        for (const auto& child : m_Children) {
            child->InvalidateWorldMatrix();
        }
    }
}

const Mat4& SceneObject::WorldMatrix() const {
    if (m_WorldMatrixStale) {
        Mat4 local = glm::mat4_cast(m_Rotation);
        for (int axis = 0; axis < 3; ++axis) {
            // Scaling the columns of the rotation applies the scale before the rotation, along the
            // object's own axes.
            local[axis] *= m_Scale[axis];
        }
        local[3] = Vec4(LocalPosition(), 1);
        // The parent is brought up to date first, so a fresh object never has a stale ancestor.
        // InvalidateWorldMatrix relies on this when it stops at a stale object.
        m_WorldMatrix = m_Parent ? m_Parent->WorldMatrix() * local : local;
        m_WorldMatrixStale = false;
    }
    return m_WorldMatrix;
}

Vec3 SceneObject::LocalPosition() const {
    return m_Offset + Vec3(AnchorPoint(), 0);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    m_Offset = position - Vec3(AnchorPoint(), 0);
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    m_Rotation = glm::normalize(rotation);
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_Scale = scale;
    InvalidateWorldMatrix();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

Quat SceneObject::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate is the inverse only for a unit quaternion, which SetLocalRotation ensures by
    // normalizing.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

void SceneObject::SetForward(Vec3 heading) {
    if (Normalized(heading) != Vec3(0)) {
        SetRotation(LookRotation(heading));
    }
}

void SceneObject::RotateAround(Vec3 pivot, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(pivot + turn * (Position() - pivot));
    SetRotation(turn * Rotation());
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

// Step by step and not through an inverse matrix, so that a scale of zero gives zero and not NaN.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // The ancestors' poses are undone first, from the root down, and then this object's offset,
    // rotation and scale, in that order.
    const Vec3 inParent = m_Parent ? m_Parent->ToLocal(worldPoint) : worldPoint;
    const Vec3 scaled = glm::conjugate(m_Rotation) * (inParent - LocalPosition());
    return glm::mix(scaled / m_Scale, Vec3(0), glm::equal(m_Scale, Vec3(0)));
}

void SceneObject::SetAnchoring(const Anchoring& anchoring) {
    m_Anchoring = anchoring;
    InvalidateWorldMatrix();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    m_Offset = Vec3(position, m_Offset.z);
    InvalidateWorldMatrix();
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
    m_Anchoring.sizeDelta = sizeDelta;
    InvalidateWorldMatrix();
}

// m_Offset stays as it is, so with both anchors at one point the pivot keeps its place and the
// rectangle shifts around it.
void SceneObject::SetPivot(Vec2 pivot) {
    m_Anchoring.pivot = pivot;
    InvalidateWorldMatrix();
}

// Under a parent 200 wide, anchors at 0.25 and 0.75 with a sizeDelta of -10 give 200 * 0.5 - 10 =
// 90.
Vec2 SceneObject::Size() const {
    const Vec2 span = m_Anchoring.anchorMax - m_Anchoring.anchorMin;
    if (!m_Parent || span == Vec2(0)) {
        return m_Anchoring.sizeDelta;
    }
    return m_Parent->Size() * span + m_Anchoring.sizeDelta;
}

// A width of 100 with a pivot of 0.25 reaches from -25 to 75.
Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    return {-size * m_Anchoring.pivot, size * (1.0f - m_Anchoring.pivot)};
}

}  // namespace marlune
