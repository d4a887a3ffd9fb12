/*
 * Holds two skills that finish in a single SkillRelease call: one raises the score for a number of
 * moves through board delegates, the other draws a number of moves at random.
 */
#include "level/skills/BonusSkills.h"

#include "board/QuorlRelay.h"
#include "data/tables/LevelGains.h"
#include "engine/base/Random.h"
#include "engine/base/Saturating.h"
#include "level/CurrentLevel.h"
#include "level/rules/GameWinCondition.h"

namespace marlune {

bool FASTAddBrizzScores::SkillRelease(Position) {
    // Zero moves left means that the handlers are not registered. A release during a running boost
    // only renews the rate and the count; registering again would count each move twice.
    if (m_CurMoves == 0) {
        QuorlRelay::dlgOnBoardStabilize.Add(this, &FASTAddBrizzScores::onBoardStabilize);
        QuorlRelay::dlgOnScoreIssue.Add(this, &FASTAddBrizzScores::onScoreIssue);
    }
    m_CurScoresRate = m_MaxScoresRate * ByLevel({1.0f, 1.2f, levelgains::kBestScoreRate});
    m_CurMoves = m_MaxMoves + ByLevel({0, 0, 0, 1});
    return true;
}

void FASTAddBrizzScores::onBoardStabilize(bool isPlayerMoved) {
    // Only the player's own moves use up the boost.
    if (isPlayerMoved && --m_CurMoves == 0) {
        QuorlRelay::dlgOnBoardStabilize.RemoveAllOf(this);
        QuorlRelay::dlgOnScoreIssue.RemoveAllOf(this);
    }
}

void FASTAddBrizzScores::onScoreIssue(int scoreGain, int, int, int& bonus) {
    bonus = SaturatingCast<int>(m_CurScoresRate * static_cast<float>(scoreGain));
}

FASTAddBrizzMoves::Chances FASTAddBrizzMoves::MoveChances() const {
    switch (m_RareRatioLevel) {
        case 1:
            return ByLevel<Chances>({{70, 30}, {40, 60}});
        case 2:
            return ByLevel<Chances>({{50, 50}, {20, 80}, {0, 70}});
        case 3:
            return ByLevel<Chances>({{40, 60}, {10, 90}, {0, 60}, {0, 40}});
        default:
            return {0, 0};
    }
}

bool FASTAddBrizzMoves::SkillRelease(Position) {
    const Chances chances = MoveChances();
    const int draw = Random::Range(0, 100);
    int moves = levelgains::kMostMovesOfASkill;
    // The chances stack up: with {40, 60} a draw of 39 gives one move and 40 gives two. With {0,
    // 70} a draw of 75 passes both and keeps the maximum.
    if (draw < chances.ofOne) {
        moves = 1;
    } else if (draw < chances.ofOne + chances.ofTwo) {
        moves = 2;
    }
    CurrentGoals().UpdateMoves(-moves);
    return true;
}

}  // namespace marlune
