// Fills a texture and its mipmaps. They are made here and not by the driver, since a software renderer stops for a
// tenth of a second to compile a shader whenever a new shape of texture asks it for them.
#pragma once

#include "engine/render/Bitmap.h"

namespace marlune {

// Half as wide and as high, each texel a mean of the ones it stands for. Its colours are multiplied by their alpha.
Bitmap Halved(const Bitmap& premultiplied);

// How many levels it takes to get down to one texel.
int MipmapLevels(int width, int height);

// Into the bound texture, which has the bitmap's size and this many levels.
void UploadLevels(const Bitmap& premultiplied, int levels);

}  // namespace marlune
