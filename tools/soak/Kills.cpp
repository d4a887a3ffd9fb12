// One player's data folder, and one process after another that plays on it until it is killed. Each must start without
// an error, and find all that its predecessors were told. The seed decides the waits, but the machine's pace decides
// where they end, so a replay comes only close.
#include <fmt/format.h>
#include <sys/mman.h>
#include <atomic>
#include <thread>

#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "net/ProtocolMessageDefine.h"
#include "playtest/Login.h"
#include "server/model/Account.h"
#include "soak/Child.h"
#include "soak/Support.h"

namespace marlune::soak {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kWinsBetweenRestarts = 3;

// In memory that the processes share, so it outlives each of them. Progress is noted only once the game has shown it.
struct Ledger {
    // Zero until a first check has passed, which CheckAndNoteProgress takes to mean that no player
    // is known yet.
    std::atomic<int> userId;
    std::atomic<int> levelsWon;
    std::atomic<int> coins;
    // How many of each have begun.
    std::atomic<int> logins;
    std::atomic<int> saves;
    std::atomic<int> results;
};

std::shared_ptr<Ledger> MakeLedger() {
    // MAP_SHARED keeps the pages common to parent and children after a fork. With a private
    // mapping the parent would never see a child's counts, and progress would be lost with each
    // kill.
    void* memory = ::mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::system_error(errno, std::generic_category(), "cannot share memory");
    }
    // Constructing the ledger sets its counters to zero. The deleter only unmaps, since atomics of
    // int need no destructor.
    return {new (memory) Ledger(), [](Ledger* ledger) { ::munmap(ledger, sizeof(Ledger)); }};
}

int LevelsWon() {
    const auto levels = UserDataRoot::Instance().GetUserAllLevelData().GetUserAllLevelInfo();
    const auto isWon = [](const std::shared_ptr<UserLevelInfo>& level) { return level->StarNum > 0; };
    return static_cast<int>(std::ranges::count_if(levels->UserLevelInfoList, isWon));
}

void CheckAndNoteProgress(Player& player, Ledger& ledger) {
    const server::Account account = player.GetGame().Servers().ReadAccount(Device::UniqueId());
    const int userId = std::stoi(lookup::User()->UserId);
    const int coins = lookup::User()->Gold;
    // More than was noted is fine: a kill can fall after a win was saved but before it was noted.
    // Fewer levels, fewer coins or another player means a loss.
    const bool isKept =
        (ledger.userId == 0 || ledger.userId == userId) && LevelsWon() >= ledger.levelsWon && coins >= ledger.coins;
    // Client and server, on the other hand, must agree exactly on coins and levels.
    if (!isKept || coins != account.coins || LevelsWon() != std::ssize(account.levels)) {
        throw PlayError(
            fmt::format("player, levels and coins were {} {} {}; the game has {} {} {}, the server {} {} {}",
                        ledger.userId.load(), ledger.levelsWon.load(), ledger.coins.load(), userId, LevelsWon(), coins,
                        account.id, account.levels.size(), account.coins));
    }
    // Written only after both checks. A kill between these lines leaves an older, lower number,
    // which the next process still satisfies.
    ledger.userId = userId;
    ledger.levelsWon = LevelsWon();
    ledger.coins = coins;
}

void WinNextLevel(Player& player, Ledger& ledger) {
    using namespace ProtocolMessageDefine;
    // Once every level is won, the last one is played again.
    const int level = std::min(LevelsWon() + 1, kLevels);
    const auto rules = ModelDataRoot::Instance().GetLevelData().GetLevelConditionInfo(level);
    // One more energy for each win, so that a long series does not run out of it.
    player.GetGame().Servers().EditAccount(Device::UniqueId(), [](server::Account& account) { ++account.energy; });
    AskServer(player, BS_UseProp, {{"lvBuyProps", "[]"}}, NetServerType::BranchServer);
    // The count of results goes up while the request is being built, before it is sent. A kill
    // that waits for this count can therefore land while the win is under way.
    ActionParam result{{"stageNum", level},
                       {"seaArea", rules->SeaAreaID},
                       {"scoreWin", ++ledger.results},
                       {"selectFishTypeId", rules->IsAppointFish ? rules->FishIDArray.at(0) : 1},
                       {"jsonCustomsClearance", "[]"}};
    for (const char* key :
         {"stageFlag", "stepsUsed", "timeUsed", "targetsRemainder", "props1Used", "props2Used", "totalCombo"}) {
        result.Set(key, 0);
    }
    AskServer(player, BS_GameLevelResultInfoMessage, result, NetServerType::BranchServer);
    // Lets the game take in the answer before its levels are counted.
    player.Wait(0.5);
    if (LevelsWon() < level) {
        throw PlayError(fmt::format("the win of level {} was not taken", level));
    }
}

