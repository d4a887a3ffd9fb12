// The skills that make special pieces in places of their own choosing.
#pragma once

#include "level/SpecialPieces.h"
#include "level/skills/FishActiveSkillBase.h"

namespace marlune {

// A skill that comes in three versions, one for each kind of special piece.
class SpecialPieceSkill : public FishActiveSkillBase {
protected:
    SpecialPieceSkill(AllEnum::FishActiveSkillType type, Vec3 slotPosition, SpecialKind kind)
        : FishActiveSkillBase(type, slotPosition), m_Kind(kind) {}

    const SpecialKind m_Kind;
};

template <class Skill, SpecialKind kKind>
class SkillOfKind : public Skill {
public:
    SkillOfKind(AllEnum::FishActiveSkillType type, Vec3 slotPosition) : Skill(type, slotPosition, kKind) {}
};

// Converts one or two pieces of the fish's colour.
class ChangePieceSkill : public SpecialPieceSkill {
public:
    using SpecialPieceSkill::SpecialPieceSkill;
    bool SkillRelease(Position fishBattlePositionType) override;

private:
    // Pieces to convert in this release.
    int changePieceNum = 1;
};

// Strengthens a piece of its kind. When there is none, a fish of level 10 or more places a special piece instead.
class RandomIntensifySkill : public SpecialPieceSkill {
public:
    using SpecialPieceSkill::SpecialPieceSkill;
    bool SkillRelease(Position fishBattlePositionType) override;

private:
    bool IsOfOwnKind(const PieceDefinition* type) const;
    void SetPecialPiece(SpecialKind spIndex, Board* selected, bool isIntensify) const;

    // Whether this release makes a strengthened piece.
    bool isIntensifyChange = false;
};

using FASTChangePieceHV = SkillOfKind<ChangePieceSkill, SpecialKind::Line>;
using FASTChangePieceTL = SkillOfKind<ChangePieceSkill, SpecialKind::Bomb>;
using FASTChangePieceFive = SkillOfKind<ChangePieceSkill, SpecialKind::Five>;
using FASTRandomIntensifyHV = SkillOfKind<RandomIntensifySkill, SpecialKind::Line>;
using FASTRandomIntensifyTL = SkillOfKind<RandomIntensifySkill, SpecialKind::Bomb>;
using FASTRandomIntensifyFive = SkillOfKind<RandomIntensifySkill, SpecialKind::Five>;

}  // namespace marlune
