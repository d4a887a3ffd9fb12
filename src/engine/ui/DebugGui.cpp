/*
 * Keeps one list of boxes for the frame: each widget call adds a box, controls answer at once from
 * the pointer's state, and Draw paints the list in the order of the calls. BeginFrame must come
 * before them, as it empties the list and notes where a press began.
 */
#include "engine/ui/DebugGui.h"

#include <algorithm>

#include "engine/device/Display.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"

namespace marlune {
namespace {

constexpr Color kBackground{0, 0, 0, 0.7f};
constexpr float kWheelStep = 120;

struct Box {
    Rect area;
    std::string text;
    TextStyle style;
    Color background = kClear;
    std::optional<float> scroll;
};

std::vector<Box> boxes;
// Kept until the next press, so a drag that began in a scroll area goes on after the pointer
// leaves it.
Vec2 pressPosition{-1};

}  // namespace

Rect DebugGui::FromTop(float left, float top, float width, float height) {
    // The y axis points up: on a screen 1000 high, a top of 10 and a height of 50 give y from 940
    // to 990.
    return {{left, Display::Size().y - top - height}, {left + width, Display::Size().y - top}};
}

void DebugGui::Label(Rect area, const std::string& text, float size, Color color) {
    boxes.push_back({area, text, {.size = size, .color = color, .align = TextAlign::TopLeft}});
}

bool DebugGui::Button(Rect area, const std::string& text) {
    boxes.push_back({area, text, {.size = kTextSize}, kBackground});
    return Input::PointerReleased() && area.Contains(pressPosition) && area.Contains(Input::PointerPosition());
}

Vec2 DebugGui::ScrollText(Rect area, const std::string& text, Vec2 scroll, float size) {
    if (Input::PointerHeld() && area.Contains(pressPosition)) {
        scroll.y += Input::PointerDelta().y;
    }
    if (area.Contains(Input::PointerPosition())) {
        scroll.y -= Input::Wheel() * kWheelStep;
    }
    scroll.y = std::max(scroll.y, 0.0f);
    boxes.push_back(
        {area, text, {.size = size, .align = TextAlign::TopLeft, .richText = false}, kBackground, scroll.y});
    return scroll;
}

void DebugGui::BeginFrame() {
    boxes.clear();
    if (Input::PointerPressed()) {
        pressPosition = Input::PointerPosition();
    }
}

void DebugGui::Draw(Painter& painter) {
    for (const Box& box : boxes) {
        painter.DrawRect(nullptr, box.area, box.background);
        // Holds a value even at a scroll of 0, so scrolled text is clipped to its area from the
        // start.
        if (box.scroll) {
            painter.BeginMask();
            painter.DrawRect(nullptr, box.area, kWhite);
            painter.EndMask();
        }
        painter.DrawText(TextLayout(box.text, box.style, box.area.Size()),
                         box.area.min + Vec2(0, box.scroll.value_or(0)));
        if (box.scroll) {
            painter.PopMask();
        }
    }
}

}  // namespace marlune
