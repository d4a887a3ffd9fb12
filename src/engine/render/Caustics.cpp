/*
 * Draws two layers of cell noise once, then blends them at a sliding offset into one small
 * repeating texture whenever the clock has moved. AdvanceCaustics is meant to run before a frame's
 * drawing and refreshes the tile if it was asked for since the last advance; CausticTexture
 * creates or catches up the tile on demand and marks it as used. Both share one static tile.
 */
#include "engine/render/Caustics.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Time.h"
#include "engine/render/Gl.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/Noise.h"
#include "engine/render/RenderTarget.h"

namespace marlune {
namespace {

constexpr int kSize = 128;
constexpr int kFineCells = 4;
constexpr int kCoarseCells = 3;
// Tiles each second, of the coarse layer over the fine one.
constexpr double kSlideRate = 0.055;

// Bright where cells meet.
std::vector<float> DrawLayer(int cells) {
    std::vector<float> texels;
    for (int index = 0; index < kSize * kSize; ++index) {
        const Vec2 uv = Vec2(index % kSize, index / kSize) / float{kSize};
        // Whole-number factors on uv bring the sines back to the same value one tile further on,
        // so the waver leaves no seam.
        const Vec2 waver = 0.11f * glm::sin(Vec2(uv.y * 3 + uv.x, uv.x * 3 - uv.y * 2) * 2.0f * kPi);
        const Vec2 nearest = CellDistances(Vec3(uv * static_cast<float>(cells) + waver, 0), cells, cells);
        // The ratio nears 1 where the two distances are almost equal. The power thins the lines:
        // 0.9 becomes 0.59, but 0.5 only 0.03.
        texels.push_back(std::pow(nearest.x / nearest.y, 5.0f));
    }
    return texels;
}

Bitmap LayTogether(double seconds) {
    static const std::vector<float> fine = DrawLayer(kFineCells);
    static const std::vector<float> coarse = DrawLayer(kCoarseCells);
    // The wrap is done in double, so a long running time doesn't make the slide jerky. At 10
    // seconds it is 0.55 * 128 = 70.4: 70 whole rows, and 0.4 of the way to the next.
    const auto slide = static_cast<float>(std::fmod(seconds * kSlideRate, 1.0) * kSize);
    const int wholeRows = static_cast<int>(slide);
    const float between = slide - static_cast<float>(wholeRows);
    Bitmap tile(kSize, kSize);
    // Row by row, as this runs every frame.
    for (int row = 0; row < kSize; ++row) {
        // The remainder is taken first and then turned into a texel index: row 100 slid by 70
        // reads row 42, which starts at 42 * 128.
        const float* below = &coarse[(row + wholeRows) % kSize * kSize];
        const float* above = &coarse[(row + wholeRows + 1) % kSize * kSize];
        const float* fineRow = &fine[row * kSize];
        Pixel* texels = &tile.At(0, row);
        for (int column = 0; column < kSize; ++column) {
            const float first = fineRow[column];
            const float second = glm::mix(below[column], above[column], between);
            // Only red carries the light. Two full layers add up to 0.3 + 0.2 + 1 = 1.5, which is
            // kCausticPeak and so fills the byte.
            texels[column].r = Pixel::Byte((0.3f * first + 0.2f * second + first * second) / kCausticPeak);
        }
    }
    return tile;
}

struct Tile {
    GpuObject texture;
    double shownTime = 0;
    bool isInUse = false;
};

Tile& TheTile() {
    static Tile tile;
    return tile;
}

void ShowNow(Tile& tile) {
    tile.shownTime = Time::Now();
    glBindTexture(GL_TEXTURE_2D, tile.texture.Id());
    UploadLevels(LayTogether(tile.shownTime), MipmapLevels(kSize, kSize));
}

}  // namespace

unsigned CausticTexture() {
    Tile& tile = TheTile();
    if (!tile.texture) {
        // Reached on first use and again after the graphics context was closed, as the texture
        // then reads as empty. The wrap settings below apply to whichever texture is bound, so the
        // new one must still be bound.
        tile.texture = MakeTexture(kSize, kSize, GL_RGBA8, GL_LINEAR, MipmapLevels(kSize, kSize));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        ShowNow(tile);
    } else if (tile.shownTime != Time::Now()) {
        ShowNow(tile);
    }
    tile.isInUse = true;
    return tile.texture.Id();
}

void AdvanceCaustics() {
    Tile& tile = TheTile();
    // Clearing the mark here means a tile that nobody asks for stops being redrawn after one more
    // advance.
    if (tile.texture && std::exchange(tile.isInUse, false) && tile.shownTime != Time::Now()) {
        ShowNow(tile);
    }
}

}  // namespace marlune
