// Sets UTF-8 text in lines inside a box: wrapping (between words, and between CJK characters), alignment, tabs,
// `<color=#RRGGBB>` and `<color=red>` tags, and shrinking to fit. It needs no graphics context; a Painter draws the
// result. Screen text and text in the world both use it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"

namespace marlune {

class FieldList;

MARLUNE_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// Lengths are in the box's units.
struct TextStyle {
    float size = 36;
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    float minSize = 0;       // when above 0, text that overflows the box shrinks as far as this
    float outlineWidth = 0;  // at most a sixth of the size
    Color outlineColor{0, 0, 0, 1};
    float shadowDrop = 0;     // a copy in the outline's colour, this far below
    Color shade{1, 1, 1, 1};  // multiplies the foot of each glyph, fading to nothing at its top

    bool operator==(const TextStyle&) const = default;
    void ListFields(FieldList& fields);
};

struct PlacedGlyph {
    char32_t character = 0;
    Vec2 pen{0};  // on the baseline, from the box's bottom left corner
    float advance = 0;
    Color color{1, 1, 1, 1};
};

class TextLayout {
public:
    // The height of a line, in ems, at a line spacing of 1.
    static constexpr float kLineHeight = 1.25f;

    TextLayout() = default;
    // Text that does not fit overflows the box. A box of no width does not wrap, and aligns the text around a point.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = Vec2(0));

    // Every character but the tags and line breaks, in order, spaces included.
    const std::vector<PlacedGlyph>& Glyphs() const { return m_Glyphs; }
    // The style as asked for, but for a size that may have shrunk.
    const TextStyle& Style() const { return m_Style; }
    // The widest line and the height of all lines: the size that the text would like its box to have.
    Vec2 Size() const { return m_Size; }
    // The bottom left corner of that area, from the box's.
    Vec2 Corner() const { return m_Corner; }
    int LineCount() const { return m_LineCount; }
    // The middle of a text cursor that stands before glyph `index`, or after the last glyph.
    Vec2 CaretPosition(std::size_t index) const;

private:
    std::vector<PlacedGlyph> m_Glyphs;
    TextStyle m_Style;
    Vec2 m_Size{0};
    Vec2 m_Corner{0};
    Vec2 m_End{0};
    int m_LineCount = 0;
};

// Lays a text out again only when it, its style or its box has changed.
class CachedTextLayout {
public:
    const TextLayout& Get(const std::string& text, const TextStyle& style, Vec2 box = Vec2(0));

private:
    std::string m_Text;
    TextStyle m_Style;
    Vec2 m_Box{0};
    TextLayout m_Layout;
};

}  // namespace marlune
