/*
 * Turns UTF-8 text into coloured glyphs with positions in a box. ReadGlyphs strips the tags and
 * finds advances, BreakIntoLines cuts the glyphs into index ranges, and the constructor shrinks
 * the size until they fit and then places each glyph. Widths stay in ems until placing, so a new
 * size needs new line breaks but no second reading of the text. Breaking and placing both move the
 * pen with PenAfter, which keeps tabs equal in the two.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/base/Strings.h"
#include "engine/reflect/FieldList.h"
#include "engine/render/Font.h"

namespace marlune {
namespace {

constexpr float kTabStop = 1.35f;       // ems, about five spaces
constexpr float kMiddleOfLine = 0.37f;  // ems above the baseline: the centre of a CJK character and of a digit
constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 0.001f;  // so that text fits a box of its own preferred size
constexpr char32_t kFirstCjkCharacter = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）》」』】”’…～％,.!?:;)]%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘([";
constexpr std::u32string_view kOpenTag = U"<color=";
constexpr std::u32string_view kCloseTag = U"</color>";

// A range of glyph indices; `end` is one past the last glyph and may be the index of a line break.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  // ems, without trailing spaces
};

bool IsSpace(char32_t character) {
    return character == ' ' || character == '\t';
}

// Refusing a break before a space keeps spaces at the end of the line they follow: "a b" can break
// before the b, not after the a. The two lists win over the CJK rule, so a full-width comma stays
// with the character before it.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || kNeverStartsLine.find(after) != kNeverStartsLine.npos ||
        kNeverEndsLine.find(before) != kNeverEndsLine.npos) {
        return false;
    }
    return IsSpace(before) || before >= kFirstCjkCharacter || after >= kFirstCjkCharacter;
}

// The colour of a well-formed opening tag at the start of `text`.
std::optional<Color> ReadOpenTag(std::u32string_view text) {
    const std::size_t end = text.starts_with(kOpenTag) ? text.find('>') : text.npos;
    if (end == text.npos) {
        return std::nullopt;
    }
    std::string value = EncodeUtf8(text.substr(kOpenTag.size(), end - kOpenTag.size()));
    // Quotes are optional: <color="red"> reads like <color=red>.
    std::erase(value, '"');
    return Color::Parse(value);
}

// Glyphs with their colours and their advances in ems, not yet placed.
std::vector<PlacedGlyph> ReadGlyphs(std::string_view text, const TextStyle& style) {
    const std::u32string characters = DecodeUtf8(text);
    // A stack for nested tags. The style's own colour at the bottom is never popped, so back() is
    // valid, and a closing tag with nothing open is kept as text.
    std::vector<Color> colors{style.color};
    std::vector<PlacedGlyph> glyphs;
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (std::optional<Color> color = style.richText ? ReadOpenTag(rest) : std::nullopt) {
            // Fading the whole text fades tagged parts too: 0.5 in the tag and 0.5 in the style
            // give 0.25.
            color->a *= style.color.a;
            colors.push_back(*color);
            rest.remove_prefix(rest.find('>') + 1);
        } else if (colors.size() > 1 && rest.starts_with(kCloseTag)) {
            colors.pop_back();
            rest.remove_prefix(kCloseTag.size());
        } else {
            const char32_t character = rest.front();
            rest.remove_prefix(1);
            // Other control characters are dropped, so "\r\n" is one line break. A tab gets no
            // advance yet, as its width depends on where the pen is.
            if (character >= ' ') {
                glyphs.push_back({character, {}, Font::Default().Advance(character), colors.back()});
            } else if (character == '\n' || character == '\t') {
                glyphs.push_back({character, {}, 0, colors.back()});
            }
        }
    }
    return glyphs;
}

float PenAfter(const PlacedGlyph& glyph, float pen) {
    // A tab goes to the next multiple of 1.35 ems: from 2 to 2.7. The slack makes a pen that
    // rounding left just short of a stop count as being on it.
    return glyph.character == '\t' ? (std::floor(pen / kTabStop + kSlack) + 1) * kTabStop : pen + glyph.advance;
}

// The longest line from `begin` that is at most `limit` ems wide. A word too long for any line is cut.
Line TakeLine(const std::vector<PlacedGlyph>& glyphs, std::size_t begin, float limit) {
    Line line{begin, begin, 0};
    Line atLastBreak = line;
    float pen = 0;
    for (; line.end < glyphs.size() && glyphs[line.end].character != '\n'; ++line.end) {
        const PlacedGlyph& glyph = glyphs[line.end];
        if (line.end > begin && CanBreakBetween(glyphs[line.end - 1].character, glyph.character)) {
            // Remembers the line as it would be if it ended before this glyph, with the width that
            // it had by then.
            atLastBreak = line;
        }
        pen = PenAfter(glyph, pen);
        // Spaces move the pen but never overflow or widen the line, so trailing ones hang past the
        // limit.
        if (IsSpace(glyph.character)) {
            continue;
        }
        // If the d of "ab cd" does not fit, the line falls back to "ab " and the next starts at c.
        // The first glyph is taken even when too wide, so that every line makes progress and the
        // loop in BreakIntoLines ends.
        if (pen > limit + kSlack && line.end > begin) {
            return atLastBreak.end > begin ? atLastBreak : line;
        }
        line.width = pen;
    }
    return line;
}

std::vector<Line> BreakIntoLines(const std::vector<PlacedGlyph>& glyphs, const TextStyle& style, float boxWidth) {
    const float limit = style.wrap && boxWidth > 0 ? boxWidth / style.size : INFINITY;
    // Empty text still gives one empty line, which Measure and back() rely on.
    std::vector<Line> lines{TakeLine(glyphs, 0, limit)};
    while (lines.back().end < glyphs.size()) {
        const std::size_t end = lines.back().end;
        // Steps over a line break, which belongs to neither line. One at the very end of the text
        // adds an empty last line.
        lines.push_back(TakeLine(glyphs, glyphs[end].character == '\n' ? end + 1 : end, limit));
    }
    return lines;
}

Vec2 Measure(const std::vector<Line>& lines, const TextStyle& style) {
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    // Spacing counts only between lines: three lines at a spacing of 1.2 are 1.25 * (1 + 2 * 1.2)
    // = 4.25 ems high.
    const float height = TextLayout::kLineHeight * (1 + (lines.size() - 1) * style.lineSpacing);
    return Vec2(widest, height) * style.size;
}

bool Overflows(Vec2 size, Vec2 box) {
    // A side of 0 sets no limit.
    return (box.x > 0 && size.x > box.x * (1 + kSlack)) || (box.y > 0 && size.y > box.y * (1 + kSlack));
}

// How much of the spare room goes to the left of the text and below it.
Vec2 AlignShares(TextAlign align) {
    // Relies on TextAlign listing three rows from the top, each from left to right. Left is 3,
    // which gives 0 across and 0.5 up; BottomRight is 8, which gives 1 and 0.
    const int index = static_cast<int>(align);
    return {0.5f * (index % 3), 1 - 0.5f * (index / 3)};
}

}  // namespace

void TextStyle::ListFields(FieldList& fields) {
    fields.Add("size", size);
    fields.Add("color", color);
    fields.Add("align", align);
    fields.Add("wrap", wrap);
    fields.Add("richText", richText);
    fields.Add("lineSpacing", lineSpacing);
    fields.Add("minSize", minSize);
    fields.Add("outlineWidth", outlineWidth);
    fields.Add("outlineColor", outlineColor);
    fields.Add("shadowDrop", shadowDrop);
    fields.Add("shade", shade);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : m_Style(style) {
    const std::vector<PlacedGlyph> glyphs = ReadGlyphs(text, style);
    std::vector<Line> lines = BreakIntoLines(glyphs, m_Style, box.x);
    // From 36 with a minimum of 30 the sizes are 34.2, 32.49, 30.87 and 30. It stops at the
    // minimum even if the text still overflows. Lines are broken afresh because a smaller size
    // fits more ems across.
    while (style.minSize > 0 && m_Style.size > style.minSize && Overflows(Measure(lines, m_Style), box)) {
        m_Style.size = std::max(style.minSize, m_Style.size * kShrinkStep);
        lines = BreakIntoLines(glyphs, m_Style, box.x);
    }
    const float em = m_Style.size;
    const Vec2 shares = AlignShares(style.align);
    m_LineCount = static_cast<int>(lines.size());
    m_Size = Measure(lines, m_Style);
    // Negative where the text is larger than the box, so centred text sticks out equally on both
    // sides.
    m_Corner = (box - m_Size) * shares;

    // The first line's middle is half a line below the top, and the baseline a further 0.37 em
    // down, so that characters look centred in their line.
    float baseline = m_Corner.y + m_Size.y - (kLineHeight / 2 + kMiddleOfLine) * em;
    for (const Line& line : lines) {
        const float left = (box.x - line.width * em) * shares.x;
        float pen = 0;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const PlacedGlyph& glyph = glyphs[index];
            const float next = PenAfter(glyph, pen);
            // The advance is measured from the pen, which gives a tab its real width.
            m_Glyphs.push_back({glyph.character, {left + pen * em, baseline}, (next - pen) * em, glyph.color});
            pen = next;
        }
        // Overwritten by each line, so it ends up behind the last one, even if that line is empty.
        m_End = {left + pen * em, baseline};
        baseline -= kLineHeight * style.lineSpacing * em;
    }
}

Vec2 TextLayout::CaretPosition(std::size_t index) const {
    return (index < m_Glyphs.size() ? m_Glyphs[index].pen : m_End) + Vec2(0, kMiddleOfLine * m_Style.size);
}

const TextLayout& CachedTextLayout::Get(const std::string& text, const TextStyle& style, Vec2 box) {
    // A line count of 0 means that nothing has been laid out yet, since any layout has a line. The
    // reference returned is to the one stored layout, which a call with other arguments replaces.
    if (m_Layout.LineCount() == 0 || text != m_Text || style != m_Style || box != m_Box) {
        m_Layout = TextLayout(text, style, box);
        m_Text = text;
        m_Style = style;
        m_Box = box;
    }
    return m_Layout;
}

}  // namespace marlune
