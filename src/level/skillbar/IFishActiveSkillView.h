// A level's skill bar: a bowl for each fish of the line-up, which fills with water as the fish gathers energy.
#pragma once

#include "data/DataEnums.h"
#include "level/LevelWidgets.h"

namespace marlune {

class IFishActiveSkillView : public IViewBase {
public:
    using Position = AllEnum::FishBattlePositionType;

    // Three lists of one length; a flag says whether a fish fights in that position.
    virtual void InitView(const std::vector<Position>& fishBattlePositionTypes, const Pictures& fishSkillSprite,
                          const std::vector<bool>& unlockFlagArr) = 0;
    virtual void SetSkillOnClickOfReleaseSkill(Position position, Action onClick) = 0;
    virtual void SetSkillOnClickOfShowDescr(Position position, Action onClick) = 0;
    // The two buttons of a slot lie on top of each other; this says which of them a touch reaches.
    virtual void SetReleaseButtonInFront(Position position, bool isInFront) = 0;
    virtual void CancelAllSkillOnClick() = 0;
    // In percent.
    virtual void SetSkillEnergy(Position position, int energyRate) = 0;
    virtual void SetFishSkill(Position position, bool isSkillOk) = 0;
    virtual void ShowFishSkillDesc(Position position, const std::string& skillDesc) = 0;
    virtual void SkillAnimStart(Position position, std::shared_ptr<Picture> fishSp, const std::string& skillDescr) = 0;
    virtual void SkillReleaseOver(Position position) = 0;
    // Shown while a skill waits for the player to pick a piece.
    virtual void SetSkillMask(bool isShow) = 0;
    virtual Component& GetSkillHost() = 0;
    // By position.
    virtual std::vector<Vec3> GetFishSkilPosArr() = 0;
    // A place to print the gauges while tuning them; the game shows nothing.
    virtual void DebugText(const std::vector<double>& /*energy*/, const std::vector<double>& /*energyMax*/,
                           const std::vector<double>& /*energyRate*/) {}
};

}  // namespace marlune
