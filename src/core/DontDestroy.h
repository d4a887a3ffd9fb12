// Keeps the tree that it sits in through scene switches.
#pragma once

#include "engine/scene/Component.h"

namespace marlune {

class DontDestroy : public Component {
public:
    // Marks the root of the object's tree at once, without waiting for a first frame.
    static void Mark(SceneObject& object);

protected:
    void OnStarted() override { Mark(Object()); }
};

}  // namespace marlune
