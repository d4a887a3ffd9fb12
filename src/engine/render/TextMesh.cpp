/*
 * Draws text around the object's origin, with bounds and drawing asking the cache for the same
 * text and style without a box, so that a change is laid out just once for both.
 */
#include "engine/render/TextMesh.h"

#include "engine/reflect/FieldList.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

Bounds TextMesh::LocalBounds() const {
    const TextLayout& layout = m_Layout.Get(text, style);
    return {Vec3(layout.Corner() + layout.Size() / 2.0f, 0), Vec3(layout.Size(), 0)};
}

void TextMesh::Draw(RenderContext& context) {
    context.painter.SetTransform(Object().WorldMatrix());
    context.painter.DrawText(m_Layout.Get(text, style), Vec2(0));
}

void TextMesh::ListFields(FieldList& fields) {
    Renderer::ListFields(fields);
    fields.Add("text", text);
    style.ListFields(fields);
}

}  // namespace marlune