// Without `goesOn` it ends after its first check.
void Live(const Round& round, const std::filesystem::path& folder, Ledger& ledger, bool goesOn) {
    // Saves are recognised by the start of their log line. If that text changes, the count stays
    // at 0 and a kill aimed at saves waits in vain.
    const int capture = Console::AddCapture([&](LogType, const std::string& text) {
        ledger.saves += text.starts_with("[NormalSerializaed] Save") ? 1 : 0;
    });
    PlayToTheEnd(round, [&](Player& player) {
        player.Options().engine.dataFolder = folder;
        do {
            // The count runs on across processes, so each login adds one hour more than the one
            // before: the third adds three hours. It also rises before the login begins, so that a
            // kill can fall into it.
            LocalClock::Set(LocalClock::Now() + std::chrono::hours(++ledger.logins));
            PassLoginScreen(player);
            // Here a new process must find all that the earlier ones noted.
            CheckAndNoteProgress(player, ledger);
            for (int win = 0; goesOn && win < kWinsBetweenRestarts; ++win) {
                WinNextLevel(player, ledger);
                CheckAndNoteProgress(player, ledger);
            }
            player.Quit();
        } while (goesOn);
    });
    Console::RemoveCapture(capture);
}

// Waits for one of the next few events of a kind, and then a little longer.
void AwaitMoment(Child& game, const std::atomic<int>& events, int few, Clock::duration spread, std::mt19937_64& dice) {
    // After 5 saves and with few at 26, it waits for one of the 6th to the 31st. The loop also
    // stops when the child has ended, as the count would then stand still.
    const int awaited = events + 1 + Roll(dice, few);
    while (events < awaited && !game.HasEnded()) {
        std::this_thread::sleep_for(20us);
    }
    // The extra wait is a random part of the spread: a roll of 250 with 500 ms gives 125 ms.
    std::this_thread::sleep_for(spread * Roll(dice, 1000) / 1000);
}

}  // namespace

std::string KillAndRestart(const Round& round) {
    const TemporaryFolder folder;
    const std::shared_ptr<Ledger> ledger = MakeLedger();
    std::mt19937_64 dice(round.play.seed);
    int inSaves = 0;
    for (int kill = 0; kill < round.size; ++kill) {
        // All children play on the same folder, one at a time: each is killed and reaped before
        // the next starts.
        Child game([&] { Live(round, folder.Path(), *ledger, true); });
        if (const int moment = Roll(dice, 3); moment == 0) {
            AwaitMoment(game, ledger->logins, 2, 500ms, dice);
        } else if (moment == 1) {
            AwaitMoment(game, ledger->results, 4, 5ms, dice);
        } else {
            AwaitMoment(game, ledger->saves, 26, 300us, dice);
            ++inSaves;
        }
        // With goesOn set, Live leaves its loop only by an error, so a child that ended before its
        // kill has failed.
        if (game.HasEnded()) {
            throw PlayError(fmt::format("seed {}: after {} kills {}", round.play.seed, kill, game.Failure()));
        }
        game.Kill();
    }
    // The last check runs in this process itself, after the last fork, because a parent that has
    // started threads must not fork any more.
    Live(round, folder.Path(), *ledger, false);
    return fmt::format("{} kills were aimed at saves; {} levels won are all there", inSaves, ledger->levelsWon.load());
}

}  // namespace marlune::soak
