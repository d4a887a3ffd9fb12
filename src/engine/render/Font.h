// The game's one typeface: a rounded face for Latin letters and digits, and a CJK face for all the rest.
// Measuring needs no graphics context. For drawing, glyphs are kept as distance fields, so that one small image of a
// glyph serves every size and every outline width.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Math.h"

namespace marlune {

// Where a glyph's image is, and where it goes. Lengths are in ems, from the pen's place on the baseline.
struct GlyphImage {
    unsigned texture = 0;  // 0 for a blank, such as a space
    Vec2 min{0};
    Vec2 max{0};
    Vec2 uvMin{0};
    Vec2 uvMax{0};
};

class Font {
public:
    // How far from a glyph's edge the field reaches, in ems. The field is 0.5 on the edge and 0 this far outside.
    static constexpr float kFieldReach = 0.1875f;

    // Throws, naming the package to install, when a font file is missing.
    static Font& Default();

    // How fast the field falls across a glyph texture.
    static float FieldPerUv();

    ~Font();

    bool HasGlyph(char32_t character) const;
    // How far the pen moves, in ems.
    float Advance(char32_t character);
    // Needs a graphics context. A blank while the glyph is not ready.
    const GlyphImage& Image(char32_t character);
    // Makes the glyphs of a text that is soon to be shown over the next frames, with what their allowance has spare.
    void Foresee(std::string_view text);
    // For the render system, once a frame has been drawn.
    void PrepareForeseen();

private:
    Font();
    GlyphImage MakeImage(char32_t character);

    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace marlune
