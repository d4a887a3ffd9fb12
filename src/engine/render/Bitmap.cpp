/*
 * Keeps a picture as rows of pixels from the bottom up, while SDL surfaces run from the top down,
 * so copies to and from a surface go row by row through RowFromBottom. Drawings come in from SVG
 * text, are premultiplied or laid over one another in memory, and leave as PNG files. A drawing
 * that cannot be read or a file that cannot be written throws std::runtime_error.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace marlune {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL counts rows from the top.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::FromSvg(const std::string& document, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(source, width, height), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface) {
        throw std::runtime_error(IMG_GetError());
    }
    // The rasteriser keeps the drawing's proportions, so it can come out a pixel short of what was asked for.
    Bitmap bitmap(width, height);
    const int copied = std::min(width, surface->w);
    for (int y = 0; y < height; ++y) {
        // Tops are lined up and the bottom row is repeated: for 64 rows from a surface of 63, y =
        // 0 and y = 1 both take row 0, and y = 63 takes row 62.
        const int sourceRow = std::clamp(y + surface->h - height, 0, surface->h - 1);
        Pixel* row = &bitmap.At(0, y);
        std::memcpy(row, RowFromBottom(*surface, sourceRow), copied * sizeof(Pixel));
        // The last pixel copied fills what is left of the row on the right.
        std::fill(row + copied, row + width, row[copied - 1]);
    }
    return bitmap;
}

bool Bitmap::IsOpaque() const {
    return std::all_of(m_Pixels.begin(), m_Pixels.end(), [](Pixel pixel) { return pixel.a == UINT8_MAX; });
}

// Red, green and blue are all scaled by alpha in the same way, so it makes no difference that SDL
// takes red for blue.
Bitmap Bitmap::Premultiplied() const {
    Bitmap result(m_Width, m_Height);
    const int pitch = m_Width * static_cast<int>(sizeof(Pixel));
    // SDL offers this for one channel order only, which has alpha in the same byte as ours.
    SDL_PremultiplyAlpha(m_Width, m_Height, SDL_PIXELFORMAT_ARGB8888, Data(), pitch, SDL_PIXELFORMAT_ARGB8888,
                         result.Data(), pitch);
    return result;
}

void Bitmap::LayOver(const Bitmap& cover) {
    if (cover.m_Width != m_Width || cover.m_Height != m_Height) {
        throw std::invalid_argument("only a bitmap of the same size can be laid over another");
    }
    for (std::size_t index = 0; index < m_Pixels.size(); ++index) {
        Pixel& under = m_Pixels[index];
        const Pixel over = cover.m_Pixels[index];
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
            // This sum suits premultiplied colours, where the cover already carries its alpha: 100
            // with alpha 128 over 200 gives 100 + 200 * 127 / 255 = 199. The cap keeps a channel
            // that exceeds its alpha within a byte.
            under.*channel =
                std::min<int>(UINT8_MAX, over.*channel + under.*channel * (UINT8_MAX - over.a) / UINT8_MAX);
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, m_Width, m_Height, 32, SDL_PIXELFORMAT_XBGR8888),
                          SDL_FreeSurface);
    if (surface) {
        for (int y = 0; y < m_Height; ++y) {
            std::memcpy(RowFromBottom(*surface, y), &At(0, y), m_Width * sizeof(Pixel));
        }
    }
    // RGB24 has no alpha, so the PNG holds the colours as they are stored, with transparency
    // dropped.
    const Surface colours(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    if (!colours || IMG_SavePNG(colours.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), IMG_GetError()));
    }
}

std::size_t Bitmap::Index(int x, int y) const {
    if (!Contains(x, y)) {
        throw std::out_of_range(fmt::format("pixel ({}, {}) is outside a {}x{} picture", x, y, m_Width, m_Height));
    }
    // In a picture 4 pixels wide, (2, 1) is index 6.
    return static_cast<std::size_t>(y) * m_Width + x;
}

}  // namespace marlune
