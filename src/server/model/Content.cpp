#include "server/model/Content.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace marlune::server {
namespace {

// The numbers that end the names of a table's files.
std::vector<int> FileNumbers(const std::string& table) {
    std::vector<int> numbers;
    for (const std::string& key : Resources::List("GameData/" + table, ".txt")) {
        numbers.push_back(ParseInt(key.substr(key.rfind('_') + 1)).value());
    }
    return numbers;
}

// The table keeps the row alive.
template <class Pointer>
const auto& Row(const Pointer& row, std::string_view table, int id) {
    if (!row) {
        throw ContentError(fmt::format("The {} table has no row {}", table, id));
    }
    return *row;
}

}  // namespace

Content::Content()
    : economy(ReadServerFile<EconomyRules>("Economy")),
      fish(ReadServerFile<FishRules>("Fish")),
      summons(ReadServerFile<SummonRules>("Summons")),
      shop(ReadServerFile<ShopRules>("Shop")),
      checkIn(ReadServerFile<CheckInRules>("CheckIn")),
      medals(ReadServerFile<MedalRules>("Medals")),
      social(ReadServerFile<SocialRules>("Social")),
      board(ReadBoardKinds()) {
    for (const FishSkills& skills : fish.kinds) {
        fishKinds[skills.id] = Row(m_Tables.GetFishData().GetFishBaseInfo(skills.id), "fish", skills.id);
    }
    for (const int id : FileNumbers("SeaAreaData")) {
        seaAreas[id] = Row(m_Tables.GetSeaAreaData().GetSeaAreaBaseInfo(id), "sea area", id);
    }
    for (const int id : FileNumbers("FishTankData")) {
        tankKinds[id] = Row(m_Tables.GetFishTankData().GetFishTankBaseInfo(id), "tank", id);
    }
    for (const int id : FileNumbers("GuideData")) {
        guides[id] = Row(m_Tables.GetGuideData().GetGuideBaseInfo(id), "guide", id);
    }
    for (const int page : FileNumbers("AccessoryData")) {
        constexpr int kPageSize = 20;
        const auto rows = m_Tables.GetAccessoryData().ReadAccessoryBaseInfo(page * kPageSize);
        for (const AccessoryBaseInfo& kind : Row(rows, "accessory", page)) {
            ornamentKinds[kind.AccessoryId] = kind;
        }
    }
}

const PropBaseInfo& Content::PropKind(int id) const {
    return Row(m_Tables.GetPropData().GetPropBaseInfo(id), "prop", id);
}

const FodderBaseInfo& Content::Fodder() const {
    return Row(m_Tables.GetFodderData().GetFodderBaseInfo(1), "fodder", 1);
}

const FingerlingBaseInfo& Content::Rarity(int rarity) const {
    return Row(m_Tables.GetFishData().GetFingerlingBaseInfo(rarity), "rarity", rarity);
}

const FishSkills& Content::SkillsOf(int fishKind) const {
    return Row(FindById(fish.kinds, fishKind), "skill", fishKind);
}

const PassiveSkill& Content::PassiveSkillOf(int fishKind) const {
    return fish.passiveSkills.at(static_cast<int>(SkillsOf(fishKind).passive));
}

const LevelConditionInfo& Content::Level(int id) const {
    return Row(m_Tables.GetLevelData().GetLevelConditionInfo(id), "level", id);
}

const LevelLayoutInfo& Content::Layout(int id) const {
    return Row(m_Tables.GetLevelData().GetLevelLayoutInfo(id), "level layout", id);
}

const FishTankExpansionBaseInfo& Content::Expansions(int tank) const {
    return Row(m_Tables.GetFishTankExpansionData().GetFishTankExpansionBaseInfo(tank), "expansion", tank);
}

const SeaAreaBaseInfo& Content::SeaAreaOf(int level) const {
    for (const auto& [id, area] : seaAreas) {
        if (level <= area.HighestLevel) {
            return area;
        }
    }
    return seaAreas.rbegin()->second;
}

int Content::GrowthFor(int level) const {
    int growth = 0;
    for (int lower = 1; lower < level; ++lower) {
        growth += Formulas().GetFishExpValue(lower);
    }
    return growth;
}

}  // namespace marlune::server
