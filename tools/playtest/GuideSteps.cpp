/*
 * Follows the tutorial by reading its current step and answering with taps and board moves.
 * ReadGuideStep brings a step to the point where it awaits the player, and FollowGuideStep builds
 * on it, acts by the step's type and waits for the step to end. TouchWhatGuideAsks handles
 * whatever step is running and does not check the outcome. All read the one GameGuideManager,
 * whose step may change from frame to frame, so waits compare the step's id anew at each check.
 */
#include "playtest/GuideSteps.h"

#include <fmt/format.h>

#include "engine/device/Display.h"
#include "engine/scene/World.h"
#include "levelmeta/guide/GameGuideManager.h"
#include "playtest/BoardSteps.h"
#include "playtest/Player.h"
#include "playtest/Screen.h"
#include "playtest/Steps.h"

namespace marlune {
namespace {

using Words = const StepArguments&;
using enum AllEnum::GameGuideType;

// The control that ReadGuideStep waits for before it taps on to the next message.
constexpr const char* kMessageIsComplete = "DialogPos/Btn_NextMessage";
// Enough for a fish to swim up to be chosen, or for a level's spare moves to be played off.
constexpr double kLongestWait = 120;

GameGuideManager& Tutorial() {
    return GameGuideManager::Instance();
}

// IsGuiding is asked first, so the step is read only while a guide is running.
bool IsRunning(int guideId) {
    return Tutorial().IsGuiding() && Tutorial().Step()->GuideId == guideId;
}

void TapAnywhere(Player& player) {
    player.TapAt(Display::Size() / 2.0f);
}

// Direction does not matter for the check, as a swap joins the same two cells either way, but the
// gesture runs the way the tutorial asks. For a double tap both cells are equal, so only a move
// that stays on that cell matches.
void MakeOpenMove(Player& player, CellPos from, CellPos to) {
    const auto isThatMove = [&](const BoardMove& move) {
        return (move.from == from && move.to == to) || (move.from == to && move.to == from);
    };
    if (std::ranges::none_of(FindBoardMoves(), isThatMove)) {
        throw PlayError("the tutorial asks for a move that the board does not take");
    }
    PlayBoardMove(player, {from, to});
}

void FollowSteps(Player& player, Words words) {
    for (int i = 0; i < words.Count(); ++i) {
        FollowGuideStep(player, words.Integer(i));
    }
}

void ReadStep(Player& player, Words words) {
    ReadGuideStep(player, words.Integer(0));
}

// Waits before looking, so that a step which is slow to appear is still caught.
void ExpectNoGuide(Player& player, Words) {
    constexpr double kLongerThanAnyEntrance = 2;
    player.Wait(kLongerThanAnyEntrance);
    if (Tutorial().IsGuiding()) {
        throw PlayError(fmt::format("the tutorial's step {} is running", Tutorial().Step()->GuideId));
    }
}

}  // namespace

void ReadGuideStep(Player& player, int guideId) {
    player.GetGame();
    player.WaitFor([&] { return IsRunning(guideId); }, fmt::format("the tutorial's step {}", guideId), kLongestWait);
    const std::vector<std::string>& messages = Tutorial().Step()->DialogMsgList;
    // Counting from 1 leaves the last message untapped: three messages take at most two taps, and
    // one or none takes no tap. The loop also stops as soon as the guide awaits the player, since
    // a further tap could answer the hint itself.
    for (std::size_t read = 1; read < messages.size() && !Tutorial().IsAwaitingPlayer(); ++read) {
        player.Until(kMessageIsComplete);
        TapAnywhere(player);
    }
    player.WaitFor([&] { return IsRunning(guideId) && Tutorial().IsAwaitingPlayer(); },
                   fmt::format("the hint of step {}", guideId), kLongestWait);
}

void FollowGuideStep(Player& player, int guideId) {
    ReadGuideStep(player, guideId);
    const auto step = Tutorial().Step();
    if (step->GuideType == GGT_UIClick) {
        player.Tap(step->GuideUIPath);
    } else if (step->GuideType == GGT_PieceSliding || step->GuideType == GGT_PieceDoubleClick) {
        const CellPos first = GuidedCell(step->GuideObj_1).value();
        // A step without a second cell falls back to the first, which makes the move a double tap.
        MakeOpenMove(player, first, GuidedCell(step->GuideObj_2).value_or(first));
    } else {
        TapAnywhere(player);
    }
    // True as soon as another step takes over or the whole guide stops, so the last step of a
    // guide ends here too.
    player.WaitFor([&] { return !IsRunning(guideId); }, fmt::format("the end of step {}", guideId));
}

// A step must be running, though it need not await the player yet: until it does, any type of step
// gets a tap in the middle of the display. A click step whose control is missing or has no point
// on the screen gets no touch, and that is not an error.
void TouchWhatGuideAsks(Player& player) {
    const auto step = Tutorial().Step();
    const bool points = Tutorial().IsAwaitingPlayer();
    if (points && step->GuideType == GGT_UIClick) {
        const Ref<SceneObject> control = World::Find(step->GuideUIPath);
        if (const std::optional<Vec2> point = control ? screen::PointOn(*control) : std::nullopt) {
            player.TapAt(*point);
        }
    } else if (points && (step->GuideType == GGT_PieceSliding || step->GuideType == GGT_PieceDoubleClick)) {
        // What the finger shows, as a player would, even where a skill or a prop has changed the board under the
        // guide and the move now matches nothing: the step ends on the gesture itself.
        const CellPos first = GuidedCell(step->GuideObj_1).value();
        PlayBoardMove(player, {first, GuidedCell(step->GuideObj_2).value_or(first)});
    } else {
        TapAnywhere(player);
    }
}

std::vector<ScriptStep> GuideSteps() {
    return {
        {"guide", "STEP...", "read each of these tutorial steps as it comes, and do what it asks", FollowSteps},
        {"hint", "STEP", "read a tutorial step, and wait until it points", ReadStep},
        {"no-guide", "", "check that the tutorial is not running", ExpectNoGuide},
    };
}

}  // namespace marlune
