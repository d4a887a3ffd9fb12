/*
 * Lays out short strings and compares their lines, colours, corner, caret and final size with
 * values worked out by hand. A test builds a TextLayout from a text, a style and in some cases a
 * box, then reads the finished result, so nothing carries over from one test to the next. Where
 * line breaks or literal text matter, Lines turns the placed glyphs back into a string to compare.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "engine/render/Font.h"

namespace marlune {
namespace {

// The text as it was set, with '|' where a new line starts.
std::string Lines(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t index = 0; index < layout.Glyphs().size(); ++index) {
        // A new line is recognised by a change of pen height between neighbouring glyphs. An empty
        // line has no glyph to show it, so those are checked through LineCount instead.
        if (index > 0 && layout.Glyphs()[index].pen.y != layout.Glyphs()[index - 1].pen.y) {
            text += '|';
        }
        text += layout.Glyphs()[index].character;
    }
    return EncodeUtf8(text);
}

// A comma or closing bracket may not start a line and an opening bracket may not end one, so a
// neighbour moves down with it. A number stays whole, but a word wider than the box is split.
TEST(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    // A Chinese character is one em wide, and the box holds four.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三四|五六"},
        {"一二三四，五", "一二三|四，五"},
        {"一二三（四）", "一二三|（四）"},
        {"fish swims", "fish |swims"},
        {"一二三1000", "一二三|1000"},
        {"WWWWWWW", "WWWW|WWW"},
        {"一\r\n二", "一|二"},
        {"<color=#FF0000>一二三四</color>", "一二三四"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Lines(TextLayout(text, {.size = 10}, {40, 100})), expected);
    }
    EXPECT_EQ(TextLayout("一\n\n", {}).LineCount(), 3);
    // A box narrower than one character still takes one per line.
    EXPECT_EQ(Lines(TextLayout("一二", {.size = 10}, {1, 1})), "一|二");
    EXPECT_EQ(TextLayout("一二三四五六", {.size = 10, .wrap = false}, {40, 100}).Size(), Vec2(60, 12.5f));
}

TEST(TextLayoutTest, ColourTagsNestAndMalformedOnesStayAsText) {
    // A closing tag returns to the colour around it, so d is red again and e is grey.
    const TextLayout nested("a<color=#FF0000>b<color=blue>c</color>d</color>e", {.color = kGrey});
    std::vector<Color> colors;
    for (const PlacedGlyph& glyph : nested.Glyphs()) {
        colors.push_back(glyph.color);
    }
    EXPECT_EQ(colors, std::vector({kGrey, kRed, Color::Parse("blue").value(), kRed, kGrey}));

    for (const char* text : {"<color=nothing>a", "a</color>", "<color=#FF0000"}) {
        EXPECT_EQ(Lines(TextLayout(text, {})), text);
    }
    EXPECT_EQ(Lines(TextLayout("<color=red>a", {.richText = false})), "<color=red>a");
}

TEST(TextLayoutTest, AlignsInTheBoxAndStopsAtTabs) {
    const auto corner = [](TextAlign align) {
        return TextLayout("一二", {.size = 16, .align = align}, Vec2(100)).Corner();
    };
    // Two characters of 16 make 32 by 20, and y grows upwards. The lower left corner is thus at
    // 100 - 20 = 80 for the top, and at (68 / 2, 80 / 2) for the centre.
    EXPECT_EQ(corner(TextAlign::TopLeft), Vec2(0, 80));
    EXPECT_EQ(corner(TextAlign::Center), Vec2(34, 40));
    EXPECT_EQ(corner(TextAlign::BottomRight), Vec2(68, 0));

    const TextLayout tabbed("一\t二", {.size = 16, .align = TextAlign::Left}, Vec2(100));
    // The tab takes a place among the glyphs, so the second character has index 2.
    EXPECT_NEAR(tabbed.Glyphs()[2].pen.x, 21.6f, 0.01f);
    EXPECT_EQ(tabbed.CaretPosition(3), Vec2(tabbed.Glyphs()[2].pen.x + 16, 50));
}

TEST(TextLayoutTest, ShrinksUntilItFitsButNoFurtherThanAllowed) {
    const TextLayout fitted("一二三四五", {.size = 40, .minSize = 10}, {100, 30});
    EXPECT_LE(fitted.Size().x, 100);
    // Five characters fit on one line of 100 up to size 20, and two lines would need a size of 12
    // or less to fit 30.
    EXPECT_GT(fitted.Style().size, 18);
    EXPECT_EQ(TextLayout("一二三四五", {.size = 40, .minSize = 30}, {100, 30}).Style().size, 30);
}

TEST(TextLayoutTest, TheFontCoversTheGamesScripts) {
    // The view ends before the literal's terminating zero, which a loop over the bare array would
    // also look up.
    for (const char32_t character : std::u32string_view(U"Aé9鱼魚の한↑↓：×★❈※")) {
        EXPECT_TRUE(Font::Default().HasGlyph(character)) << static_cast<int>(character);
    }
    // The sparkle of a mail's expiry is its own character, not the reference mark drawn in its place.
    EXPECT_NE(Font::Default().Advance(U'❈'), Font::Default().Advance(U'※'));
}

}  // namespace
}  // namespace marlune
