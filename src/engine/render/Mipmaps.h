// Fills a texture and its mipmaps. They are made here and not by the driver, since a software renderer stops for a
// tenth of a second to compile a shader whenever a new shape of texture asks it for them.
#pragma once

#include "engine/render/Bitmap.h"

namespace marlune {

// Half as wide and as high, each texel a mean of the ones it stands for. Its colours are multiplied by their alpha.
Bitmap Halved(const Bitmap& premultiplied);

// How many levels it takes to get down to one texel.
int MipmapLevels(int width, int height);

// Into the bound texture, which has this many levels, with the bitmap's bottom left corner at `origin` of the first.
// The origin, and the bitmap's size, are to halve evenly as far as the last level.
void UploadLevels(const Bitmap& premultiplied, int levels, glm::ivec2 origin = glm::ivec2(0));

}  // namespace marlune
