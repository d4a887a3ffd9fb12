/*
 * Collects what the window or a script feeds and shows it to the game one frame at a time. The
 * feeding calls write to `fed`, BeginFrame moves that into `frame`, and the pointer, wheel,
 * pressed-key and typed-text getters read only `frame`, so they stay the same until the next
 * BeginFrame. Held keys and composing text bypass this and change as soon as they are fed.
 */
#include "engine/input/Input.h"

#include <deque>
#include <set>
#include <utility>

#include "engine/input/TextEntry.h"

namespace marlune {
namespace {

struct ButtonChange {
    bool down = false;
    Vec2 position{0};
};

// What has been fed and not yet shown to a frame.
struct Fed {
    Vec2 position{0};
    std::deque<ButtonChange> changes;
    float wheel = 0;
    std::set<Key> keysPressed;
    std::string typed;
};

struct Frame {
    Vec2 position{0};
    Vec2 delta{0};
    bool pressed = false;
    bool held = false;
    bool released = false;
    float wheel = 0;
    std::set<Key> keysPressed;
    std::string typed;
};

Fed fed;
Frame frame;
std::set<Key> keysHeld;
std::string composing;
std::optional<Rect> textEntry;

// One change a frame, so that even the quickest tap is seen as a press and then a release. The pointer first travels
// to where it was released, so that the quickest swipe is seen too.
void TakePointerChange() {
    frame.pressed = frame.released = false;
    // Plain moves show only when no change is waiting; otherwise the pointer would run ahead of a
    // press still in the queue.
    if (fed.changes.empty()) {
        frame.position = fed.position;
        return;
    }
    const ButtonChange change = fed.changes.front();
    // A press at (10, 10) and a release at (90, 10) fed together take three frames: pressed at 10,
    // held at 90 with a delta of 80, then released with a delta of 0. The release stays queued
    // through the second.
    const bool stillToTravel = !change.down && frame.held && frame.position != change.position;
    frame.position = change.position;
    if (stillToTravel) {
        return;
    }
    fed.changes.pop_front();
    // A second press while held, or a release while not held, uses up its frame but raises neither
    // flag.
    frame.pressed = change.down && !frame.held;
    frame.released = !change.down && frame.held;
    frame.held = change.down;
}

}  // namespace

Vec2 Input::PointerPosition() {
    return frame.position;
}

Vec2 Input::PointerDelta() {
    return frame.delta;
}

bool Input::PointerPressed() {
    return frame.pressed;
}

bool Input::PointerHeld() {
    return frame.held;
}

bool Input::PointerReleased() {
    return frame.released;
}

float Input::Wheel() {
    return frame.wheel;
}

bool Input::KeyPressed(Key key) {
    return frame.keysPressed.contains(key);
}

bool Input::KeyHeld(Key key) {
    return keysHeld.contains(key);
}

float Input::AxisValue(KeyAxis axis) {
    // Arrow and letter together still count as 1, and opposite directions cancel to 0.
    const auto either = [](Key arrow, Key letter) { return KeyHeld(arrow) || KeyHeld(letter) ? 1.0f : 0.0f; };
    if (axis == KeyAxis::Horizontal) {
        return either(Key::Right, Key::D) - either(Key::Left, Key::A);
    }
    return either(Key::Up, Key::W) - either(Key::Down, Key::S);
}

const std::string& Input::TypedText() {
    return frame.typed;
}

const std::string& Input::ComposingText() {
    return composing;
}

void Input::StartTextEntry(Rect screenRect) {
    textEntry = screenRect;
}

void Input::StopTextEntry() {
    textEntry.reset();
    composing.clear();
}

std::optional<Rect> WantedTextEntry() {
    return textEntry;
}

void InputFeed::MovePointer(Vec2 position) {
    fed.position = position;
}

void InputFeed::PressPointer(Vec2 position) {
    fed.position = position;
    fed.changes.push_back({true, position});
}

void InputFeed::ReleasePointer(Vec2 position) {
    fed.position = position;
    fed.changes.push_back({false, position});
}

void InputFeed::TurnWheel(float notches) {
    fed.wheel += notches;
}

void InputFeed::SetKey(Key key, bool down) {
    if (down) {
        // Kept apart from the held keys, so a key that goes down and up between two frames still
        // counts as pressed. A repeated down while the key is held counts as pressed again.
        fed.keysPressed.insert(key);
        keysHeld.insert(key);
    } else {
        keysHeld.erase(key);
    }
}

void InputFeed::Type(const std::string& text) {
    fed.typed += text;
    composing.clear();
}

void InputFeed::Compose(const std::string& text) {
    composing = text;
}

void InputFeed::BeginFrame() {
    const Vec2 before = frame.position;
    TakePointerChange();
    // A finger may land far from where the last one left; that jump is not a movement.
    frame.delta = frame.pressed ? Vec2(0) : frame.position - before;
    frame.wheel = std::exchange(fed.wheel, 0);
    frame.keysPressed = std::exchange(fed.keysPressed, {});
    frame.typed = std::exchange(fed.typed, {});
}

void InputFeed::Reset() {
    fed = {};
    frame = {};
    keysHeld.clear();
    Input::StopTextEntry();
}

}  // namespace marlune
