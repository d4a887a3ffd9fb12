// Draws a picture in the world, on its object's xy plane.
//
//     "SpriteRenderer": {"picture": "Art/Board/Pieces/Blue", "color": "#FFFFFFC0", "flipX": true, "blend": "Add"}
//
// It is as large as the picture's pixels per unit make it, unless "size": [4, 4] says otherwise; a picture with a
// border is then sliced. With a size and no picture it is a rectangle of plain colour.
#pragma once

#include <memory>

#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace marlune {

class SpriteRenderer : public Renderer {
public:
    Bounds LocalBounds() const override;
    void Draw(RenderContext& context) override;
    void ListFields(FieldList& fields) override;

    std::shared_ptr<Picture> picture;
    Color color;
    Vec2 size{0};
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;

private:
    Rect UnflippedRect() const;
    Vec3 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1, 1}; }
};

}  // namespace marlune
