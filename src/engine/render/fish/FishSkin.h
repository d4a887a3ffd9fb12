// The one picture that a fish is wrapped in, so that its marks stay crisp on few triangles. It holds the fish's sheet,
// and under that small tiles: a white one, the eye, and one for each fin.
#pragma once

#include <string>

#include "engine/render/fish/FishSketch.h"

namespace marlune::FishSkin {

inline constexpr int kWhiteTile = 0;
inline constexpr int kEyeTile = 1;
inline constexpr int kFirstFinTile = 2;
inline constexpr int kMostFins = 10;

// An SVG document. The sketch must be one that FishShape accepts.
std::string Draw(const FishSketch& sketch);

Vec2 SheetUv(Vec2 point);
// `share` runs from 0 to 1 across the tile, and from its bottom to its top.
Vec2 TileUv(int tile, Vec2 share);

}  // namespace marlune::FishSkin
