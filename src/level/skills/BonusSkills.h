// The two skills that leave the pieces alone.
#pragma once

#include "level/skills/FishActiveSkillBase.h"

namespace marlune {

// Raises every gain of score until the board has settled after a few more of the player's moves.
class FASTAddBrizzScores : public FishActiveSkillBase {
public:
    using FishActiveSkillBase::FishActiveSkillBase;
    // While the boost runs, this only starts its count again.
    bool SkillRelease(Position fishBattlePositionType) override;

private:
    static constexpr float m_MaxScoresRate = 1;
    static constexpr int m_MaxMoves = 3;

    void onBoardStabilize(bool isPlayerMoved);
    void onScoreIssue(int scoreGain, int x, int y, int& bonus);

    float m_CurScoresRate = 0;
    int m_CurMoves = 0;
};

// Adds one to three moves, by the fish's rarity and level. On a level against the clock it does nothing.
class FASTAddBrizzMoves : public FishActiveSkillBase {
public:
    FASTAddBrizzMoves(AllEnum::FishActiveSkillType type, Vec3 slotPosition, int rareRatioLevel)
        : FishActiveSkillBase(type, slotPosition), m_RareRatioLevel(rareRatioLevel) {}

    bool SkillRelease(Position fishBattlePositionType) override;

private:
    // In percent; the rest is the chance of three.
    struct Chances {
        int ofOne;
        int ofTwo;
    };

    Chances MoveChances() const;

    int m_RareRatioLevel;
};

}  // namespace marlune
