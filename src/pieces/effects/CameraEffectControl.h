// Shakes a camera for a time, and makes the device vibrate meanwhile.
#pragma once

#include "engine/render/Camera.h"

namespace marlune {

class CameraEffectControl : public Component {
public:
    // The camera goes back to where it is now, even if that is in the middle of another shake.
    void OpenShake(Camera& camera, float continuedTime);
    void ListFields(FieldList& fields) override;

    // How far the camera is thrown.
    float radio = 0.5f;

protected:
    void OnFrame() override;

private:
    Ref<Camera> shakeCamera;
    Vec3 cameraTf{0};
    bool isCanShake = false;
    float shakeTime = 0;
    // A vibration is due when this reaches 0.
    float shockTime = 0;
};

}  // namespace marlune
