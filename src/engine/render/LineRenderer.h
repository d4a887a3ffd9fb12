// Draws a ribbon that faces the camera through a list of points. The picture is stretched along it.
//
//     "LineRenderer": {"points": [[0, 0, 0], [3, 1, 0], [6, 0, 0]], "worldSpace": false, "width": [0.6, 0.1],
//                      "picture": "Art/Effects/Beam", "color": "#FFFFFF", "endTint": "#80E0FF00", "blend": "Add"}
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace marlune {

class LineRenderer : public Renderer {
public:
    Bounds LocalBounds() const override;
    void Draw(RenderContext& context) override;
    void ListFields(FieldList& fields) override;

    std::vector<Vec3> points;
    bool worldSpace = true;
    Vec2 width{1};  // at the start and at the end, in world units
    Color color;
    Color endTint;  // multiplies the colour towards the end
    std::shared_ptr<Picture> picture;
    // The part of the picture that is used, as shares of it; the offset wraps around at 1.
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    BlendMode blend = BlendMode::Alpha;

private:
    Vec3 WorldPoint(std::size_t index) const;
};

}  // namespace marlune
