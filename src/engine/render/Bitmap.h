// Pixels in main memory: what a picture is rasterised into and what a screenshot is read into.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace marlune {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr std::uint8_t Byte(float share) {
        return share > 0 ? (share < 1 ? static_cast<std::uint8_t>(share * UINT8_MAX + 0.5f) : UINT8_MAX) : 0;
    }
    static constexpr Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

    bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Stretches an SVG document over width x height pixels. Throws when it cannot be read.
    static Bitmap FromSvg(const std::string& document, int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool IsEmpty() const { return m_Pixels.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }

    // Row 0 is the bottom one, as on the screen. Throws outside the bitmap.
    Pixel& At(int x, int y) { return m_Pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return m_Pixels[Index(x, y)]; }
    Pixel* Data() { return m_Pixels.data(); }
    const Pixel* Data() const { return m_Pixels.data(); }

    bool IsOpaque() const;
    // A copy with each colour multiplied by its alpha, which is how textures are kept.
    Bitmap Premultiplied() const;
    // Puts `cover` in front. Both have their colours multiplied by their alpha. Throws when the sizes differ.
    void LayOver(const Bitmap& cover);
    // Writes the colours without their alpha. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    std::size_t Index(int x, int y) const;

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

}  // namespace marlune
