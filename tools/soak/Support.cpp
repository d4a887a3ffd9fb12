/*
 * Runs a trial up to its quit and turns a std::exception that ends it into one PlayError with the
 * seed and, once the game has started, the place. The helpers bring the player through the login
 * to a starting point, name the screens shown now, and watch the log for failed allocations, which
 * surface only when the trial asks.
 */
#include "soak/Support.h"

#include <fmt/format.h>

#include "core/ui/ViewClass.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "playtest/Script.h"

namespace marlune::soak {

void PlayToTheEnd(const Round& round, const std::function<void(Player&)>& play) {
    Player player(round.play);
    for (const std::string& text : round.knownErrors) {
        player.AllowError(text);
    }
    try {
        play(player);
        player.Quit();
    } catch (const std::exception& error) {
        std::string text = fmt::format("seed {}: {}", round.play.seed, error.what());
        if (player.HasStarted()) {
            const std::string name = fmt::format("soak-{}", round.play.seed);
            Guarded("the screenshot", [&] { player.Shot(name); });
            text += fmt::format("\n  in {}; see {}.png", DescribeScreens(), (round.play.outFolder / name).string());
        }
        throw PlayError(text);
    }
}

std::set<std::string> ShownScreens() {
    std::set<std::string> names;
    for (const Ref<ViewClass>& view : World::FindComponents<ViewClass>()) {
        const std::string& name = view->Object().Name();
        // "LoadingView_V(Clone)" becomes "LoadingView_V". A name without a bracket stays whole,
        // since npos takes everything.
        names.insert(name.substr(0, name.find('(')));
    }
    return names;
}

std::string DescribeScreens() {
    return fmt::format("{} with {}", Scenes::ActiveName(), fmt::join(ShownScreens(), ", "));
}

void PassLoginScreen(Player& player) {
    player.Tap("StartPanel/StartBtn");
    player.Until("StartPanel/Tip");
    player.Tap("LoginView(Clone)/StartPanel");
    player.WaitFor([] { return Scenes::ActiveName() != GameOptions::kLoginScene; }, "the scene after the login");
    player.UntilGone("LoadingView_V(Clone)");
}

void GoSomewhere(Player& player) {
    // Repeated entries weigh the dice: "tank 1" has two chances in five, the level one.
    constexpr const char* kScripts[] = {"", "", "tank 1", "tank 1", "level 12 \n choose"};
    RunScript(player, Pick(player.Dice(), kScripts));
}

// The capture uses m_Lock and m_Seen, which are declared before m_Capture and so exist by the time
// it can be called.
AllocationWatch::AllocationWatch(Player& player)
    : m_Capture(Console::AddCapture([this](LogType, const std::string& text) {
          for (const char* sign : {"bad_alloc", "bad_array_new_length", "max_size"}) {
              if (text.find(sign) != std::string::npos) {
                  const std::lock_guard guard(m_Lock);
                  m_Seen = text;
              }
          }
      })) {
    player.AllowError("");
}

AllocationWatch::~AllocationWatch() {
    Console::RemoveCapture(m_Capture);
}

// m_Seen is not reset, so after one sighting each further check throws too.
void AllocationWatch::Check() {
    const std::lock_guard guard(m_Lock);
    if (!m_Seen.empty()) {
        throw PlayError("an allocation ran away: " + m_Seen);
    }
}

}  // namespace marlune::soak
