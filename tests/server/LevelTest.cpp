// Levels, their rewards, and the tutorial.
#include "server/ServerFixture.h"

namespace marlune::server {
namespace {

constexpr int kResult = BS_GameLevelResultInfoMessage;

class LevelTest : public ServerFixture {
protected:
    static ActionParam Report(int level, int score, bool won = true) {
        return {
            {"StageNum", level}, {"StageFlag", won ? 0 : 1},
            {"ScoreWin", score}, {"SelectFishTypeId", 2},
            {"Props1Used", 1},   {"JsonCustomsClearance", R"([{"Type":8,"Number":600}])"},
        };
    }

    Answer StartAndFinish(const ActionParam& report) {
        Ask(BS_UseProp, {{"LvBuyProps", "[]"}});
        return Ask(kResult, report);
    }

    Answer Event(const char* name) { return Ask(BS_NormalGameRecord, {{"EventId", name}}); }

    std::string PlaceReward(int kind, int tank) {
        const std::string reward =
            fmt::format(R"([{{"JsonPassRewardTypeId":{},"JsonPassRewardPutInFishbowlId":{}}}])", kind, tank);
        return Ask(BS_SpecialRewards, {{"JsonPassReward", reward}, {"Type", 1}}).Text("_results");
    }
};

TEST_F(LevelTest, AWinOpensTheNextLevelAndIsPaidOnce) {
    Play("new");
    const Answer win = StartAndFinish(Report(1, 2500));
    EXPECT_EQ(std::tuple(win.Result(), win.Int("StarWin"), win.Int("Silver"), win.Int("Gold"), win.Int("FishTypeId")),
              std::tuple(1, 2, 270, 7, 2));
    const Answer& player = win.Push(BS_GameUserInfoUpdate_Message);
    EXPECT_EQ(std::tuple(player.Int("ReachLvl"), player.Int("Silver"), player.Int("EnergyNum")),
              std::tuple(2, 1270, 14));
    EXPECT_EQ(win.PushIds(), (std::vector{28051, 24050, 24055, 24054, 24082, 24056, 24057, 24058, 24062}));
    EXPECT_EQ(std::pair(PropCount(15), PropCount(31002)), std::pair(1, 2));

    ExpectRefusal(0, kResult, Report(1, 2500));
    ExpectRefusal(0, kResult, Report(3, 2500));

    const Answer replay = StartAndFinish(Report(1, 10));
    EXPECT_EQ(std::pair(replay.Int("StarWin"), replay.Int("Gold")), std::pair(1, 0));
    EXPECT_TRUE(State().levels == (std::vector<LevelResult>{{2, 2500}}));
}

TEST_F(LevelTest, ALossOpensNothingAndEveryResultCostsEnergy) {
    Play("new energy=1");
    const Answer loss = Ask(kResult, Report(1, 9000, false));
    EXPECT_EQ(std::pair(loss.Int("Silver"), loss.Int("FishTypeId")), std::pair(0, 0));
    EXPECT_TRUE(State().levels.empty());
    ExpectRefusal(0, kResult, Report(1, 9000));
    ExpectRefusal(2, BS_UseProp, {{"LvBuyProps", "[]"}});
}

TEST_F(LevelTest, APropThatIsLackingIsBoughtAtTheStart) {
    Play("new props=0 coins=250 diamonds=0");
    ExpectRefusal(5, BS_UseProp, {{"LvBuyProps", R"([{"PropsTypeId":1},{"PropsTypeId":2}])"}});
    ExpectRefusal(4, BS_UseProp, {{"LvBuyProps", R"([{"PropsTypeId":3,"PropId":3}])"}});
    ExpectRefusal(2, BS_GameAddMovesByDiamond);
    EXPECT_EQ(Ask(BS_UseProp, {{"LvBuyProps", R"([{"PropsTypeId":1}])"}}).Int("UsePropsType"), 1);
    EXPECT_EQ(State().coins, 50);
}

TEST_F(LevelTest, AFishWithoutRoomWaitsForTheVictoryScreenAndIsGivenOnce) {
    Play("midgame fullTank=true tanks=2");
    const std::size_t fish = State().fish.size();
    StartAndFinish(Report(21, 2500));
    EXPECT_EQ(Event("WinWindow_Appear").Push(BS_SpecialRewards).Text("_results"), "fishbowlFishFull!");
    EXPECT_EQ(PlaceReward(2, 1), "fishbowlFishFull!");
    EXPECT_NE(PlaceReward(18, 2), "success!");
    EXPECT_EQ(PlaceReward(2, 2), "success!");
    EXPECT_NE(PlaceReward(2, 2), "success!");
    EXPECT_EQ(State().fish.size(), fish + 1);
    EXPECT_TRUE(Event("WinWindow_Appear").pushes.empty());

    const ActionParam release{{"JsonPassReward", R"([{"JsonPassRewardTypeId":2}])"}};
    EXPECT_EQ(ResultOf(BS_SellUserFishInLevel, release), 1);
    EXPECT_EQ(State().fish.size(), fish);
    ExpectRefusal(0, BS_SellUserFishInLevel, release);

    StartAndFinish(Report(21, 2600));
    Ask(BS_UseProp, {{"LvBuyProps", "[]"}});
    EXPECT_TRUE(State().mail.back().attachments == (Items{{Asset::Fish, 2, 1}}))
        << "one that is never placed is mailed";
}

TEST_F(LevelTest, TheLastGuideOfAChainCompletesAllOfItAndTheCheckInWaitsForTheTutorial) {
    Play("new");
    const auto opensCheckIn = [this] { return Event("Game_Enter").Push(BS_MainScene).Int("_type") == 1; };
    EXPECT_FALSE(opensCheckIn());
    ExpectRefusal(0, BS_User_Guide_Data_Add_Message, {{"GuideId", 9999}});

    const Answer chain =
        Ask(BS_User_Guide_Data_Add_Message, {{"GuideId", 9002}}).Push(BS_User_Guide_Data_Update_Message);
    EXPECT_EQ(std::pair(chain.Int("Speed"), chain.List().size()), std::pair(7000, std::size_t{2}));
    const Answer anyTime =
        Ask(BS_User_Guide_Data_Add_Message, {{"GuideId", 9003}}).Push(BS_User_Guide_Data_Update_Message);
    EXPECT_EQ(anyTime.Int("Speed"), 7000);
    EXPECT_NE(anyTime.Text("UserGuideMillisecond"), chain.Text("UserGuideMillisecond"));

    EXPECT_TRUE(opensCheckIn());
    EXPECT_FALSE(opensCheckIn());
    Pass(24h);
    EXPECT_TRUE(opensCheckIn());
}

}  // namespace
}  // namespace marlune::server
