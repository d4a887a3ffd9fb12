// The flat corals, weeds and rocks that stand on a sea map's floor.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace marlune {

class Picture;
class SpriteRenderer;

// Sows pictures on both sides of the trail, the same ones each time. Each pair is a range to draw from.
//
//     "SceneryBed": {"pictures": ["Art/Backdrops/Scenery/Kelp"], "count": 40, "aside": [2, 6], "along": [0, 60],
//                    "size": [1.5, 2.5], "sway": 4, "seed": 7}
class SceneryBed : public Component {
public:
    void ListFields(FieldList& fields) override;

protected:
    void OnCreated() override;

private:
    std::vector<std::shared_ptr<Picture>> m_Pictures;
    int m_Count = 0;
    Vec2 m_Aside{0};
    Vec2 m_Along{0};
    Vec2 m_Size{1};
    // In degrees.
    float m_Sway = 0;
    int m_Seed = 0;
};

// Sprites know no fog, so this turns those below it to the camera and lets the far ones melt into the water: through
// `range` they take on `tint`, and towards its end they fade away.
class SceneryHaze : public Component {
public:
    void ListFields(FieldList& fields) override;

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    struct Prop {
        Ref<SpriteRenderer> sprite;
        Color ownColour;
    };

    Color m_Tint;
    Vec2 m_Range{0, 1};
    std::vector<Prop> m_Props;
};

}  // namespace marlune
