// Bodies that the engine moves, once each frame after OnFrame. They slide and never turn.
//
//     "RigidBody": {"mass": 1, "drag": 4, "useGravity": false}
//     "RigidBody2D": {"mass": 1, "drag": 0.8, "gravityScale": 0}
//
// A RigidBody with a BoxCollider on its object, or below it, is stopped by the solid colliders on the layers in
// "collidesWith" (all, unless given), but not by those of other bodies. A RigidBody2D moves in x and y and meets
// nothing.
#pragma once

#include <vector>

#include "engine/base/Layers.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace marlune {

struct WorldBox;

// What a component inherits to hear what the body on its object touches.
class ContactHandler {
public:
    // Each frame, for each object in contact.
    virtual void OnContactStay(SceneObject& /*other*/) {}
    virtual void OnContactExit(SceneObject& /*other*/) {}

protected:
    ~ContactHandler() = default;
};

class RigidBody : public Component {
public:
    // Pushes for the next step only.
    void AddForce(Vec3 force) { m_Force += force; }

    // A kinematic body moves only as code moves it, and has no velocity; it still hears its contacts.
    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool isKinematic);

    void ListFields(FieldList& fields) override;

    float mass = 1;
    float drag = 0;
    bool useGravity = true;
    LayerMask collidesWith = LayerMask::All();
    Vec3 velocity{0};

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Physics;

    void Step(float seconds);
    std::vector<Ref<SceneObject>> MoveAgainstSolids(WorldBox box, Vec3 move);
    void StopAgainst(Vec3 normal);
    void ReportContacts(std::vector<Ref<SceneObject>> contacts);

    Vec3 m_Force{0};
    bool m_IsKinematic = false;
    std::vector<Ref<SceneObject>> m_Contacts;
};

class RigidBody2D : public Component {
public:
    // Pushes for the next step only.
    void AddForce(Vec2 force) { m_Force += force; }

    void ListFields(FieldList& fields) override;

    float mass = 1;
    float drag = 0;
    float gravityScale = 0;
    Vec2 velocity{0};

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Physics;

    void Step(float seconds);

    Vec2 m_Force{0};
};

}  // namespace marlune
