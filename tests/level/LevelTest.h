// Plays a level that the test writes itself, in the whole game and against the local servers.
#pragma once

#include <gtest/gtest.h>

#include "board/BrizzGameManager.h"
#include "data/DataEnums.h"
#include "level/CurrentLevel.h"
#include "level/rules/GameWinCondition.h"
#include "net/ActionParam.h"
#include "playtest/Player.h"
#include "playtest/TemporaryFolder.h"

namespace marlune {

class LevelTest : public testing::Test {
protected:
    // Every line-up charges at the full rate in it.
    static constexpr int kLevel = 1;
    static constexpr int kBlue = 0;
    static constexpr int kYellow = 1;
    static constexpr int kRed = 3;
    static constexpr double kSkillCost = 10;

    LevelTest();
    void TearDown() override { player.CheckLog(); }

    // Settings as in a level's source. The board is plain and the one fish common, unless they say otherwise.
    void Enter(std::string settings, const std::vector<int>& props = {});
    // Confirms the first fish, and waits until the board takes input.
    void Begin();
    void Play(const std::string& settings);

    // Call before the fish is confirmed. The skills go into the first positions, and the tank gives no bonus.
    void SetLineUp(const std::vector<AllEnum::FishActiveSkillType>& skills);
    // Tells the level that so many pieces were destroyed, and leaves the board as it is, so nothing cascades.
    void Report(int colour, int count);
    void SpendAllMoves();

    AllEnum::GameStatus Status() const { return CurrentGoals().LevelStatus(); }
    // Both give the seconds that it took.
    double Await(const std::function<bool()>& condition);
    double AwaitStatus(AllEnum::GameStatus status);

    std::string TextAt(const std::string& path);
    // The requests with that number that the server has had.
    std::vector<ActionParam> Sent(int actionId);

    template <class... Types>
    static int CountPieces() {
        return std::ranges::count_if(CurrentBoard().board, [](Board* cell) { return IsExactly<Types...>(cell->pd()); });
    }

    Player player;

private:
    bool m_IsLoggedIn = false;
    // The servers read the level from here, and judge its result by it.
    TemporaryFolder m_ServerTables;
};

}  // namespace marlune
