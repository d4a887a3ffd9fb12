/*
 * Builds the skill object that belongs to a battle fish. GetActiveSkillByType looks the fish's
 * skill type up in a table of maker functions, calls the one it finds, and then sets the level,
 * which is searched for in the player's tank data. The new object is handed over as a shared
 * pointer, and the factory keeps none itself.
 */
#include "level/skills/SkillFactory.h"

#include <map>

#include "data/player/UserDataRoot.h"
#include "level/skills/BonusSkills.h"
#include "level/skills/ClearingSkills.h"
#include "level/skills/ConversionSkills.h"
#include "level/skills/TapSkills.h"

namespace marlune {
namespace {

using enum AllEnum::FishActiveSkillType;
using SkillPointer = std::shared_ptr<FishActiveSkillBase>;

// Fits the skills whose constructor takes just the type and the slot position. One that needs more
// of the fish gets a maker of its own, as MakeAddMoves does for the rarity.
template <class Skill>
SkillPointer Make(const UserBattleFishInfo& fish, Vec3 slotPosition) {
    return std::make_shared<Skill>(fish.ActiveSkillType, slotPosition);
}

SkillPointer MakeAddMoves(const UserBattleFishInfo& fish, Vec3 slotPosition) {
    return std::make_shared<FASTAddBrizzMoves>(fish.ActiveSkillType, slotPosition, fish.RareRatioLevel);
}

// A skill type without an entry here yields no skill at all, so a new skill class has to be added
// to this table.
const std::map<AllEnum::FishActiveSkillType, SkillPointer (*)(const UserBattleFishInfo&, Vec3)> kMakers = {
    {FAST_AddBrizz_Scores, Make<FASTAddBrizzScores>},
    {FAST_AddBrizz_Moves, MakeAddMoves},
    {FAST_BrizzPiece_Color, Make<FASTBrizzPieceColor>},
    {FAST_ChangePiece_Color, Make<FASTChangePieceColor>},
    {FAST_ChangePiece_HV, Make<FASTChangePieceHV>},
    {FAST_ChangePiece_TL, Make<FASTChangePieceTL>},
    {FAST_ChangePiece_Five, Make<FASTChangePieceFive>},
    {FAST_Random_Himor, Make<FASTRandomHimor>},
    {FAST_Random_CrossBrizz, Make<FASTRandomCrossBrizz>},
    {FAST_RandomIntensify_HV, Make<FASTRandomIntensifyHV>},
    {FAST_RandomIntensify_TL, Make<FASTRandomIntensifyTL>},
    {FAST_RandomIntensify_Five, Make<FASTRandomIntensifyFive>},
    {FAST_Transposition_Piece, Make<FASTTranspositionPiece>},
    {FAST_Appoint_HV, Make<FASTAppointChangePieceHV>},
    {FAST_Appoint_TL, Make<FASTAppointChangePieceTL>},
    {FAST_Appoint_Five, Make<FASTAppointChangePieceFive>},
    {FAST_Appoint_CrossBrizz, Make<FASTAppointCrossBrizz>},
};

int LevelOf(const UserBattleFishInfo& fighter) {
    if (const auto tank = UserDataRoot::Instance().GetUserAllFishTankData().GetUserFishTankInfo(fighter.FishTankID)) {
        for (const auto& fish : tank->UserFishInfoList) {
            if (fish->FishSoleId == fighter.FishSoleId) {
                return fish->Level;
            }
        }
    }
    // Reached when either the tank or the fish is missing. As a level, 0 puts ByLevel in its first
    // tier, so the skill still works at its weakest.
    return 0;
}

}  // namespace

SkillPointer GetActiveSkillByType(const UserBattleFishInfo& fish, Vec3 slotPosition) {
    const auto maker = kMakers.find(fish.ActiveSkillType);
    if (maker == kMakers.end()) {
        return nullptr;
    }
    SkillPointer skill = maker->second(fish, slotPosition);
    // The constructors do not take the level, so it has to be set before the first SkillRelease.
    skill->FishLevel = LevelOf(fish);
    return skill;
}

}  // namespace marlune
