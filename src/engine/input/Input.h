// The pointer (mouse and touch are one) and the keys, as they are in this frame. Polling is not blocked by widgets.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace marlune {

enum class Key { A, D, S, W, Left, Right, Up, Down, Escape, Enter, Backspace, Delete };
enum class KeyAxis { Horizontal, Vertical };

class Input {
public:
    // On the virtual screen: see Display.
    static Vec2 PointerPosition();
    // How far it moved since the last frame; zero in the frame of a press.
    static Vec2 PointerDelta();
    // Pressed and released hold for one frame each, and never for the same one. Held includes the frame of the press.
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    // Notches turned in this frame; away from the player is positive.
    static float Wheel();

    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);
    // -1, 0 or 1, from the arrows or from W, A, S and D.
    static float AxisValue(KeyAxis axis);

    // Text entered in this frame, and what an input method is still composing.
    static const std::string& TypedText();
    static const std::string& ComposingText();
    // Turns the input method on, with its candidates near the given screen rectangle.
    static void StartTextEntry(Rect screenRect);
    static void StopTextEntry();
};

// Where input comes from: the window, or a script. What is fed takes effect from the next frame on.
class InputFeed {
public:
    static void MovePointer(Vec2 position);
    static void PressPointer(Vec2 position);
    static void ReleasePointer(Vec2 position);
    static void TurnWheel(float notches);
    static void SetKey(Key key, bool down);
    static void Type(const std::string& text);
    static void Compose(const std::string& text);

private:
    friend class Engine;
    static void BeginFrame();
    static void Reset();
};

}  // namespace marlune
