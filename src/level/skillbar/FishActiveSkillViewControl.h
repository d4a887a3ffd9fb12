// The line-up's energy, and the release of its skills. Each fish gathers energy from the normal pieces of its
// position's colour; when its gauge is full a tap releases its skill, one fish at a time, with the board locked.
#pragma once

#include <optional>

#include "core/ui/ViewBaseControl.h"
#include "level/skillbar/IFishActiveSkillView.h"

namespace marlune {

class FishActiveSkillBase;
class PieceDefinition;
struct UserBattleFishInfo;

class FishActiveSkillViewControl : public ViewBaseControl<IFishActiveSkillView> {
public:
    using ViewBaseControl::ViewBaseControl;

    // The energy a destroyed piece gives before the tank's bonus, by how the line-up measures up to the level.
    static double BaseEnergyRate(AllEnum::FightingCapacityStatus status);

private:
    using Position = AllEnum::FishBattlePositionType;
    struct BindProcesser;

    void onViewControlEnable() override;
    void onViewShowComplete() override;
    void onViewControlUpdate() override;
    void onViewControlDisable() override;

    void InitBattleInfo();
    static double GetEnergyGetRate(int curFc, double psAddRate);
    // The entry of the fish that fights in a position.
    std::optional<int> FighterAt(Position position) const;
    bool IsFull(int fishIndex) const { return m_CurFishEnergyNum[fishIndex] >= m_FishEnergyMaxArr[fishIndex]; }
    void SkillEnergyGet(PieceDefinition* pd, int slotNum, int x, int y);
    void AddSkillEnergy(int fishIndex, double addEnergyNum);
    void AddSkillEnergybyProp(Position battlePositionType, float addEnergyRate);

    void SetAllSkillOnClick();
    void CancelAllSkillBtnClick() { View().CancelAllSkillOnClick(); }
    void OnReleaseTapped(int fishIndex);
    void OnDescriptionTapped(int fishIndex);
    static std::string GetSkillDesc(AllEnum::FishActiveSkillType type);

    Routine skillRelease(Position battlePositionType);
    void SkillReleaseStart();
    void SkillReleaseOver();

    // One element for each entry of the line-up, in its order.
    std::vector<Position> m_FishBattlePositionTypeArr;
    // The fighting fish's kind, 0 where none fights.
    std::vector<int> m_FishBattleIdArr;
    Pictures m_BattleFishSpriteArr;
    // Whether a fish fights there.
    std::vector<bool> m_UnLockFlagArr;
    std::vector<AllEnum::FishActiveSkillType> m_ActiveSkillTypeArr;
    // Null without a skill, and until the bar has come to rest.
    std::vector<std::shared_ptr<FishActiveSkillBase>> m_FishActiveSkillArr;
    std::vector<double> m_CurFishEnergyNum;
    std::vector<double> m_FishEnergyMaxArr;
    std::vector<double> m_FishEnergyGetRate;
    // Where each position's slot is, by position.
    std::vector<Vec3> m_FishSkillPosArr;

    bool m_IsUseSkill = false;
    int m_UsingSkillIndex = 0;
    Position m_UsingBattlePos{};
    AllEnum::FishActiveSkillType m_UsingSkillType{};
    std::shared_ptr<FishActiveSkillBase> m_UsingActiveSkill;
};

}  // namespace marlune
