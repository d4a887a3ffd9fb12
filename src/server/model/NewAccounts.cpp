/*
 * Builds the contents of accounts through an Editor, by three routes: a new player's start, a
 * preset laid over such an account, and a simulated player computed from its id alone. Levels come
 * first, since the sea area and the open line-up positions follow from the levels won. A tank must
 * be in the account before it is stocked, because HasRoom refuses a tank that is not owned.
 * Balances are set last in a preset, so that they replace whatever the earlier steps left.
 */
#include "server/model/NewAccounts.h"

namespace marlune::server {
namespace {

// Beyond the progress of every guide, and below the values that mean "at any progress".
constexpr int kTutorialOver = 9999;
constexpr int kScorePerStar = 4000;

// Appends a result for each level from 1 up, so the account should have none yet. A count beyond
// the last level is cut to it, and a count of 0 leaves the account as it was.
void WinLevels(Editor& editor, int count) {
    for (int level = 1; level <= std::min(count, editor.content.LastLevel()); ++level) {
        // The better of two rolls, so that high star counts are more common than low ones.
        const int stars = std::max(editor.Roll(1, 3), editor.Roll(1, 3));
        editor.account.levels.push_back({stars, stars * kScorePerStar + editor.Roll(0, kScorePerStar / 10) * 10});
        editor.account.lastLevel = level;
    }
}

// Works for any map from id to kind. The member pointer names the field that holds the sea area,
// because the tables spell it differently. The ids keep the order of the map.
template <class Kinds>
std::vector<int> IdsFrom(const Kinds& kinds, int Kinds::mapped_type::*home, int seaArea) {
    std::vector<int> ids;
    for (const auto& [id, kind] : kinds) {
        if (kind.*home == seaArea) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Steps through the kinds of the tank's sea area, so that even a few fish are of mixed rarity.
void StockTank(Editor& editor, int tank, const AccountPreset& preset, int firstKind) {
    constexpr int kKindStep = 5;
    const Content& content = editor.content;
    // A tank without a sea area of the same number is stocked from area 1.
    const int seaArea = content.seaAreas.contains(tank) ? tank : 1;
    const std::vector<int> ornamentKinds = IdsFrom(content.ornamentKinds, &AccessoryBaseInfo::SeaAreaId, seaArea);
    // HasRoom is asked again before each addition, since every ornament added takes up room.
    for (int index = 0; index < preset.ornaments && editor.HasRoom(tank, Asset::Accessory); ++index) {
        // With 10 kinds and firstKind 0 the indexes run 0, 3, 6, 9, 2 and so on.
        Ornament& ornament = editor.AddOrnament(ornamentKinds[(firstKind + index * 3) % ornamentKinds.size()], tank);
        ornament.isPlaced = true;
        ornament.isNew = false;
    }
    const std::vector<int> fishKinds = IdsFrom(content.fishKinds, &FishBaseInfo::SeaAreaID, seaArea);
    // Only the default tank is filled to its capacity; the others stop at the preset's number of
    // fish.
    const bool fillUp = preset.fullTank && tank == editor.account.defaultTank;
    for (int index = 0; (fillUp || index < preset.fish) && editor.HasRoom(tank, Asset::Fish); ++index) {
        Fish& fish = editor.AddFish(fishKinds[(firstKind + index * kKindStep) % fishKinds.size()], tank);
        fish.isNew = false;
        fish.level = std::clamp(preset.fishLevel, 1, content.FishKind(fish.kind).MaxLevel);
        fish.growth = content.GrowthFor(fish.level);
        // Gives the fish the advances that its level requires. At level 25, with ten levels to an
        // advance, the caps run 10, 20, 30, so it ends with 2. The clamp to MaxLevel above is what
        // lets this loop end.
        while (editor.LevelCap(fish) < fish.level) {
            ++fish.advances;
        }
    }
}

// Replaces all props with the same count of each kind gathered here. Scales are included only for
// fish in knownFish at this moment, so it has to run after the tanks are stocked.
void SetProps(Editor& editor, int count) {
    std::vector<int> ids = editor.content.shop.staples;
    for (const PropBox& box : editor.content.summons.boxes) {
        ids.push_back(box.id);
    }
    for (int rarity = 1; rarity <= std::ssize(editor.content.fish.scalesPerFish); ++rarity) {
        ids.push_back(UniversalScale(rarity));
    }
    for (const CollectionEntry& fish : editor.account.knownFish) {
        ids.push_back(kFishScaleBase + fish.id);
    }
    editor.account.props.clear();
    for (const int id : ids) {
        editor.Grant({Asset::Prop, id, count});
    }
}

// A negative value means "leave as it is", while 0 really empties the balance.
void SetUnlessNegative(int& balance, int value) {
    balance = value < 0 ? balance : value;
}

}  // namespace

// One player for each pair of names. The ids up to kFirstRealId leave room for 90000 of them, such
// as 300 first names with 300 last names.
int SimulatedPlayerCount(const Content& content) {
    return static_cast<int>(content.social.firstNames.size() * content.social.lastNames.size());
}

Account MakeSimulatedPlayer(int id, const Content& content, DateTime now) {
    constexpr int kLongestAbsenceMinutes = 8 * 60;
    const SocialRules& social = content.social;
    const int index = id - kFirstSimulatedId;
    Account account{.id = id, .isSimulated = true};
    Editor editor(account, content, now, 0);
    // The first name changes fastest. With 20 first names, index 45 takes first name 5 and last
    // name 2. An id past the last pair makes the lookup of the last name throw.
    account.name =
        social.firstNames.at(index % social.firstNames.size()) + social.lastNames.at(index / social.firstNames.size());
    account.icon = editor.Roll(1, social.iconCount);
    account.lastLogin = now - std::chrono::minutes(editor.Roll(1, kLongestAbsenceMinutes));
    WinLevels(editor, editor.Roll(3, content.LastLevel()));
    // Read after the levels are won, because the sea area follows from them.
    account.defaultTank = editor.SeaArea();
    account.tanks = {{.id = account.defaultTank}};
    const AccountPreset stock{.fish = editor.Roll(4, 10), .ornaments = editor.Roll(2, 7)};
    // The index also picks the first kind, so that neighbouring ids start from different fish and
    // ornaments.
    StockTank(editor, account.defaultTank, stock, index);
    return account;
}

std::string NewPlayerName(const Content& content, int id) {
    return content.social.newPlayerName + std::to_string(id);
}

void FillNewAccount(Editor& editor) {
    Account& account = editor.account;
    account.name = NewPlayerName(editor.content, account.id);
    account.tanks = {{.id = account.defaultTank}};
    // Energy is set to its maximum before the starter items are granted.
    account.energy = editor.MaxEnergy();
    for (const Item& item : editor.content.economy.starterItems) {
        editor.Grant(item);
    }
    editor.SendMail(editor.content.economy.welcomeLetter);
}

void ApplyPreset(Editor& editor, const AccountPreset& preset) {
    Account& account = editor.account;
    // One less than the preset's level, which leaves that level as the next to play: level 5 wins
    // levels 1 to 4.
    WinLevels(editor, preset.level - 1);
    if (preset.tutorialDone) {
        account.guideProgress = kTutorialOver;
        account.hasDrawn = true;
        for (const auto& [id, guide] : editor.content.guides) {
            account.guidesDone.push_back(id);
        }
    }
    for (int tank = 1; tank <= preset.tanks; ++tank) {
        // A tank that the account already has is kept, so its expansions survive.
        if (!FindById(account.tanks, tank)) {
            account.tanks.push_back({.id = editor.content.TankKind(tank).ID});
        }
        StockTank(editor, tank, preset, 0);
    }
    // Fills the line-up with the first fish in the account, and stops at the first position that
    // is still closed or when the fish run out.
    for (int position = 0; editor.IsPositionOpen(position) && position < std::ssize(account.fish); ++position) {
        account.lineUp[position] = account.fish[position].id;
    }
    // Steps of 7 spread the friends over the names: of 100 players, the fifteenth friend has
    // offset 98 and the sixteenth 5. With no simulated players the loop does not run, so nothing
    // is divided by zero.
    for (int index = 0; index < std::min(preset.friends, SimulatedPlayerCount(editor.content)); ++index) {
        account.friends.push_back({kFirstSimulatedId + index * 7 % SimulatedPlayerCount(editor.content)});
    }
    if (preset.props >= 0) {
        SetProps(editor, preset.props);
    }
    SetUnlessNegative(account.coins, preset.coins);
    SetUnlessNegative(account.diamonds, preset.diamonds);
    SetUnlessNegative(account.energy, preset.energy);
    SetUnlessNegative(account.friendPoints, preset.friendPoints);
    account.energyClock = editor.now;
}

}  // namespace marlune::server
