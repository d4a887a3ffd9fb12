// The sea map's effects that run only while the camera is near them.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "levelmeta/map/ScaleLine.h"

namespace marlune {

// The gate to the next sea area, which grows as the camera comes closer. Its children carry its particles.
class PortalManager : public Component, public ScaleLine {
protected:
    void OnFrame() override { SetScale(Object()); }

private:
    void SetScale(SceneObject& portal) const;
};

// Each child is a group, whose own children carry the particles.
class BubbleManager : public Component {
public:
    // The distance beyond which a group stops.
    float EffectShow = 0;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    std::vector<Ref<SceneObject>> sonsList;
};

}  // namespace marlune
