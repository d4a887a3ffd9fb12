/*
 * Has the bot play whole games and reports, for each level, how many it won. RunTrials goes
 * through the levels, RunTrial gives each a fresh LevelTrial that keeps one login for all its
 * games, and Play takes a single game from entry to result screen. A lost game is a normal
 * outcome, while an exception ends that level's trial without a tally. The level's status drives
 * the play loop: below GS_ProSettlement the bot moves on.
 */
#include "playtest/LevelTrial.h"

#include <fmt/ranges.h>
#include <iostream>

#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "level/CurrentLevel.h"
#include "level/rules/GameWinCondition.h"
#include "playtest/BoardSteps.h"
#include "playtest/LevelSteps.h"
#include "playtest/Login.h"

namespace marlune {
namespace {

using enum AllEnum::GameStatus;

constexpr int kEnergyForAllGames = 100'000;
// A board that stays shut for this long, with the level still on, has hung.
constexpr int kMostLulls = 4;
constexpr double kLongestSettlement = 300;
// Against the clock the bot keeps to a person's pace, or its wins would say nothing.
constexpr double kSecondsPerMove = 4;

// Holds won games only, so the length of either list is the number of wins.
struct Tally {
    std::vector<int> scores;
    std::vector<int> spent;
    double gameSeconds = 0;
};

// Takes the tally by value because it sorts the lists. They are sorted apart from each other, so
// the third score and the third spent value need not belong to the same game.
void PrintTally(int level, const TrialPlan& plan, Tally tally) {
    std::cout << fmt::format("level {}: {}/{}", level, tally.scores.size(), plan.games);
    if (plan.showsScores) {
        std::ranges::sort(tally.scores);
        std::ranges::sort(tally.spent);
        std::cout << fmt::format("  scores {}  spent {}  game seconds {:.0f}", tally.scores, tally.spent,
                                 tally.gameSeconds);
    }
    std::cout << std::endl;
}

bool RunTrial(int level, const TrialPlan& plan, const PlayOptions& options) {
    LevelTrial trial(options);
    Tally tally;
    // Declared outside the try block so that the error line can name the game that broke.
    int game = 1;
    try {
        for (; game <= plan.games; ++game) {
            if (const LevelOutcome outcome = trial.Play(level); outcome.isWon) {
                tally.scores.push_back(outcome.score);
                tally.spent.push_back(outcome.spent);
            }
        }
    } catch (const std::exception& error) {
        std::cerr << fmt::format("level {} broke in game {}: {}\n", level, game, error.what());
        trial.GetPlayer().ReportFailure(fmt::format("level-{}", level));
        return false;
    }
    tally.gameSeconds = Time::RealTime();
    PrintTally(level, plan, std::move(tally));
    return true;
}

}  // namespace

// The account and the scene have to be set before LogIn, which is where the player is first asked
// for the game.
LevelTrial::LevelTrial(const PlayOptions& options) : m_Player(options) {
    server::AccountPreset account = server::AccountPreset::Named("level61");
    account.energy = kEnergyForAllGames;
    m_Player.Options().account = account;
    m_Player.Options().scene = "Empty";
    LogIn(m_Player);
}

LevelOutcome LevelTrial::Play(int level) {
    EnterLevel(m_Player, level);
    ChooseLevelFish(m_Player);
    // Read before the first move, as the figure to subtract from. In a game that is not counted in
    // moves, 60 here and 15 once play is decided give 45 spent.
    const int allowance = CurrentGoals().GetGameCondition();
    PlayUntilDecided();
    const int spent =
        CurrentGoals().IsMovesGame() ? CurrentGoals().UsedMoves() : allowance - CurrentGoals().GetGameCondition();

    // The win is told by which result screen is present, since GS_Over is reached either way.
    const auto isWon = [] { return static_cast<bool>(World::Find("LevelVetoryInfoView(Clone)")); };
    const auto hasResult = [&] {
        return CurrentGoals().LevelStatus() == GS_Over && (isWon() || World::Find("LevelFailInfoView(Clone)"));
    };
    m_Player.WaitFor(hasResult, "the result screen", kLongestSettlement);
    return {isWon(), CurrentGoals().GetScores(), spent};
}

void LevelTrial::PlayUntilDecided() {
    for (int lulls = 0; CurrentGoals().LevelStatus() < GS_ProSettlement;) {
        // One move at a time, so that the status is checked between moves. A move clears the
        // count, and the fifth empty answer in a row throws.
        lulls = Autoplay(m_Player, 1) > 0 ? 0 : lulls + 1;
        if (lulls > kMostLulls) {
            throw PlayError("the level goes on, but the board takes no move");
        }
        if (!CurrentGoals().IsMovesGame()) {
            // The deadline is fixed when the lambda is made, not at each check. The pause also
            // ends early once the level is decided.
            const auto hasThought = [until = Time::Now() + kSecondsPerMove] {
                return Time::Now() >= until || CurrentGoals().LevelStatus() >= GS_ProSettlement;
            };
            m_Player.WaitFor(hasThought, "the next move");
        }
    }
    // Closes the popup without taking its offer, so the game can go on to its result.
    if (CurrentGoals().LevelStatus() == GS_ProSettlement) {
        m_Player.Tap("MovesOverView(Clone)/AnimGo/Content/Title/Btn_Close");
    }
}

bool RunTrials(const TrialPlan& plan, const PlayOptions& options) {
    bool isSound = true;
    for (int level = plan.firstLevel; level <= plan.lastLevel; ++level) {
        // RunTrial stands before the && so that the remaining levels are still played after one
        // has broken.
        isSound = RunTrial(level, plan, options) && isSound;
    }
    return isSound;
}

}  // namespace marlune
