/*
 * Halves a picture again and again and writes each size into its level of the bound texture.
 * UploadLevels drives this, making each level from the one before it. Halved takes a quick path
 * when both sides are even, and otherwise blends neighbouring texels by shares that HalveLine
 * works out once for the columns and once for the rows. The means are plain ones, which is why the
 * colours must already be multiplied by their alpha.
 */
#include "engine/render/Mipmaps.h"

#include <algorithm>
#include <bit>

#include "engine/render/Gl.h"

namespace marlune {
namespace {

// The two texels that one of the halved line lies between, and the second one's share, out of kWhole.
struct Blend {
    static constexpr int kWhole = 256;

    int first;
    int second;
    int share;
};

// A line of odd length does not halve evenly, and dropping its last texel would shift the picture.
std::vector<Blend> HalveLine(int length) {
    const int halved = std::max(length / 2, 1);
    std::vector<Blend> blends;
    for (int index = 0; index < halved; ++index) {
        // The middle of the new texel, measured on the old line in 256ths of a texel from the
        // middle of its first. A length of 5 gives 192 and 832: texels 0 and 1 with a share of
        // 192, then 3 and 4 with a share of 64. A length of 1 gives 0, and `second` is held at
        // texel 0.
        const int centre = (2 * index + 1) * length * (Blend::kWhole / 2) / halved - Blend::kWhole / 2;
        const int first = centre / Blend::kWhole;
        blends.push_back({first, std::min(first + 1, length - 1), centre % Blend::kWhole});
    }
    return blends;
}

Pixel Mix(Pixel first, Pixel second, int share) {
    const auto mix = [share](int from, int to) {
        // Adding half of kWhole rounds to the nearest: 10 and 20 with a share of 192 make 17.5,
        // stored as 18.
        return static_cast<std::uint8_t>((from * (Blend::kWhole - share) + to * share + Blend::kWhole / 2) /
                                         Blend::kWhole);
    };
    return {mix(first.r, second.r), mix(first.g, second.g), mix(first.b, second.b), mix(first.a, second.a)};
}

void UploadLevel(const Bitmap& bitmap, int level, glm::ivec2 origin) {
    // Overwrites part of a level that must already have storage. An origin of (64, 32) falls at
    // (16, 8) on level 2.
    glTexSubImage2D(GL_TEXTURE_2D, level, origin.x >> level, origin.y >> level, bitmap.Width(), bitmap.Height(),
                    GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
}

// The common case, and the one a portrait is drawn for, quickly.
static_assert(sizeof(Pixel) == 4, "a pixel is four bytes, one for each channel");
Bitmap HalvedEvenly(const Bitmap& bitmap) {
    Bitmap halved(bitmap.Width() / 2, bitmap.Height() / 2);
    const auto* lower = reinterpret_cast<const std::uint8_t*>(bitmap.Data());
    auto* next = reinterpret_cast<std::uint8_t*>(halved.Data());
    const int rowBytes = bitmap.Width() * 4;
    for (int row = 0; row < halved.Height(); ++row, lower += 2 * rowBytes) {
        const std::uint8_t* upper = lower + rowBytes;
        // Eight bytes are two texels side by side, which with the two above them make one. Both
        // sides must be even, or the last step would read past the row.
        for (int byte = 0; byte < rowBytes; byte += 8) {
            for (int channel = byte; channel < byte + 4; ++channel) {
                *next++ = static_cast<std::uint8_t>(
                    (lower[channel] + lower[channel + 4] + upper[channel] + upper[channel + 4] + 2) / 4);
            }
        }
    }
    return halved;
}

}  // namespace

Bitmap Halved(const Bitmap& bitmap) {
    if (bitmap.Width() % 2 == 0 && bitmap.Height() % 2 == 0) {
        return HalvedEvenly(bitmap);
    }
    const std::vector<Blend> columns = HalveLine(bitmap.Width());
    const std::vector<Blend> rows = HalveLine(bitmap.Height());
    Bitmap halved(static_cast<int>(columns.size()), static_cast<int>(rows.size()));
    Pixel* next = halved.Data();
    for (const Blend& row : rows) {
        const Pixel* lower = &bitmap.At(0, row.first);
        const Pixel* upper = &bitmap.At(0, row.second);
        for (const auto& [left, right, share] : columns) {
            *next++ = Mix(Mix(lower[left], lower[right], share), Mix(upper[left], upper[right], share), row.share);
        }
    }
    return halved;
}

int MipmapLevels(int width, int height) {
    // The bit width counts the halvings down to 1, with the first level: 256 and 300 both take 9,
    // and 1 takes 1.
    return std::bit_width(static_cast<unsigned>(std::max(width, height)));
}

void UploadLevels(const Bitmap& premultiplied, int levels, glm::ivec2 origin) {
    UploadLevel(premultiplied, 0, origin);
    Bitmap smaller;
    for (int level = 1; level < levels; ++level) {
        smaller = Halved(level == 1 ? premultiplied : smaller);
        UploadLevel(smaller, level, origin);
    }
}

}  // namespace marlune
