/*
 * Looks up a fixed place by tank id and writes position, pitch, scale and field of view together,
 * so nothing of an earlier place remains. The last call to SetCameaParam decides, whether it came
 * from the activation or from a scene.
 */
#include "fishworld/tanks/CameraParamLoad.h"

#include <algorithm>

#include "core/blackboard/PlayerprefsMg.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

struct CameraPlace {
    int fishTankId = 0;
    Vec3 position{0};
    float pitch = 0;
    float fieldOfView = 50;
};

constexpr CameraPlace kPlaces[] = {
    {1, {0, 9, 0}, 7, 50},     {2, {-8.6f, 22, 0}, 12, 70}, {3, {0, 14, 0}, 9, 50},
    {4, {0, 30, -30}, 12, 50}, {6, {0, 34, 0}, 12, 57},
};

}  // namespace

// A friend's tank scene activates the camera before its manager, whose place for the friend's tank therefore stays.
void CameraParamLoad::OnActivated() {
    if (const auto entry = PlayerprefsMg::Get(PlayerprefsStr::INTO_FISH_TANK_INFO)) {
        SetCameaParam(entry->OpenFishTankId);
    }
}

void CameraParamLoad::SetCameaParam(int fishTankId) const {
    const auto row = std::ranges::find(kPlaces, fishTankId, &CameraPlace::fishTankId);
    // An id without a row, such as 5, gets the defaults: the origin, no pitch and a field of view
    // of 50.
    const CameraPlace place = row == std::end(kPlaces) ? CameraPlace() : *row;
    Object().SetPosition(place.position);
    Object().SetEulerAngles({place.pitch, 0, 0});
    Object().SetLocalScale(Vec3(1));
    Object().Require<Camera>().fieldOfView = place.fieldOfView;
}

}  // namespace marlune
