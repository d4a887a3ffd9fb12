// The skills that wait, for as long as it takes, until the player has picked pieces on the board.
#pragma once

#include "level/SpecialPieces.h"
#include "level/skills/FishActiveSkillBase.h"

namespace marlune {

// Works on the tapped piece. From level 10 it may work on a random piece too, and from 50 it also adds a random
// special.
class AppointSkill : public FishActiveSkillBase {
public:
    using FishActiveSkillBase::FishActiveSkillBase;
    bool SkillRelease(Position fishBattlePositionType) final;

protected:
    virtual void WorkOnTapped(Board& cell) = 0;
    virtual void WorkOnExtra(Board& cell) { WorkOnTapped(cell); }
    // Whether this tap also works on a random cell; each skill names its own.
    virtual bool& ExtraFlag() = 0;

private:
    void RandomEnsureByFishLevel();
    void RandomSpecialPiece(Board& selected) const { Convert(selected, SpecialType(RandomSpecialKind())); }

    Ref<Board> m_Selected;
    bool isRandomPiece = false;
};

template <SpecialKind kKind>
class AppointChangePieceSkill : public AppointSkill {
public:
    using AppointSkill::AppointSkill;

private:
    void WorkOnTapped(Board& cell) override { Convert(cell, SpecialType(kKind)); }
};

class FASTAppointChangePieceHV final : public AppointChangePieceSkill<SpecialKind::Line> {
public:
    using AppointChangePieceSkill::AppointChangePieceSkill;

private:
    bool& ExtraFlag() override { return isRandomHV; }
    bool isRandomHV = false;
};

class FASTAppointChangePieceTL final : public AppointChangePieceSkill<SpecialKind::Bomb> {
public:
    using AppointChangePieceSkill::AppointChangePieceSkill;

private:
    bool& ExtraFlag() override { return isRandomTL; }
    bool isRandomTL = false;
};

class FASTAppointChangePieceFive final : public AppointChangePieceSkill<SpecialKind::Five> {
public:
    using AppointChangePieceSkill::AppointChangePieceSkill;

private:
    bool& ExtraFlag() override { return isRandomFive; }
    bool isRandomFive = false;
};

class FASTAppointCrossBrizz final : public AppointSkill {
public:
    using AppointSkill::AppointSkill;

private:
    void WorkOnTapped(Board& cell) override;
    void WorkOnExtra(Board& cell) override;
    bool& ExtraFlag() override { return isRandomTL; }
    bool isRandomTL = false;
};

// Swaps two neighbours that are tapped one after the other, whether or not that makes a match.
class FASTTranspositionPiece : public FishActiveSkillBase {
public:
    using FishActiveSkillBase::FishActiveSkillBase;
    bool SkillRelease(Position fishBattlePositionType) override;

private:
    Ref<Board> selectFirstBoard;
    Ref<Board> selectSecondBoard;
};

}  // namespace marlune
