// The screen as the game sees it: 1080 by 1920 or 1920 by 1080, origin at the bottom left, whatever the window's size.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace marlune {

enum class Orientation { Portrait, Landscape };

class Display {
public:
    static constexpr int kShortSide = 1080;
    static constexpr int kLongSide = 1920;

    static Orientation GetOrientation();
    static void SetOrientation(Orientation orientation);
    static Event<>& Turned();
    static int Width() { return GetOrientation() == Orientation::Portrait ? kShortSide : kLongSide; }
    static int Height() { return GetOrientation() == Orientation::Portrait ? kLongSide : kShortSide; }
    static Vec2 Size() { return {Width(), Height()}; }
};

}  // namespace marlune
