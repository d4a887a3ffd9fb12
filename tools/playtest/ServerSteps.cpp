/*
 * Lets scripts choose the account, log in, send requests, and check or disturb what the game's
 * servers receive. The account goes into the options and so must be chosen before the game exists,
 * while the other steps work on a running game. Requests are written as a number followed by
 * KEY=VALUE words, in the same form for sending and for matching. Matching reads the list that the
 * servers keep, after pending work has been waited for.
 */
#include "core/Messaging.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "playtest/Login.h"
#include "playtest/Player.h"
#include "playtest/Steps.h"

namespace marlune {
namespace {

using Words = const StepArguments&;
using server::Fault;

// The options are read when the game is created, so a later choice would not reach the running
// game. After a Quit, the account can be chosen again.
void ChooseAccount(Player& player, Words words) {
    if (player.HasStarted()) {
        throw PlayError("the account must be chosen before the game starts");
    }
    server::AccountPreset preset = server::AccountPreset::Named(words.Word(0));
    for (int index = 1; index < words.Count(); ++index) {
        preset.Set(words.Word(index));
    }
    // Stored only once every word has been applied, so a failure on the way leaves the options
    // untouched.
    player.Options().account = preset;
}

void LogInDirectly(Player& player, Words words) {
    if (!player.HasStarted()) {
        // A running game keeps its scene. Otherwise this choice stays in the options, and a later
        // restart opens the same scene unless another is set.
        player.Options().scene = "Empty";
    }
    LogIn(player);
    if (words.Count() > 0) {
        Scenes::Load(words.Word(0));
    }
}

// A value that parses as a whole number is sent as one and anything else as text: "level=5"
// carries the number 5 and "name=abc" the string.
void SendRequest(Player& player, Words words) {
    ActionParam request;
    for (int index = 1; index < words.Count(); ++index) {
        const std::vector<std::string> sides = Split(words.Word(index), '=');
        const std::optional<int> number = ParseInt(sides.back());
        request.Set(sides.front(), number ? ActionValue(*number) : ActionValue(sides.back()));
    }
    player.GetGame();
    SendToBranchServer(words.Integer(0), request, Waiting::Shown);
}

// Only the keys that the script names are compared, as text, so "sent 12 id=5" accepts a request
// 12 that has id 5 and other values besides. With no pairs, the number alone decides.
bool Matches(const server::ReceivedRequest& request, Words words) {
    for (int index = 1; index < words.Count(); ++index) {
        const std::vector<std::string> sides = Split(words.Word(index), '=');
        if (request.values[sides.front()].ToString() != sides.back()) {
            return false;
        }
    }
    return request.actionId == words.Integer(0);
}

bool WasSent(Player& player, Words words) {
    // Whatever is on its way counts as sent.
    PendingWork::WaitForAll(std::chrono::seconds(5));
    const auto matches = [&](const server::ReceivedRequest& request) { return Matches(request, words); };
    return std::ranges::any_of(player.GetGame().Servers().Received(), matches);
}

// Looks through everything in Received, so a request that arrived before this step satisfies it
// without a frame being run.
void ExpectSent(Player& player, Words words) {
    player.WaitFor([&] { return WasSent(player, words); }, "the request " + words.Rest(0));
}

// Checks once and runs no frames of its own. A script that wants to give the game time to send
// must wait before this step.
void ExpectNotSent(Player& player, Words words) {
    if (WasSent(player, words)) {
        throw PlayError("the request " + words.Rest(0) + " was sent");
    }
}

void InjectFault(Player& player, Words words) {
    const std::map<std::string, Fault::Kind> kinds{
        {"drop", Fault::Kind::Drop},   {"ignore", Fault::Kind::Ignore},     {"fail", Fault::Kind::Fail},
        {"delay", Fault::Kind::Delay}, {"compress", Fault::Kind::Compress},
    };
    if (!kinds.contains(words.Word(0))) {
        throw PlayError(words.Word(0) + " is not a kind of fault");
    }
    const Fault::Kind kind = kinds.at(words.Word(0));
    // Only these two kinds read a third word. For the others the value is 0, so "fault drop 12" is
    // complete, while "fault delay 12" throws for want of a word.
    const bool takesValue = kind == Fault::Kind::Fail || kind == Fault::Kind::Delay;
    player.GetGame().Servers().Inject({kind, words.Integer(1), takesValue ? words.Integer(2) : 0});
}

}  // namespace

std::vector<ScriptStep> ServerSteps() {
    return {
        {"account", "NAME [KEY=N...]", "first of all: play as new, midgame or level61 (see AccountPreset.h)",
         ChooseAccount},
        {"login", "[SCENE]", "log in and sync without the login screen, then load the scene", LogInDirectly},
        {"send", "NUMBER [KEY=N...]", "send a request to the branch server, as a screen would", SendRequest},
        {"sent", "NUMBER [KEY=N...]", "wait until the servers have had such a request", ExpectSent},
        {"not-sent", "NUMBER [KEY=N...]", "the servers have had no such request", ExpectNotSent},
        {"fault", "KIND NUMBER [VALUE]", "drop, ignore, compress, fail STATUS or delay MS that request (0: any), once",
         InjectFault},
    };
}

}  // namespace marlune
