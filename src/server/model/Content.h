// The server's own copy of the designers' tables, and its rules.
#pragma once

#include <map>
#include <mutex>

#include "data/tables/GameTables.h"
#include "engine/reflect/JsonFields.h"
#include "engine/resource/Resources.h"
#include "server/model/LevelBounds.h"
#include "server/model/Rules.h"

namespace marlune::server {

template <class Record>
Record ReadServerFile(const std::string& name) {
    Record record;
    ReadJson(Resources::Require("Server/" + name, ".json"), record, "Server/" + name);
    return record;
}

inline constexpr int kFodderProp = static_cast<int>(AllEnum::GamePropType::GPT_FT_NormalFodder);

constexpr int UniversalScale(int rarity) {
    return static_cast<int>(AllEnum::GamePropType::GPT_FF_NormalFlakes) + rarity;
}

// A lookup by id throws for one that its table lacks, so an id from a client is checked first. Every row is read when
// it is made, and none changes after, so that it is safe to read from any thread and no request finds one missing that
// was there at the start. Only the levels' layouts, which cost far more to read than all the rest and of which a game
// plays a few, are read as each is first asked for, under a lock, and then stay where they are.
class Content {
public:
    Content();

    const FishBaseInfo& FishKind(int id) const { return fishKinds.at(id); }
    const AccessoryBaseInfo& OrnamentKind(int id) const { return ornamentKinds.at(id); }
    const FishTankBaseInfo& TankKind(int id) const { return tankKinds.at(id); }
    const PropBaseInfo& PropKind(int id) const;
    const FodderBaseInfo& Fodder() const { return m_Fodder; }
    const FingerlingBaseInfo& Rarity(int rarity) const;
    const FishSkills& SkillsOf(int fishKind) const;
    const PassiveSkill& PassiveSkillOf(int fishKind) const;
    const LevelConditionInfo& Level(int id) const;
    const LevelLayoutInfo& Layout(int id) const;
    const FishTankExpansionBaseInfo& Expansions(int tank) const;
    const EquationData& Formulas() const { return m_Formulas; }

    // The last one, for a level beyond them all.
    const SeaAreaBaseInfo& SeaAreaOf(int level) const;
    int LastLevel() const { return seaAreas.rbegin()->second.HighestLevel; }
    // The growth points with which a fish reaches the level.
    int GrowthFor(int level) const;

    const EconomyRules economy;
    const FishRules fish;
    const SummonRules summons;
    const ShopRules shop;
    const CheckInRules checkIn;
    const MedalRules medals;
    const SocialRules social;
    const BoardKinds board;

    std::map<int, FishBaseInfo> fishKinds;
    std::map<int, AccessoryBaseInfo> ornamentKinds;
    std::map<int, FishTankBaseInfo> tankKinds;
    std::map<int, SeaAreaBaseInfo> seaAreas;
    std::map<int, GuideBaseInfo> guides;

private:
    void ReadRows(GameTables& tables);

    FodderBaseInfo m_Fodder;
    const EquationData m_Formulas{DataSource::PackagedOnly};
    std::map<int, PropBaseInfo> m_PropKinds;
    std::map<int, FingerlingBaseInfo> m_Rarities;
    std::map<int, LevelConditionInfo> m_Levels;
    mutable std::mutex m_LayoutsLock;
    const LevelData m_LayoutFiles{DataSource::PackagedOnly};
    mutable std::map<int, LevelLayoutInfo> m_Layouts;
    std::map<int, FishTankExpansionBaseInfo> m_Expansions;
};

}  // namespace marlune::server
