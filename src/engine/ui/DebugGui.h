// Plain widgets for developers' screens, asked for anew in each OnDebugGui and drawn over everything. Areas are on the
// virtual screen.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace marlune {

class Painter;

class DebugGui {
public:
    static constexpr float kTextSize = 36;

    // An area given by its distance from the screen's left and top edges.
    static Rect FromTop(float left, float top, float width, float height);

    static void Label(Rect area, const std::string& text, float size = kTextSize, Color color = kWhite);
    // True in the frame in which it is clicked.
    static bool Button(Rect area, const std::string& text);
    // A long text that can be dragged and wheeled. Gives the new scroll position, in pixels from the top.
    static Vec2 ScrollText(Rect area, const std::string& text, Vec2 scroll, float size = kTextSize);

    // For the engine.
    static void BeginFrame();
    static void Draw(Painter& painter);
};

}  // namespace marlune
