/*
 * Gives scripts the steps that start the game, change its surroundings, wait for objects, and
 * touch or type. ScreenSteps returns the table, and each function in it reads its words through
 * StepArguments and hands them to the Player. Words are checked only when a function asks for
 * them, so a step can fail after part of it has run. Setting the clock and allowing errors do not
 * start the game, so a script can do both beforehand.
 */
#include <iostream>

#include "engine/base/DateTime.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Selectable.h"
#include "playtest/Player.h"
#include "playtest/Screen.h"
#include "playtest/Steps.h"

namespace marlune {
namespace {

using Words = const StepArguments&;

// Uses two words, index and the one after it, so a second point starts two words later, as in
// "drag-at".
Vec2 PointIn(Words words, int index) {
    return {words.Number(index), words.Number(index + 1)};
}

// The scene is set between Quit and GetGame because the options are read only when a game is
// created. The data folder stays the same, so the new game finds what the last one saved.
void OpenScene(Player& player, Words words) {
    player.Quit();
    player.Options().scene = words.Word(0);
    player.GetGame();
}

void Restart(Player& player, Words) {
    // Makes sure that there is a game to quit. Otherwise a script that begins with this step would
    // only start the game once.
    player.GetGame();
    player.Quit();
    player.GetGame();
}

// The date and the time are separate words, so Rest joins them again before parsing. The clock is
// left as it was when they cannot be read.
void SetClock(Player&, Words words) {
    const std::optional<DateTime> time = ParseDateTime(words.Rest(0));
    if (!time) {
        throw PlayError(words.Rest(0) + " is not a date and time");
    }
    LocalClock::Set(*time);
}

void SetNetwork(Player& player, Words words) {
    player.GetGame();
    // Only the exact word "on" makes the network reachable; any other word turns it off.
    Device::SetNetworkReachable(words.Word(0) == "on");
}

void UntilScene(Player& player, Words words) {
    player.WaitFor([&] { return Scenes::ActiveName() == words.Word(0); }, "the scene " + words.Word(0));
}

// ScriptStep holds a plain function pointer, which cannot carry a captured value. As a template
// argument, kUsable gives two functions of the right type from one body.
template <bool kUsable>
void UntilUsable(Player& player, Words words) {
    // The control is looked up once and then watched, so another object that takes over the path
    // later is not noticed.
    const Ref<Selectable> control = player.Until(words.Word(0)).Require<Selectable>();
    player.WaitFor([&] { return control->IsInteractable() == kUsable; },
                   words.Word(0) + (kUsable ? " to be enabled" : " to be disabled"));
}

// The start must take a touch, but the target needs only a centre on the screen and may be
// covered.
void DragOnto(Player& player, Words words) {
    const Vec2 from = player.ReachablePoint(words.Word(0));
    const std::optional<Vec2> to = screen::CentreOf(player.Until(words.Word(1)));
    if (!to) {
        throw PlayError(words.Word(1) + " is not on the screen");
    }
    player.Drag(from, *to);
}

void DragBy(Player& player, Words words) {
    const Vec2 from = player.ReachablePoint(words.Word(0));
    // The words are an offset from the point found: from (300, 200), "-50 120" ends at (250, 320).
    player.Drag(from, from + PointIn(words, 1));
}

// Each turn presses and releases the key and then runs a frame, so that every backspace is handled
// on its own. A count of 0 or less erases nothing, though the game is started.
void Erase(Player& player, Words words) {
    player.GetGame();
    for (int i = 0; i < words.Integer(0); ++i) {
        InputFeed::SetKey(Key::Backspace, true);
        InputFeed::SetKey(Key::Backspace, false);
        player.RunFrames();
    }
}

void PrintTree(Player& player, Words words) {
    player.GetGame();
    // With a path, this waits for the object and prints its branch. Without one, the null root
    // makes Tree print every root of the world.
    std::cout << screen::Tree(words.Count() > 0 ? Ref(player.Until(words.Word(0))) : nullptr);
}

}  // namespace

// The lambdas capture nothing, which is what lets them convert to the function pointer in
// ScriptStep. Free text is read with Rest and needs no quotes, while a path is a single Word and
// needs them if it holds spaces. So "text Panel/Title Level 3" waits for Panel/Title to read
// "Level 3".
std::vector<ScriptStep> ScreenSteps() {
    return {
        {"open", "SCENE", "start the game on this scene", OpenScene},
        {"restart", "", "quit and start again on the same data", Restart},
        {"clock", "DATE TIME", "set the local date and time", SetClock},
        {"network", "on|off", "make the network reachable or not", SetNetwork},
        {"allow", "TEXT", "expect logged errors that contain the text",
         [](Player& player, Words words) { player.AllowError(words.Rest(0)); }},
        {"wait", "SECONDS", "let game time pass", [](Player& player, Words words) { player.Wait(words.Number(0)); }},
        {"until", "PATH", "wait for an object", [](Player& player, Words words) { player.Until(words.Word(0)); }},
        {"gone", "PATH", "wait for it to go", [](Player& player, Words words) { player.UntilGone(words.Word(0)); }},
        {"text", "PATH VALUE", "wait for it to read so",
         [](Player& player, Words words) { player.UntilText(words.Word(0), words.Rest(1)); }},
        {"note", "PATH", "keep what it reads", [](Player& player, Words words) { player.NoteText(words.Word(0)); }},
        {"as-noted", "PATH", "wait for it to read as it did when noted",
         [](Player& player, Words words) { player.UntilNotedText(words.Word(0)); }},
        {"scene", "NAME", "wait for this scene", UntilScene},
        {"enabled", "PATH", "wait for a control to be usable", UntilUsable<true>},
        {"disabled", "PATH", "wait for a control to be unusable", UntilUsable<false>},
        {"tap", "PATH", "tap a widget or collider", [](Player& player, Words words) { player.Tap(words.Word(0)); }},
        {"tap-at", "X Y", "tap a point of the screen, from its bottom left",
         [](Player& player, Words words) { player.TapAt(PointIn(words, 0)); }},
        {"hold", "PATH SECONDS", "press, wait and release",
         [](Player& player, Words words) { player.TapAt(player.ReachablePoint(words.Word(0)), words.Number(1)); }},
        {"drag", "PATH PATH", "drag one onto the other", DragOnto},
        {"drag-by", "PATH X Y", "drag it by so many pixels", DragBy},
        {"drag-at", "X Y X Y", "drag between two points",
         [](Player& player, Words words) { player.Drag(PointIn(words, 0), PointIn(words, 2)); }},
        {"type", "TEXT", "type into the selected field",
         [](Player& player, Words words) { player.Type(words.Rest(0)); }},
        {"erase", "COUNT", "press backspace so many times", Erase},
        {"monkey", "SECONDS", "touch at random", [](Player& player, Words words) { player.Monkey(words.Number(0)); }},
        {"tree", "[PATH]", "print what is on screen", PrintTree},
        {"shot", "NAME", "save NAME.png", [](Player& player, Words words) { player.Shot(words.Word(0)); }},
        {"window", "WIDTH HEIGHT", "give the window this size, as a player would",
         [](Player& player, Words words) { player.ResizeWindow(words.Integer(0), words.Integer(1)); }},
    };
}

}  // namespace marlune
