// Roams the whole game from its login screen on, and every now and then must find the way back to the map.
#include <fmt/format.h>

#include "engine/base/Time.h"
#include "soak/Explorer.h"
#include "soak/Support.h"

namespace marlune::soak {
namespace {

constexpr int kShortestRoam = 15;
constexpr int kLongestRoam = 120;

// A preset and changes to it.
const std::vector<std::vector<std::string>> kAccounts = {
    {"new"},
    {"midgame"},
    {"level61", "checkInDue=true"},
    {"midgame", "coins=0", "diamonds=0", "props=0", "energy=1"},
    {"midgame", "fullTank=true", "level=3"},
    {"new", "tutorialDone=true"},
};

}  // namespace

std::string RunMonkey(const Round& round) {
    const std::vector<std::string>& account = kAccounts[round.play.seed % kAccounts.size()];
    std::string seen;
    PlayToTheEnd(round, [&](Player& player) {
        player.Options().account = server::AccountPreset::Named(account.front());
        std::for_each(account.begin() + 1, account.end(), [&](auto& change) { player.Options().account->Set(change); });
        PassLoginScreen(player);
        Explorer explorer(player);
        while (Time::RealTime() < round.size) {
            const double roam = kShortestRoam + Roll(player.Dice(), kLongestRoam - kShortestRoam);
            explorer.Roam(std::min(roam, round.size - Time::RealTime()));
            explorer.FindWayBack();
        }
        seen = fmt::format("{} saw {}", fmt::join(account, " "), fmt::join(explorer.ScreensSeen(), " "));
    });
    return seen;
}

}  // namespace marlune::soak
