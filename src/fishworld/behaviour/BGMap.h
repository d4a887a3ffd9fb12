// The sea map's background, which follows a share of the camera's movement and so seems far away.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace marlune {

class Camera;

class BGMap : public Component {
public:
    // 0 stays put, 1 moves with the camera.
    float Mul = 0;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<Camera> m_Camera;
    Vec3 startCameraPos{0};
    Vec3 startPos{0};
};

}  // namespace marlune
