/*
 * Measures characters and turns them into distance-field images packed on atlas textures. Image
 * looks a glyph up and, if it is new, has MakeImage render it with FreeType, convert the coverage
 * with DistanceField and upload it through GlyphAtlas. Foresee only queues characters, and
 * PrepareForeseen later works through the queue by way of Image. The glyph images refer to the
 * atlas textures, so the two must be dropped together when the graphics context has changed.
 */
#include "engine/render/Font.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/render/Gl.h"
#include "engine/render/Preparation.h"
#include "engine/render/RenderTarget.h"

namespace marlune {
namespace {

constexpr int kEmPixels = 48;
// 0.1875 * 48 = 9 pixels, added as a margin on each side of a glyph so that the field has room to
// fall to 0.
constexpr int kReachPixels = static_cast<int>(Font::kFieldReach * kEmPixels);
constexpr int kPageSize = 2048;
// Stands for an unreachable squared distance. It is finite because SpreadAlongLine subtracts such
// values from each other, and infinity minus infinity is not a number.
constexpr float kFar = 1e9f;
// From here on, punctuation included, the CJK face's full-width forms suit Chinese text better.
constexpr char32_t kFirstWideCharacter = 0x2000;

struct FaceFile {
    const char* name;
    int index;
    const char* package;
    float extraWeight;  // in pixels of the glyph image
};

// The rounded face is the lighter of the two, so it is thickened to match.
constexpr FaceFile kLatinFile{"Quicksand-Bold.ttf", 0, "fonts-quicksand", 0.6f};
// A .ttc file holds several faces, and the index picks one of them.
constexpr FaceFile kCjkFile{"NotoSansCJK-Bold.ttc", 2, "fonts-noto-cjk", 0};
// For the few symbols that neither has, such as the sparkle that marks a mail's expiry.
constexpr FaceFile kSymbolFile{"DejaVuSans-Bold.ttf", 0, "fonts-dejavu-core", 0};

// Searches both folders with all their subfolders. A folder that cannot be opened yields no
// entries, and a matching file that FreeType cannot open is passed over. The face belongs to the
// library and is freed with it.
FT_Face OpenFace(FT_Library library, const FaceFile& file) {
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            FT_Face face = nullptr;
            if (entry.path().filename() == file.name &&
                FT_New_Face(library, entry.path().c_str(), file.index, &face) == 0) {
                FT_Set_Pixel_Sizes(face, 0, kEmPixels);
                return face;
            }
        }
    }
    throw std::runtime_error(fmt::format("The font {} is missing: install {}.", file.name, file.package));
}

// Replaces each of `count` squared distances by the least one reachable along the line (the lower envelope of the
// parabolas rooted at each cell).
void SpreadAlongLine(float* cells, int count, int stride) {
    // Scratch space kept between calls to save an allocation for each line, so two threads must
    // not run this at once.
    static std::vector<float> heights;
    static std::vector<float> crossings;
    static std::vector<int> roots;
    heights.resize(count);
    crossings.resize(count + 1);
    roots.resize(count);
    float* height = heights.data();
    float* crossing = crossings.data();
    int* root = roots.data();

    int top = -1;
    for (int cell = 0; cell < count; ++cell) {
        // Copied because the second loop overwrites cells while it still needs the old values.
        height[cell] = cells[cell * stride];
        float meets = -kFar;
        for (; top >= 0; --top) {
            const int other = root[top];
            // Where the two parabolas cross: with equal heights at cells 0 and 4 this is 16 / 8 =
            // 2, halfway between.
            meets = (height[cell] - height[other] + cell * cell - other * other) / (2 * (cell - other));
            // If the new parabola is already lower where the old one would begin, the old one is
            // lowest nowhere and is dropped; otherwise it keeps the stretch up to the crossing.
            if (meets > crossing[top]) {
                break;
            }
        }
        root[++top] = cell;
        crossing[top] = top == 0 ? -kFar : meets;
        // Closes the last stretch, so that the search below stops there and does not run past the
        // roots.
        crossing[top + 1] = kFar;
    }
    // The crossings rise from left to right, so `nearest` only moves forward and the whole line
    // takes linear time.
    for (int cell = 0, nearest = 0; cell < count; ++cell) {
        while (crossing[nearest + 1] < cell) {
            ++nearest;
        }
        const int gap = cell - root[nearest];
        cells[cell * stride] = height[root[nearest]] + gap * gap;
    }
}

