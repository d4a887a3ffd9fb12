// Mutants of a real cache and of the packaged levels go through the game's loader. Those that it accepts are the
// dangerous ones, so the game is started on the latest of them, and played.
#include <fmt/format.h>

#include "data/player/UserDataRoot.h"
#include "data/tables/LevelConditionInfo.h"
#include "data/tables/LevelLayoutInfo.h"
#include "engine/resource/Files.h"
#include "engine/resource/Resources.h"
#include "playtest/BoardSteps.h"
#include "playtest/LevelSteps.h"
#include "playtest/Login.h"
#include "soak/Explorer.h"
#include "soak/Mutations.h"
#include "soak/Support.h"

namespace marlune::soak {
namespace {

constexpr int kMutantsBetweenPlays = 250;
constexpr double kRoamSeconds = 20;
constexpr int kMoves = 4;

// One file to damage: where it lies, the loader for its record type and its undamaged bytes.
struct Subject {
    std::string_view folder;
    std::string name;
    std::shared_ptr<void> (*load)(std::string_view folder, std::string_view name);
    std::string original;

    std::string Path() const { return JoinPath(DataPath::GetDataPath(folder, true), name) + ".bytes"; }
};

// Returning shared_ptr<void> gives the loaders of all record types one signature, so that a
// Subject can hold any of them. A null result means that the file was refused.
template <class Record>
std::shared_ptr<void> Load(std::string_view folder, std::string_view name) {
    return DataManager::LoadBackUpPath<Record>(folder, name, DataManager::Format::Normal);
}

template <class Record>
Subject CacheFile() {
    Subject subject{DataPath::USER_DATA_BYTES, std::string(Record::kTypeName), Load<Record>};
    // Read from the data folder, so a login must have written the cache before; value() throws if
    // there is nothing to read.
    subject.original = ReadFile(subject.Path()).value();
    return subject;
}

template <class Record>
Subject LevelFile(int level) {
    // The undamaged bytes come from the packaged resources, while Path names a place in the data
    // folder where the mutants are written.
    const std::string name = fmt::format("{}_{}", Record::kTypeName, level);
    return {DataPath::LEVEL_INFO_BYTE, name, Load<Record>,
            Resources::Require(JoinPath(DataPath::LEVEL_INFO_BYTE, name), ".bytes")};
}

std::vector<Subject> CacheFiles() {
    return {
        CacheFile<UserInfo>(),          CacheFile<UserAllFishTankInfo>(),   CacheFile<UserAllLevelInfo>(),
        CacheFile<UserAllPropInfo>(),   CacheFile<UserAllShopItemInfo>(),   CacheFile<UserAllDiaryInfo>(),
        CacheFile<UserAllFriendInfo>(), CacheFile<UserAllMailInfo>(),       CacheFile<UserGuideInfo>(),
        CacheFile<UserAllAdInfo>(),     CacheFile<UserAllBattleFishInfo>(), CacheFile<UserAllFishCallInfo>(),
    };
}

// Leaves each file as the last of its mutants that was accepted, and answers how many were.
int LoadMutants(const std::vector<Subject>& subjects, int count, std::mt19937_64& dice) {
    // Holds the latest accepted bytes by path. A file that was never picked has no entry and is
    // left as it is.
    std::map<std::string, std::string> kept;
    int accepted = 0;
    for (int index = 0; index < count; ++index) {
        const Subject& subject = Pick(dice, subjects);
        // Damage that was accepted adds up.
        std::string& latest = kept.try_emplace(subject.Path(), subject.original).first->second;
        // One mutant in eight starts afresh from the original. If it is accepted, it replaces the
        // damage gathered so far.
        std::string mutant = MutateBytes(Roll(dice, 8) == 0 ? subject.original : latest, dice);
        WriteFile(subject.Path(), mutant);
        // The loader reads from the disk, so the mutant has to be written first.
        if (subject.load(subject.folder, subject.name)) {
            latest = std::move(mutant);
            ++accepted;
        }
    }
    // A refused mutant may have been the last one written, so each picked file goes back to its
    // latest accepted state, or to the original if none was accepted.
    for (const auto& [path, bytes] : kept) {
        WriteFile(path, bytes);
    }
    return accepted;
}

// The game may well refuse to get anywhere with such files; answers whether it played on.
bool TryToPlay(const std::function<void()>& play) {
    // Only a PlayError counts as a refusal. Any other exception passes through to the caller.
    try {
        play();
        return true;
    } catch (const PlayError&) {
        return false;
    }
}

void PlayOnCache(Player& player) {
    // Goes through the login screen, unlike PlayOnLevel, which starts in an empty scene and heads
    // straight for its level.
    player.Options().scene = GameOptions::kLoginScene;
    PassLoginScreen(player);
    GoSomewhere(player);
    Explorer(player).Roam(kRoamSeconds);
}

void PlayOnLevel(Player& player, int level) {
    player.Options().scene = "Empty";
    LogIn(player);
    EnterLevel(player, level, {1});
    ChooseLevelFish(player);
    Autoplay(player, kMoves);
}

}  // namespace

std::string MutateFiles(const Round& round) {
    int accepted = 0;
    int plays = 0;
    int playedOn = 0;
    PlayToTheEnd(round, [&](Player& player) {
        player.Options().account = server::AccountPreset::Named("level61");
        player.Options().account->energy = round.size;
        player.Options().scene = "Empty";
        LogIn(player);
        // The login leaves a real cache behind, and the game is stopped before CacheFiles reads it
        // and the mutants overwrite it.
        player.Quit();
        const std::vector<Subject> cache = CacheFiles();

        AllocationWatch allocations(player);
        // A size of 600 makes three plays, on 250, 250 and 100 mutants.
        for (int left = round.size; left > 0; left -= kMutantsBetweenPlays, ++plays) {
            const int count = std::min(left, kMutantsBetweenPlays);
            // Each play starts from an undamaged cache and without level files in the data folder,
            // so damage does not pass from one play to the next. A play on mutated levels
            // therefore logs in on an intact cache.
            for (const Subject& file : cache) {
                WriteFile(file.Path(), file.original);
            }
            std::filesystem::remove_all(DataPath::GetDataPath(DataPath::LEVEL_INFO_BYTE, true));
            // Even plays damage the cache and odd ones the two files of one random level, so a
            // round of up to 250 mutants touches the cache alone.
            if (plays % 2 == 0) {
                accepted += LoadMutants(cache, count, player.Dice());
                playedOn += TryToPlay([&] { PlayOnCache(player); });
            } else {
                const int level = 1 + Roll(player.Dice(), kLevels);
                accepted += LoadMutants({LevelFile<LevelLayoutInfo>(level), LevelFile<LevelConditionInfo>(level)},
                                        count, player.Dice());
                playedOn += TryToPlay([&] { PlayOnLevel(player, level); });
            }
            // Needed after a refused play too, since the next pass rewrites the files under the
            // game.
            player.Quit();
            allocations.Check();
        }
    });
    return fmt::format("{} mutants were accepted; {} of {} games started on them played on", accepted, playedOn, plays);
}

}  // namespace marlune::soak
