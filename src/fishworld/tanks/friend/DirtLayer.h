// The dirt on a tank's glass: a picture with one texel for each screen pixel, which a round brush rubs away.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Math.h"

namespace marlune {

class Picture;

class DirtLayer {
public:
    static constexpr int brushSize = 80;

    DirtLayer() = default;
    explicit DirtLayer(std::shared_ptr<Picture> picture) : mask(std::move(picture)) {}

    // Puts the dirt back, but goes on counting what was rubbed off.
    void MakeWhole();
    void ResetCount() { count = 0; }
    // Rubs at a screen point. One outside the screen rubs nothing.
    void CheckPoint(Vec2 point);
    // Whether at least half is gone.
    bool CheckMask() const;

private:
    std::shared_ptr<Picture> mask;
    std::int64_t count = 0;
};

}  // namespace marlune