// Squared distances along the two axes add up, so one pass down the columns and one along the rows
// give the true distance. Ink 4 rows and 3 columns away gives 16, then 16 + 9 = 25, a distance of
// 5.
void Spread(std::vector<float>& grid, int width, int height) {
    for (int x = 0; x < width; ++x) {
        SpreadAlongLine(&grid[x], height, width);
    }
    for (int y = 0; y < height; ++y) {
        SpreadAlongLine(&grid[y * width], width, 1);
    }
}

// The signed distance to the glyph's edge, bottom row first. Partly covered pixels place the edge within themselves.
std::vector<std::uint8_t> DistanceField(const FT_Bitmap& coverage, int width, int height, float extraWeight) {
    // Both grids start as if there were no ink at all: ink is out of reach, and each cell is
    // paper.
    std::vector<float> toInk(width * height, kFar);
    std::vector<float> toPaper(width * height, 0);
    for (unsigned row = 0; row < coverage.rows; ++row) {
        for (unsigned column = 0; column < coverage.width; ++column) {
            const float ink = coverage.buffer[row * coverage.pitch + column] / 255.0f;
            if (ink > 0) {
                // FreeType's first row is the top one here, so rows are flipped as they are
                // shifted in by the margin.
                const int cell = (height - 1 - kReachPixels - row) * width + kReachPixels + column;
                // Half coverage counts as the edge. A pixel with ink 0.75 lies 0.25 inside it, and
                // one with 0.25 lies 0.25 outside.
                const float squared = (ink - 0.5f) * (ink - 0.5f);
                toInk[cell] = ink < 0.5f ? squared : 0;
                toPaper[cell] = ink == 1 ? kFar : (ink > 0.5f ? squared : 0);
            }
        }
    }
    Spread(toInk, width, height);
    Spread(toPaper, width, height);
    std::vector<std::uint8_t> field(toInk.size());
    for (std::size_t cell = 0; cell < field.size(); ++cell) {
        const float depth = std::sqrt(toPaper[cell]) - std::sqrt(toInk[cell]) + extraWeight;
        // Depth is positive inside the glyph. With a reach of 9 pixels, a depth of -9 gives 0, the
        // edge gives 128, and 9 or more gives 255.
        field[cell] = static_cast<std::uint8_t>(std::clamp(0.5f + depth / (2 * kReachPixels), 0.0f, 1.0f) * 255 + 0.5f);
    }
    return field;
}

// Glyph images, packed in rows on as many textures as it takes.
class GlyphAtlas {
public:
    // A page reads as empty once its context has closed. The first page answers for the rest,
    // since Image replaces the whole atlas before adding to it in a new context. An atlas without
    // pages is not stale.
    bool IsStale() const { return !m_Pages.empty() && !m_Pages.front(); }

    void Add(const std::vector<std::uint8_t>& field, int width, int height, GlyphImage& image) {
        // The row is ended before the page is checked, because starting a new row raises m_Y and
        // may be what overflows the page.
        if (m_X + width > kPageSize) {
            m_X = 0;
            m_Y += m_RowHeight;
            m_RowHeight = 0;
        }
        if (m_Pages.empty() || m_Y + height > kPageSize) {
            m_Pages.push_back(MakeTexture(kPageSize, kPageSize, GL_R8, GL_LINEAR));
            m_X = 0;
            m_Y = 0;
            m_RowHeight = 0;
        }
        image.texture = m_Pages.back().Id();
        // Half a texel in, so that filtering never reads a neighbour.
        image.uvMin = (Vec2(m_X, m_Y) + 0.5f) / float{kPageSize};
        image.uvMax = (Vec2(m_X + width, m_Y + height) - 0.5f) / float{kPageSize};
        glBindTexture(GL_TEXTURE_2D, image.texture);
        // The field's rows are packed without padding. OpenGL expects rows to start at multiples
        // of 4 bytes by default, which would skew widths that are not.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, m_X, m_Y, width, height, GL_RED, GL_UNSIGNED_BYTE, field.data());
        m_X += width;
        // The next row has to clear the tallest glyph in this one.
        m_RowHeight = std::max(m_RowHeight, height);
    }

private:
    std::vector<GpuObject> m_Pages;
    int m_X = 0;
    int m_Y = 0;
    int m_RowHeight = 0;
};

}  // namespace

struct Font::State {
    // Closing the library also frees the faces opened from it.
    ~State() { FT_Done_FreeType(library); }

    // A character that no face has is looked for in the CJK face, which draws nothing for it.
    FT_Face FaceFor(char32_t character) const {
        if (character < kFirstWideCharacter && FT_Get_Char_Index(latin, character) != 0) {
            return latin;
        }
        // The CJK face is asked before the symbol face, so a character that both have comes from
        // the CJK one.
        return FT_Get_Char_Index(cjk, character) == 0 && FT_Get_Char_Index(symbols, character) != 0 ? symbols : cjk;
    }

