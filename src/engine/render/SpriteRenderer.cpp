/*
 * Draws a picture or a plain rectangle around the object's origin, taking the bounds from the same
 * rectangle as the drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

Rect SpriteRenderer::UnflippedRect() const {
    // A picture 200 pixels wide at 100 pixels per unit is 2 units wide.
    const Vec2 extent = picture && size == Vec2(0) ? picture->Size() / picture->PixelsPerUnit() : size;
    const Vec2 pivot = picture ? picture->Pivot() : Vec2(0.5f);
    // Puts the pivot at the origin: an extent of 2 with a pivot of 0.25 runs from -0.5 to 1.5.
    return {-pivot * extent, (1.0f - pivot) * extent};
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect rect = UnflippedRect();
    // A flip mirrors the centre about the pivot; the size must stay positive, so it is left alone.
    return {Vec3(rect.Center(), 0) * Flip(), Vec3(rect.Size(), 0)};
}

void SpriteRenderer::Draw(RenderContext& context) {
    Painter& painter = context.painter;
    painter.SetTransform(flipX || flipY ? glm::scale(Object().WorldMatrix(), Flip()) : Object().WorldMatrix());
    painter.SetBlend(blend);
    if (picture && size != Vec2(0)) {
        painter.DrawSliced(picture.get(), UnflippedRect(), color, 1 / picture->PixelsPerUnit());
    } else {
        painter.DrawRect(picture.get(), UnflippedRect(), color);
    }
}

void SpriteRenderer::ListFields(FieldList& fields) {
    Renderer::ListFields(fields);
    fields.Add("picture", picture);
    fields.Add("color", color);
    fields.Add("size", size);
    fields.Add("flipX", flipX);
    fields.Add("flipY", flipY);
    fields.Add("blend", blend);
}

}  // namespace marlune
