/*
 * Moves bodies by their velocity and, in 3D, pushes them out of solid boxes. A 3D step turns the
 * gathered force into velocity, moves a copy of its collider's box, lets the solids it overlaps
 * push that back and slow the velocity, and then gives the object the resulting shift. Contact
 * handlers are called last, when the body is in place. Boxes that belong to another RigidBody are
 * not obstacles, so bodies pass through one another.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/ActiveList.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/Handlers.h"

namespace marlune {
namespace {

constexpr float kContactGap = 0.01f;  // boxes this close count as touching
constexpr float kFriction = 0.6f;
constexpr float kLeastMass = 1e-6f;

template <class Vector>
Vector Accelerated(Vector velocity, Vector acceleration, float drag, float seconds) {
    // Dividing by the drag, rather than subtracting it, slows the velocity without ever reversing
    // it, however long the step: 10 with a drag of 2 over half a second becomes 5.
    return (velocity + acceleration * seconds) / (1 + drag * seconds);
}

struct Overlap {
    Vec3 normal = kUp;  // the shortest way out
    float depth = INFINITY;
};

// Half the box's extent along a unit direction. A half size of (3, 4, 1) along (0.6, 0.8, 0)
// reaches 1.8 + 3.2 = 5.
float ReachAlong(const WorldBox& box, const Vec3& direction) {
    return glm::dot(glm::abs(direction * box.axes), box.halfSize);
}

// Judged along the faces of both boxes. A depth below 0 is the gap between them.
Overlap OverlapOf(const WorldBox& moving, const WorldBox& fixed) {
    Overlap least;
    // One axis with a gap wider than kContactGap proves the boxes apart, so the rest are not
    // tried.
    for (int index = 0; index < 6 && least.depth >= -kContactGap; ++index) {
        const Vec3& axis = (index < 3 ? fixed : moving).axes[index % 3];
        const float offset = glm::dot(moving.center - fixed.center, axis);
        // Reaches of 1 and 2 with centres 2.8 apart overlap by 0.2.
        const float depth = ReachAlong(moving, axis) + ReachAlong(fixed, axis) - std::abs(offset);
        if (depth < least.depth) {
            // Turned to point from the fixed box to the moving one, so that moving along it leads
            // out.
            least = {offset < 0 ? -axis : axis, depth};
        }
    }
    return least;
}

void TellHandlers(Ref<SceneObject> object, Ref<SceneObject> other, void (ContactHandler::*hook)(SceneObject&)) {
    // An earlier handler may have destroyed either object.
    if (object && other) {
        CallHandlers<ContactHandler>(*object, "contact", [&](ContactHandler& handler) { (handler.*hook)(*other); });
    }
}

}  // namespace

void RigidBody::SetKinematic(bool isKinematic) {
    m_IsKinematic = isKinematic;
    if (isKinematic) {
        velocity = Vec3(0);
    }
}

void RigidBody::ListFields(FieldList& fields) {
    fields.Add("mass", mass);
    fields.Add("drag", drag);
    fields.Add("useGravity", useGravity);
    fields.Add("kinematic", m_IsKinematic);
    fields.Add("collidesWith", collidesWith);
    fields.Add("velocity", velocity);
}

void RigidBody::OnActivated() {
    ActiveList<RigidBody>::Add(this);
}

void RigidBody::OnDeactivated() {
    ActiveList<RigidBody>::Remove(this);
    // No OnContactExit is sent for these; the body starts with no contacts when it is activated
    // again.
    m_Contacts.clear();
}

void RigidBody::Step(float seconds) {
    // Taken even when kinematic, so that force does not pile up and burst out once the body is
    // freed.
    const Vec3 push = std::exchange(m_Force, Vec3(0)) / std::max(mass, kLeastMass);
    if (!m_IsKinematic) {
        velocity = Accelerated(velocity, useGravity ? push + Physics::kGravity : push, drag, seconds);
    }
    const Ref<BoxCollider> own = Object().GetComponentInChildren<BoxCollider>();
    const bool collides = own && own->solid && own->IsActiveAndEnabled();
    // A kinematic body is not moved here, but still reports what it touches where it stands.
    const Vec3 move = m_IsKinematic ? Vec3(0) : velocity * seconds;
    std::vector<Ref<SceneObject>> contacts;
    if (collides) {
        contacts = MoveAgainstSolids(own->GetWorldBox(), move);
    } else if (move != Vec3(0)) {
        Object().SetPosition(Object().Position() + move);
    }
    // Also called with an empty list, so that a body whose collider was switched off gets its
    // exits.
    ReportContacts(std::move(contacts));
}

std::vector<Ref<SceneObject>> RigidBody::MoveAgainstSolids(WorldBox box, Vec3 move) {
    const Vec3 start = box.center;
    box.center += move;
    std::vector<Ref<SceneObject>> contacts;
    for (const BoxCollider* other : ActiveList<BoxCollider>::Items()) {
        if (!other->solid || !collidesWith.Contains(other->Object().Layer())) {
            continue;
        }
        const Overlap overlap = OverlapOf(box, other->GetWorldBox());
        // The RigidBody test also keeps a body from colliding with a box on its own child.
        if (overlap.depth < -kContactGap || other->Object().GetComponentInParents<RigidBody>()) {
            continue;
        }
        contacts.push_back(other->Object());
        // A body pushed out to a depth of 0 is still within the contact gap in the next step, so
        // it stays in contact while it rests.
        if (overlap.depth > 0 && !m_IsKinematic) {
            // Boxes later in the list are judged from the corrected place.
            box.center += overlap.normal * overlap.depth;
            StopAgainst(overlap.normal);
        }
    }
    if (box.center != start) {
        // The shift is applied and not the box's centre, since the box may lie off the object's
        // origin.
        Object().SetPosition(Object().Position() + (box.center - start));
    }
    return contacts;
}

// The harder it presses on a surface, the more of its sliding is lost.
void RigidBody::StopAgainst(Vec3 normal) {
    const float approach = -glm::dot(velocity, normal);
    // Zero or less means that it is already sliding along or leaving, and then nothing is lost.
    if (approach > 0) {
        // Landing on a floor with (10, -5, 0) gives an approach of 5: the fall is removed, and the
        // slide drops by 5 * 0.6 = 3 to 7.
        velocity = MoveTowards(velocity + normal * approach, Vec3(0), approach * kFriction);
    }
}

void RigidBody::ReportContacts(std::vector<Ref<SceneObject>> contacts) {
    const Ref<SceneObject> object = Object();
    // The new list is stored before any handler runs, and both loops use their own copies, so a
    // handler that deactivates the body and so clears m_Contacts does not disturb them.
    for (const Ref<SceneObject>& earlier : std::exchange(m_Contacts, contacts)) {
        if (std::ranges::find(contacts, earlier) == contacts.end()) {
            TellHandlers(object, earlier, &ContactHandler::OnContactExit);
        }
    }
    // The first touch is told as a stay too.
    for (const Ref<SceneObject>& other : contacts) {
        TellHandlers(object, other, &ContactHandler::OnContactStay);
    }
}

void RigidBody2D::ListFields(FieldList& fields) {
    fields.Add("mass", mass);
    fields.Add("drag", drag);
    fields.Add("gravityScale", gravityScale);
    fields.Add("velocity", velocity);
}

void RigidBody2D::OnActivated() {
    ActiveList<RigidBody2D>::Add(this);
}

void RigidBody2D::OnDeactivated() {
    ActiveList<RigidBody2D>::Remove(this);
}

void RigidBody2D::Step(float seconds) {
    const Vec2 push = std::exchange(m_Force, Vec2(0)) / std::max(mass, kLeastMass);
    velocity = Accelerated(velocity, push + Vec2(Physics::kGravity) * gravityScale, drag, seconds);
    // Uses the velocity just worked out, and leaves the object's z as it is.
    Object().SetPosition(Object().Position() + Vec3(velocity * seconds, 0));
}

}  // namespace marlune
