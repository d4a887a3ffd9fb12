// The skills that clear, hit or recolour pieces of their own choosing.
#pragma once

#include "level/skills/FishActiveSkillBase.h"

namespace marlune {

// Clears some or all pieces of the fish's colour, and from level 30 a few others.
class FASTBrizzPieceColor : public FishActiveSkillBase {
public:
    using FishActiveSkillBase::FishActiveSkillBase;
    bool SkillRelease(Position fishBattlePositionType) override;

private:
    void Clear(const BoardList& cells) const;

    // Of the fish's colour, and of the others.
    int SkillPieceCount = 0;
    int PieceCountMax = 0;
    BoardList randomBoard;
};

// Gives the fish's colour to the scarcest of the other three line-up colours, and from level 10 to a few more pieces.
class FASTChangePieceColor : public FishActiveSkillBase {
public:
    using FishActiveSkillBase::FishActiveSkillBase;
    bool SkillRelease(Position fishBattlePositionType) override;

private:
    void Recolour(const BoardList& cells, int colour) const;

    // Pieces recoloured at random, besides those of the scarcest colour.
    int PieceCountMax = 0;
    BoardList randomBoard;
};

// One or two cross blasts, centred on pieces of the fish's colour.
class FASTRandomCrossBrizz : public FishActiveSkillBase {
public:
    using FishActiveSkillBase::FishActiveSkillBase;
    bool SkillRelease(Position fishBattlePositionType) override;

private:
    // Blasts in one release.
    int changePieceNum = 1;
};

// One or two hammer blows, on what the level still asks for or else on any piece.
class FASTRandomHimor : public FishActiveSkillBase {
public:
    using FishActiveSkillBase::FishActiveSkillBase;
    bool SkillRelease(Position fishBattlePositionType) override;

private:
    void Hit(Board& cell) const;
};

}  // namespace marlune
