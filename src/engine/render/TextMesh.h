// Draws text in the world, on its object's xy plane, aligned around its position. Lengths are in world units.
//
//     "TextMesh": {"text": "+120", "size": 1.6, "color": "#FFF6DF", "shade": "#FFC040", "align": "Center",
//                  "outlineWidth": 0.2, "outlineColor": "#7A3B10", "shadowDrop": 0.12}
//
// All of TextStyle's fields can be set. A TextStyle is a record, so a list of them can stand for a set of fonts.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace marlune {

class TextMesh : public Renderer {
public:
    Bounds LocalBounds() const override;
    void Draw(RenderContext& context) override;
    void ListFields(FieldList& fields) override;

    std::string text;
    TextStyle style{.size = 1};

private:
    mutable CachedTextLayout m_Layout;
};

}  // namespace marlune
