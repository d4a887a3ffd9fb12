// Measures how hard the levels are. The bot plays them in the whole game, by touches, with no props, no skills and no
// continue.
#pragma once

#include "playtest/Player.h"

namespace marlune {

struct LevelOutcome {
    bool isWon = false;
    // As the board counted it, before the tank's bonus.
    int score = 0;
    // Moves or seconds.
    int spent = 0;
};

// A fresh game whose player has every level open. One seed gives one run of outcomes.
class LevelTrial {
public:
    explicit LevelTrial(const PlayOptions& options);

    // From the choice of fish to the result screen. Throws a PlayError when the level hangs or logs an error.
    LevelOutcome Play(int level);
    Player& GetPlayer() { return m_Player; }

private:
    void PlayUntilDecided();

    Player m_Player;
};

struct TrialPlan {
    int firstLevel = 1;
    int lastLevel = 1;
    int games = 20;
    // Adds what each won game scored and spent.
    bool showsScores = false;
};

// Prints "level 7: 14/20" for each level. False when a game broke; its level and seed are on the error stream.
bool RunTrials(const TrialPlan& plan, const PlayOptions& options);

}  // namespace marlune
