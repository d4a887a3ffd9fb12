/*
 * Rubs dirt away by clearing the alpha of mask texels under a round brush, and counts the cleared
 * texels to tell when enough is gone.
 */
#include "fishworld/tanks/friend/DirtLayer.h"

#include <span>

#include "engine/device/Display.h"
#include "engine/render/Picture.h"

namespace marlune {

void DirtLayer::MakeWhole() {
    Bitmap& texels = mask->Pixels();
    for (Pixel& texel : std::span(texels.Data(), static_cast<std::size_t>(texels.Width()) * texels.Height())) {
        texel.a = UINT8_MAX;
    }
    mask->Apply();
}

void DirtLayer::CheckPoint(Vec2 point) {
    if (!Rect{Vec2(0), Display::Size()}.Contains(point)) {
        return;
    }
    Bitmap& texels = mask->Pixels();
    // Cuts the brush's square to the picture: at x 30 the columns run from 0 up to, but not
    // including, 110.
    const glm::ivec2 first = glm::max(glm::ivec2(point) - brushSize, 0);
    const glm::ivec2 end = glm::min(glm::ivec2(point) + brushSize, {texels.Width(), texels.Height()});
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const float dx = x - point.x;
            const float dy = y - point.y;
            // The circle test comes first, so the square's corners keep their alpha. The exchange
            // returns the old alpha, so a texel that is already clear is not counted again.
            if (dx * dx + dy * dy <= brushSize * brushSize && std::exchange(texels.At(x, y).a, 0) != 0) {
                ++count;
            }
        }
    }
    mask->Apply();
}

bool DirtLayer::CheckMask() const {
    const auto total = static_cast<std::int64_t>(mask->Size().x) * static_cast<std::int64_t>(mask->Size().y);
    // Doubling the count avoids rounding: of 5 texels, 3 are enough and 2 are not.
    return count * 2 >= total;
}

}  // namespace marlune
