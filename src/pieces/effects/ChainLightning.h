// Makes its object's line renderer flicker as a bolt of lightning between two objects.
#pragma once

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class ChainLightning : public Component {
public:
    // Appends the points of one jagged stretch, all but its end.
    void CollectLinPos(Vec3 startPos, Vec3 destPos, float displace);
    void ListFields(FieldList& fields) override;

    // The bolt is halved, with half the displacement each time, until that is less than the detail.
    float detail = 1;
    float displacement = 15;
    Ref<SceneObject> StartPosition;
    Ref<SceneObject> EndPostion;
    float yOffset = 0;
    // Seconds of real time between two shapes.
    float rate = 0.1f;

protected:
    void OnCreated() override { m_Line = Object().Require<LineRenderer>(); }
    void OnFrame() override;

private:
    Vec3 EndAt(Ref<SceneObject> object) const { return object ? object->Position() + kUp * yOffset : Vec3(0); }

    Ref<LineRenderer> m_Line;
    double lastTime = 0;
    int _index = 0;
};

}  // namespace marlune
