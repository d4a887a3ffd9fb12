/*
 * OpenShake stores the camera, its resting place and the time, and OnFrame then throws the camera
 * about that place until the time is used up. The frame after that puts it back and stops.
 */
#include "pieces/effects/CameraEffectControl.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

constexpr float kVibrationInterval = 0.5f;

}  // namespace

void CameraEffectControl::ListFields(FieldList& fields) {
    fields.Add("radio", radio);
}

void CameraEffectControl::OpenShake(Camera& camera, float continuedTime) {
    shakeCamera = camera;
    cameraTf = camera.Object().LocalPosition();
    shakeTime = continuedTime;
    shockTime = 0;
    isCanShake = true;
}

void CameraEffectControl::OnFrame() {
    if (!isCanShake || !shakeCamera) {
        return;
    }
    if (shakeTime <= 0) {
        shakeCamera->Object().SetLocalPosition(cameraTf);
        isCanShake = false;
        return;
    }
    // The offset is added to the saved place and not to the current one, so the throws do not add
    // up to a drift.
    shakeCamera->Object().SetLocalPosition(cameraTf + Random::InsideUnitSphere() * radio);
    shakeTime -= Time::DeltaTime();
    shockTime += Time::DeltaTime();
    if (shockTime >= 0) {
        // The count starts at 0, so the first frame vibrates at once and the next vibration comes
        // about half a second later. Subtracting keeps the overshoot.
        shockTime -= kVibrationInterval;
        Device::Vibrate();
    }
}

}  // namespace marlune
