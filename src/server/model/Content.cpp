/*
 * Loads the rules and tables of the game once, in the constructor, and then answers lookups by id
 * from its own copies. A row that is absent ends in a ContentError, both while loading and in the
 * lookups that go through Lookup or SkillsOf, so callers get a reference and have no null to test.
 * Level layouts are the exception: they are read on first use and kept, under a lock.
 */
#include "server/model/Content.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace marlune::server {
namespace {

// The numbers that end the names of a table's files. A file whose name ends in no number is no row of the table.
std::vector<int> FileNumbers(const std::string& table) {
    std::vector<int> numbers;
    for (const std::string& key : Resources::List("GameData/" + table, ".txt")) {
        // For "FishTankData_12" this parses "12". Without an underscore rfind gives npos, and
        // adding 1 wraps to 0, so the whole name is parsed.
        const std::optional<int> number = ParseInt(key.substr(key.rfind('_') + 1));
        if (!number) {
            throw ContentError(fmt::format("{}.txt is named for no row of the {} table", key, table));
        }
        numbers.push_back(*number);
    }
    return numbers;
}

ContentError NoRow(std::string_view table, int id) {
    return ContentError(fmt::format("The {} table has no row {}", table, id));
}

// A copy of the row, as the tables that read it are gone once the content is made.
template <class Pointer>
auto Row(const Pointer& row, std::string_view table, int id) {
    if (!row) {
        throw NoRow(table, id);
    }
    return *row;
}

// Returns a reference into the map, not a copy, so it holds only as long as the entry does.
template <class Rows>
const auto& Lookup(const Rows& rows, std::string_view table, int id) {
    const auto found = rows.find(id);
    if (found == rows.end()) {
        throw NoRow(table, id);
    }
    return found->second;
}

}  // namespace

// Any throw in here means that no Content comes into being, so a half-loaded one is never used.
Content::Content()
    : economy(ReadServerFile<EconomyRules>("Economy")),
      fish(ReadServerFile<FishRules>("Fish")),
      summons(ReadServerFile<SummonRules>("Summons")),
      shop(ReadServerFile<ShopRules>("Shop")),
      checkIn(ReadServerFile<CheckInRules>("CheckIn")),
      medals(ReadServerFile<MedalRules>("Medals")),
      social(ReadServerFile<SocialRules>("Social")),
      board(ReadBoardKinds()) {
    GameTables tables{DataSource::PackagedOnly};
    // The kinds come from the Fish rules and not from file names: each kind with skills needs a
    // row in the fish table, and a row without skills is not loaded.
    for (const FishSkills& skills : fish.kinds) {
        fishKinds[skills.id] = Row(tables.GetFishData().GetFishBaseInfo(skills.id), "fish", skills.id);
    }
    for (const int id : FileNumbers("SeaAreaData")) {
        seaAreas[id] = Row(tables.GetSeaAreaData().GetSeaAreaBaseInfo(id), "sea area", id);
    }
    for (const int id : FileNumbers("FishTankData")) {
        tankKinds[id] = Row(tables.GetFishTankData().GetFishTankBaseInfo(id), "tank", id);
    }
    for (const int id : FileNumbers("GuideData")) {
        guides[id] = Row(tables.GetGuideData().GetGuideBaseInfo(id), "guide", id);
    }
    for (const int page : FileNumbers("AccessoryData")) {
        constexpr int kPageSize = 20;
        // A file holds a page of rows, and page 3 is asked for with 3 * 20 = 60. The rows are then
        // kept by their own AccessoryId, not by page.
        const auto rows = tables.GetAccessoryData().ReadAccessoryBaseInfo(page * kPageSize);
        for (const AccessoryBaseInfo& kind : Row(rows, "accessory", page)) {
            ornamentKinds[kind.AccessoryId] = kind;
        }
    }
    ReadRows(tables);
}

void Content::ReadRows(GameTables& tables) {
    constexpr int kFodder = 1;
    m_Fodder = Row(tables.GetFodderData().GetFodderBaseInfo(kFodder), "fodder", kFodder);
    for (const int id : FileNumbers("PropData")) {
        m_PropKinds[id] = Row(tables.GetPropData().GetPropBaseInfo(id), "prop", id);
    }
    for (const int rarity : FileNumbers("FingerlingData")) {
        m_Rarities[rarity] = Row(tables.GetFishData().GetFingerlingBaseInfo(rarity), "rarity", rarity);
    }
    // Needs tankKinds to be filled already, and demands an expansion row for each tank kind.
    for (const auto& [tank, kind] : tankKinds) {
        m_Expansions[tank] =
            Row(tables.GetFishTankExpansionData().GetFishTankExpansionBaseInfo(tank), "expansion", tank);
    }
    // Counts through the levels instead of listing files, so a gap below the last level fails the
    // loading.
    for (int id = 1; id <= LastLevel(); ++id) {
        m_Levels[id] = Row(tables.GetLevelData().GetLevelConditionInfo(id), "level", id);
    }
}

const PropBaseInfo& Content::PropKind(int id) const {
    return Lookup(m_PropKinds, "prop", id);
}

const FingerlingBaseInfo& Content::Rarity(int rarity) const {
    return Lookup(m_Rarities, "rarity", rarity);
}

const FishSkills& Content::SkillsOf(int fishKind) const {
    const FishSkills* skills = FindById(fish.kinds, fishKind);
    if (!skills) {
        throw NoRow("skill", fishKind);
    }
    return *skills;
}

const PassiveSkill& Content::PassiveSkillOf(int fishKind) const {
    // The number behind the passive skill picks the entry, and at() checks it where [] would not.
    return fish.passiveSkills.at(static_cast<int>(SkillsOf(fishKind).passive));
}

const LevelConditionInfo& Content::Level(int id) const {
    return Lookup(m_Levels, "level", id);
}

// Only for a level that the content has, so that a stranger's id never leads to a file.
const LevelLayoutInfo& Content::Layout(int id) const {
    Level(id);
    // Held through the search, the read and the insertion, so two threads never read or add the
    // same layout at once. The reference is used after the lock is released, so entries must
    // neither move nor be erased.
    const std::lock_guard guard(m_LayoutsLock);
    if (const auto found = m_Layouts.find(id); found != m_Layouts.end()) {
        return found->second;
    }
    // Row throws before anything is inserted, so a failed read leaves no entry and the next call
    // tries again.
    return m_Layouts.emplace(id, Row(m_LayoutFiles.ReadLevelLayoutInfo(id), "level layout", id)).first->second;
}

const FishTankExpansionBaseInfo& Content::Expansions(int tank) const {
    return Lookup(m_Expansions, "expansion", tank);
}

// Takes the first area that reaches the level, which needs HighestLevel to rise with the id. With
// areas ending at 10 and 20, level 11 is in the second, and so is 25, as levels past the end fall
// to the last area. There must be at least one area.
const SeaAreaBaseInfo& Content::SeaAreaOf(int level) const {
    for (const auto& [id, area] : seaAreas) {
        if (level <= area.HighestLevel) {
            return area;
        }
    }
    return seaAreas.rbegin()->second;
}

// The total from level 1 up to the given level, whose own value is not included: level 4 adds the
// values of 1, 2 and 3. Level 1 or below gives 0.
int Content::GrowthFor(int level) const {
    int growth = 0;
    for (int lower = 1; lower < level; ++lower) {
        growth += Formulas().GetFishExpValue(lower);
    }
    return growth;
}

}  // namespace marlune::server
