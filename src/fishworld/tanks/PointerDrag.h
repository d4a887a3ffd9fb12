// Follows the pointer through the world, at the depth at which an object was taken hold of.
#pragma once

#include "engine/base/Math.h"

namespace marlune {

class PointerDrag {
public:
    void Begin(Vec3 heldPoint);
    // How far the pointer has moved in the world since the last call.
    Vec3 TakeDelta();

private:
    Vec3 PointerInWorld() const;

    Vec3 tarScreenPos{0};
    Vec3 proInputPos{0};
};

}  // namespace marlune
