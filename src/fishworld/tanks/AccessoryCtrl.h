// Makes an accessory of the player's tank a body that rests on the floor and can be dragged over it. When it is let go
// it says so on the bus, and the accessory manager saves the place.
#pragma once

#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/physics/RigidBody.h"
#include "fishworld/tanks/PointerDrag.h"

namespace marlune {

class MeshRenderer;

class AccessoryCtrl : public Component, public TouchHandler, public ContactHandler {
public:
    void OnPointerPress() override;
    void OnPointerDrag() override;
    void OnPointerRelease() override;
    void OnContactStay(SceneObject& other) override;
    void OnContactExit(SceneObject& other) override;
    void ListFields(FieldList& fields) override;

    int AccessoryID = 0;
    int AccessorySoleId = 0;
    // While it is set, the outline pulses.
    bool CanGetGoldFlag = false;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    std::vector<Ref<MeshRenderer>> meshRenderers;
    float curShowTime = 0;
    // The seconds of one pulse.
    float ShowSpeed = 1;
    PointerDrag m_Drag;
    Ref<RigidBody> rigidbody;
    // How hard a wall or a rock pushes it away.
    float velocityValue = 0.5f;
};

}  // namespace marlune
