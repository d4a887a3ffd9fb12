// A box that turns and scales with its object. Casts and the pointer find it, and bodies rest against it.
//
//     "BoxCollider": {"center": [0, 1, 0], "size": [4, 2, 6]}
//
// Add "solid": false to one that bodies should pass through, such as a fish's.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace marlune {

// A collider's box as it lies in the world.
struct WorldBox {
    Vec3 center{0};
    glm::mat3 axes{1};  // of unit length
    Vec3 halfSize{0};
};

class BoxCollider : public Component {
public:
    Bounds WorldBounds() const;
    const WorldBox& GetWorldBox() const;

    void ListFields(FieldList& fields) override;

    Vec3 center{0};
    Vec3 size{1};
    bool solid = true;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    // The box, and what it was worked out from.
    mutable WorldBox m_Box;
    mutable Mat4 m_BoxMatrix{0};
    mutable Bounds m_BoxShape;
};

}  // namespace marlune