    const FaceFile& FileOf(FT_Face face) const {
        return face == latin ? kLatinFile : face == symbols ? kSymbolFile : kCjkFile;
    }

    FT_Library library = nullptr;
    FT_Face latin = nullptr;
    FT_Face cjk = nullptr;
    FT_Face symbols = nullptr;
    // Advances do not depend on the graphics context, so they outlive the images when that is
    // replaced.
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, GlyphImage> images;
    GlyphAtlas atlas;
    std::vector<char32_t> foreseen;
};

Font& Font::Default() {
    // Built on the first call. If the constructor throws, the next call tries again.
    static Font font;
    return font;
}

float Font::FieldPerUv() {
    // The field runs from 0 to 1 over twice the reach, 18 pixels, while one unit of uv spans 2048:
    // about 113.8.
    return kPageSize / (2.0f * kReachPixels);
}

Font::Font() : m_State(std::make_unique<State>()) {
    if (FT_Init_FreeType(&m_State->library) != 0) {
        throw std::runtime_error("FreeType could not be started.");
    }
    m_State->latin = OpenFace(m_State->library, kLatinFile);
    m_State->cjk = OpenFace(m_State->library, kCjkFile);
    m_State->symbols = OpenFace(m_State->library, kSymbolFile);
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const {
    return FT_Get_Char_Index(m_State->FaceFor(character), character) != 0;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = m_State->advances.try_emplace(character);
    if (isNew) {
        const FT_Face face = m_State->FaceFor(character);
        FT_Fixed units = 0;
        // Unscaled advances come in font units, so dividing by the units per em gives ems at any
        // size: 500 of 1000 units is 0.5.
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

const GlyphImage& Font::Image(char32_t character) {
    // After a context change the stored texture ids mean nothing, so the images go along with the
    // pages and are made again on demand.
    if (m_State->atlas.IsStale()) {
        m_State->atlas = {};
        m_State->images.clear();
    }
    static const GlyphImage blank;
    auto found = m_State->images.find(character);
    if (found == m_State->images.end()) {
        // When the attempt does not make the glyph, nothing is stored: the caller gets the blank,
        // and a later call tries again. A returned reference survives later insertions, but not
        // the clearing above.
        Preparation::Attempt([&] { found = m_State->images.emplace(character, MakeImage(character)).first; });
    }
    return found == m_State->images.end() ? blank : found->second;
}

void Font::Foresee(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        if (!m_State->images.contains(character) &&
            std::ranges::find(m_State->foreseen, character) == m_State->foreseen.end()) {
            m_State->foreseen.push_back(character);
        }
    }
}

void Font::PrepareForeseen() {
    std::vector<char32_t>& foreseen = m_State->foreseen;
    while (!foreseen.empty() && Preparation::HasSpareTime()) {
        Image(foreseen.back());
        // Still not made, so the character stays in the queue for a later call.
        if (!m_State->images.contains(foreseen.back())) {
            return;
        }
        foreseen.pop_back();
    }
}

GlyphImage Font::MakeImage(char32_t character) {
    GlyphImage image;
    const FT_Face face = m_State->FaceFor(character);
    // Hinting would bend the outline to fit this one pixel size, but the image serves all sizes. A
    // character without ink returns with texture 0 and is stored like any other, so it is not
    // rendered again.
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || face->glyph->bitmap.width == 0) {
        return image;
    }
    const FT_GlyphSlot glyph = face->glyph;
    const int width = static_cast<int>(glyph->bitmap.width) + 2 * kReachPixels;
    const int height = static_cast<int>(glyph->bitmap.rows) + 2 * kReachPixels;
    const float extraWeight = m_State->FileOf(face).extraWeight;
    m_State->atlas.Add(DistanceField(glyph->bitmap, width, height, extraWeight), width, height, image);
    // The bottom left corner of the padded image, seen from the pen with y upwards. A glyph 34
    // rows high that stands on the baseline has height 52 and starts at 34 + 9 - 52 = -9.
    const Vec2 corner(glyph->bitmap_left - kReachPixels, glyph->bitmap_top + kReachPixels - height);
    // Trims the same half pixel that the atlas takes off the uv range, so the image keeps its
    // scale.
    image.min = (corner + 0.5f) / float{kEmPixels};
    image.max = (corner + Vec2(width, height) - 0.5f) / float{kEmPixels};
    return image;
}

}  // namespace marlune
