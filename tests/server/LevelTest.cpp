// Levels, their rewards, and the tutorial.
#include "server/ServerFixture.h"

namespace marlune::server {
namespace {

constexpr int kResult = BS_GameLevelResultInfoMessage;

// Adds to the fixture the steps of playing a level: a start by BS_UseProp, which the server
// demands before it takes a result, then the report of that result, and what the client does with
// a fish won.
class LevelTest : public ServerFixture {
protected:
    // StageFlag is 0 for a win and 1 for a loss. The remaining values are an honest game on the
    // fixture's level 1; tests overwrite single ones with Set.
    static ActionParam Report(int level, int score, bool won = true) {
        return {
            {"StageNum", level}, {"StageFlag", won ? 0 : 1},
            {"ScoreWin", score}, {"SelectFishTypeId", 2},
            {"Props1Used", 1},   {"JsonCustomsClearance", R"([{"Type":8,"Number":600}])"},
        };
    }

    // The answer to the start is dropped, so a start that was refused shows only when the result
    // is refused in turn.
    Answer StartAndFinish(const ActionParam& report) {
        Ask(BS_UseProp, {{"LvBuyProps", "[]"}});
        return Ask(kResult, report);
    }

    Answer Event(const char* name) { return Ask(BS_NormalGameRecord, {{"EventId", name}}); }

    // Only the first fish of the line-up plays, as one of this kind.
    void LineUpOf(int kind) {
        // The line-up holds ids of fish, not their kinds, and 0 leaves a place empty. The account
        // needs at least one fish, or at(0) throws.
        Edit([kind](Account& account) {
            std::ranges::fill(account.lineUp, 0);
            account.lineUp.at(0) = account.fish.at(0).id;
            account.fish.at(0).kind = kind;
        });
    }

    // Returns the server's text and not a number, as success and the reasons against it are told
    // apart by "_results". PlaceReward(2, 1) asks to put the fish of kind 2 into tank 1.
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
    // The push carries totals, not gains: 1270 silver includes the 270 just won.
    const Answer& player = win.Push(BS_GameUserInfoUpdate_Message);
    EXPECT_EQ(std::tuple(player.Int("ReachLvl"), player.Int("Silver"), player.Int("EnergyNum")),
              std::tuple(2, 1270, 14));
    // Compares the whole sequence, so a push that is added, dropped or moved fails here.
    EXPECT_EQ(win.PushIds(), (std::vector{28051, 24050, 24055, 24054, 24082, 24056, 24057, 24058, 24062}));
    EXPECT_EQ(std::pair(PropCount(15), PropCount(31002)), std::pair(1, 2));

    ExpectRefusal(0, kResult, Report(1, 2500));
    ExpectRefusal(0, kResult, Report(3, 2500));

    // A replay is accepted but pays no gold the second time, and its lower score leaves the stored
    // 2 stars and 2500 points as they were.
    const Answer replay = StartAndFinish(Report(1, 10));
    EXPECT_EQ(std::pair(replay.Int("StarWin"), replay.Int("Gold")), std::pair(1, 0));
    EXPECT_TRUE(State().levels == (std::vector<LevelResult>{{2, 2500}}));
}

TEST_F(LevelTest, AResultCountsOnceAndOnlyForAStartThatWasPaidFor) {
    Play("new energy=2");
    // No level was started yet, so even a plausible win is refused.
    ExpectRefusal(0, kResult, Report(1, 2500));
    const Answer loss = StartAndFinish(Report(1, 9000, false));
    EXPECT_EQ(std::tuple(loss.Result(), loss.Int("Silver"), loss.Int("FishTypeId")), std::tuple(1, 0, 0));
    EXPECT_TRUE(State().levels.empty());
    // The start costs the energy, not the result: of 2 there is 1 left after a loss, which pays
    // nothing and records no level in spite of its 9000 points.
    EXPECT_EQ(State().energy, 1);
    // The loss has used up the start, so neither the same report again nor a win in its place is
    // taken.
    ExpectRefusal(0, kResult, Report(1, 9000, false));
    ExpectRefusal(0, kResult, Report(1, 2500));

    EXPECT_EQ(StartAndFinish(Report(1, 2500)).Int("StarWin"), 2);
    ExpectRefusal(0, kResult, Report(1, 2500));
    // The second start took the last energy, so a third is refused with 2.
    ExpectRefusal(2, BS_UseProp, {{"LvBuyProps", "[]"}});
    EXPECT_TRUE(State().levels == (std::vector<LevelResult>{{2, 2500}}));
}

// The fixture's level 1 has 20 moves and a board of four colours.
TEST_F(LevelTest, AResultBeyondWhatTheLevelCouldGiveIsRefused) {
    Play("new");
    // One start serves the whole test. A refused result must leave it open, or the honest report
    // at the end would fail.
    Ask(BS_UseProp, {{"LvBuyProps", "[]"}});
    // Takes the report by value, so each forgery is a copy with one thing changed and honest stays
    // as it is.
    const auto with = [](ActionParam report, const char* key, const ActionValue& value) {
        report.Set(key, value);
        return report;
    };
    // The most steps without a purchase: the level's 20 moves and 3 of an ad's continue. The first
    // forgery has just one more.
    const ActionParam honest = with(Report(1, 30000), "StepsUsed", 23);
    const std::pair<const char*, ActionParam> forgeries[] = {
        {"too many steps", with(honest, "StepsUsed", 24)},
        {"steps below none", with(honest, "StepsUsed", -1)},
        {"more time than the level gives", with(honest, "TimeUsed", 1)},
        {"time below none", with(honest, "TimeUsed", -1)},
        {"a score that no board reaches", with(honest, "ScoreWin", 10'000'000)},
        {"a colour that is not in play", with(honest, "JsonCustomsClearance", R"([{"Type":11,"Number":5}])")},
        {"a kind that the game never counts", with(honest, "JsonCustomsClearance", R"([{"Type":18,"Number":5}])")},
        {"duckweed on a board without it", with(honest, "JsonCustomsClearance", R"([{"Type":24,"Number":5}])")},
        {"more than the board could clear", with(honest, "JsonCustomsClearance", R"([{"Type":8,"Number":10000}])")},
        {"a count below none", with(honest, "JsonCustomsClearance", R"([{"Type":8,"Number":-5}])")},
        {"one kind twice", with(honest, "JsonCustomsClearance", R"([{"Type":8,"Number":5},{"Type":8,"Number":5}])")},
    };
    for (const auto& [forgery, report] : forgeries) {
        SCOPED_TRACE(forgery);
        ExpectRefusal(0, kResult, report);
    }
    std::string many = "[";
    // Each record alone is modest, 100 pieces of a kind in play, but the four kinds repeat: record
    // 4 is of kind 7 again, as record 0 was, and kinds 7, 8 and 9 come to 1600 each.
    for (int record = 0; record < 63; ++record) {
        constexpr int kInPlay[] = {7, 8, 9, 12};
        many += fmt::format(R"({}{{"Type":{},"Number":100}})", record == 0 ? "" : ",", kInPlay[record % 4]);
    }
    ExpectRefusal(0, kResult, with(honest, "JsonCustomsClearance", many + "]"));

    const Answer win = Ask(kResult, honest);
    EXPECT_EQ(std::pair(win.Result(), win.Int("StarWin")), std::pair(1, 3));
    // Exactly the 600 of the accepted report, so none of the refused ones was counted.
    EXPECT_EQ(State().feats.at(static_cast<int>(Feat::TotalClearBlue)), 600);
}

// A level has one continue: three moves for an ad, which the server never hears of, or five for diamonds. A client
// asks for the purchase again after a new login when its answer was lost. The fixture's level 1 has 20 moves.
TEST_F(LevelTest, AResultMayUseTheLevelsOneContinueAndNoMore) {
    // With a fish of this kind the bound on steps is the level's moves and the continue alone.
    constexpr int kNoMovesSkill = 2;
    constexpr int kPrice = 10;
    Play("midgame diamonds=100 energy=5");
    LineUpOf(kNoMovesSkill);
    // Reports a loss, so that no reward or new level changes the account between the rounds.
    const auto steps = [](int used) {
        ActionParam report = Report(1, 1000, false);
        report.Set("StepsUsed", used);
        return report;
    };
    {
        SCOPED_TRACE("no moves are sold without a start, as the next start would forget them");
        ExpectRefusal(0, BS_GameAddMovesByDiamond);
    }
    struct Continue {
        const char* name;
        int purchases;
        int price;
        int mostSteps;
    };
    // Each is a new start, which forgets what the one before it bought.
    const Continue continues[] = {
        {"for diamonds", 1, kPrice, 20 + 5},
        {"none, or an ad's", 0, 0, 20 + 3},
        {"for diamonds, asked for three times", 3, kPrice, 20 + 5},
    };
    for (const auto& [name, purchases, price, mostSteps] : continues) {
        SCOPED_TRACE(name);
        Ask(BS_UseProp, {{"LvBuyProps", "[]"}});
        // Read after the start and before the purchases, so the difference is theirs alone.
        const int diamonds = State().diamonds;
        for (int purchase = 0; purchase < purchases; ++purchase) {
            EXPECT_EQ(ResultOf(BS_GameAddMovesByDiamond), 1);
        }
        EXPECT_EQ(State().diamonds, diamonds - price);
        // The step too many has to come first: it is refused and keeps the start open, while the
        // accepted result closes it.
        ExpectRefusal(0, kResult, steps(mostSteps + 1));
        EXPECT_EQ(Ask(kResult, steps(mostSteps)).Result(), 1);
        SCOPED_TRACE("nor once its result has come");
        ExpectRefusal(0, BS_GameAddMovesByDiamond);
    }
}

// A fish of kind 6 has a gauge of 24, or of 16.8 with the tank's passive skills at their best, which fill it by 1.7 for
// each piece of its colour at the fastest. The fixture's level 1 has 20 moves and an ad's 3, on a board of 7 by 7:
// those moves clear at most 23 * 49 pieces, which fill the gauge 114 times, for 342 more moves.
TEST_F(LevelTest, ASkillAddsTheMovesThatTheLevelsOwnMovesCanChargeItWithHoweverLongTheLevelIsOpen) {
    constexpr int kMovesSkill = 6;
    // In numbers: 23 * 49 = 1127 pieces, times 1.7 is 1915.9, and divided by 16.8 that is 114
    // whole charges of 3 moves each, 342 in all. With the 23 of the level and the ad the bound is
    // 365.
    constexpr int kMostSteps = 23 + 342;
    Play("midgame");
    LineUpOf(kMovesSkill);
    // Sets the essences to 0 unless told otherwise, since the 1 from Report would raise the bound
    // by a charge.
    const auto report = [](int steps, int score, int essences = 0) {
        ActionParam values = Report(1, score);
        values.Set("StepsUsed", steps);
        values.Set("Props1Used", essences);
        return values;
    };
    Ask(BS_UseProp, {{"LvBuyProps", "[]"}});
    // The level stays open for a day before its result. The bound comes from the moves, so the
    // waiting neither widens it nor makes the honest report too late.
    Pass(24h);
    client->Sync();
    const auto cleared = [&report](int number) {
        ActionParam values = report(kMostSteps, 30000);
        // Both places take the same number, so cleared(1000) reports 1000 of kind 8 and 1000 of
        // kind 9.
        values.Set("JsonCustomsClearance",
                   fmt::format(R"([{{"Type":8,"Number":{0}}},{{"Type":9,"Number":{0}}}])", number));
        return values;
    };
    const std::pair<const char*, ActionParam> forgeries[] = {
        {"5,000 steps", report(5000, 30000)},
        {"one step more than the skill could charge", report(kMostSteps + 1, 30000)},
        {"a score of 10,000,000", report(kMostSteps, 10'000'000)},
        {"200,000 of each kind", cleared(200'000)},
    };
    for (const auto& [forgery, values] : forgeries) {
        SCOPED_TRACE(forgery);
        ExpectRefusal(0, kResult, values);
    }
    EXPECT_EQ(Ask(kResult, cleared(1000)).Result(), 1) << "an honest game left open for a day";

    const int essences = PropCount(static_cast<int>(AllEnum::GamePropType::GPT_GN_EnergyEssence));
    // At least two, so that one can be spent and the count below still be read from what is left.
    ASSERT_GT(essences, 1);
    Ask(BS_UseProp, {{"LvBuyProps", "[]"}});
    {
        SCOPED_TRACE("an essence that was spent fills the gauge once more");
        // One charge more is 3 moves: 368 steps pass and 369 do not. The refused report spends no
        // essence, so the count falls by one and not by two.
        ExpectRefusal(0, kResult, report(kMostSteps + 4, 30000, 1));
        EXPECT_EQ(Ask(kResult, report(kMostSteps + 3, 30000, 1)).Result(), 1);
        EXPECT_EQ(PropCount(static_cast<int>(AllEnum::GamePropType::GPT_GN_EnergyEssence)), essences - 1);
    }
}

// A score that its bound allows may still pass the largest number once the tank's bonus is added.
TEST_F(LevelTest, AScoreWithItsBonusStopsAtTheLargestNumber) {
    constexpr int kMovesSkill = 6;
    constexpr int kScoreSkill = 1;
    // Each essence is a further charge and so raises the bound on the score; this many lift it far
    // enough for a report of the largest int to be accepted.
    constexpr int kEssences = 60000;
    constexpr int kLargest = std::numeric_limits<int>::max();
    Play("midgame");
    LineUpOf(kMovesSkill);
    // The second fish is not in the line-up and works through tank 1, adding its bonus to the
    // score. The account must already hold essences, as the pointer from FindById is used without
    // a check.
    Edit([](Account& account) {
        account.fish.at(1).kind = kScoreSkill;
        account.fish.at(1).tank = 1;
        FindById(account.props, static_cast<int>(AllEnum::GamePropType::GPT_GN_EnergyEssence))->count = kEssences;
    });
    ActionParam report = Report(1, kLargest);
    report.Set("Props1Used", kEssences);
    Ask(BS_UseProp, {{"LvBuyProps", "[]"}});
    const Answer win = Ask(kResult, report);
    // The reported score is already the largest, so a bonus added in plain int would overflow. The
    // answer and the stored level both stay at that number.
    EXPECT_EQ(std::tuple(win.Result(), win.Int("StarWin"), win.Int("ScoreWin")), std::tuple(1, 3, kLargest));
    EXPECT_EQ(State().levels.at(0).score, kLargest);
}

TEST_F(LevelTest, APropThatIsLackingIsBoughtAtTheStart) {
    Play("new props=0 coins=250 diamonds=0");
    // A level takes one of each, so one named twice is not paid for twice.
    ExpectRefusal(0, BS_UseProp, {{"LvBuyProps", R"([{"PropsTypeId":1},{"PropsTypeId":1}])"}});
    // A request is taken whole or not at all: the refusal for the pair must not charge for the
    // first prop, or the coins would not suffice for it below.
    ExpectRefusal(5, BS_UseProp, {{"LvBuyProps", R"([{"PropsTypeId":1},{"PropsTypeId":2}])"}});
    ExpectRefusal(4, BS_UseProp, {{"LvBuyProps", R"([{"PropsTypeId":3,"PropId":3}])"}});
    EXPECT_EQ(Ask(BS_UseProp, {{"LvBuyProps", R"([{"PropsTypeId":1}])"}}).Int("UsePropsType"), 1);
    // The prop costs 200 of the 250 coins, and the refused requests before it took nothing.
    EXPECT_EQ(State().coins, 50);
    // The level is started now, so the refusal is not the 0 for a missing start but the 2 for an
    // account with no diamonds.
    ExpectRefusal(2, BS_GameAddMovesByDiamond);
}

TEST_F(LevelTest, AFishWithoutRoomWaitsForTheVictoryScreenAndIsGivenOnce) {
    Play("midgame fullTank=true tanks=2");
    const std::size_t fish = State().fish.size();
    StartAndFinish(Report(21, 2500));
    // With no room the fish is not lost: the server brings it up when the client reports the
    // victory screen, and then waits to be told a tank.
    EXPECT_EQ(Event("WinWindow_Appear").Push(BS_SpecialRewards).Text("_results"), "fishbowlFishFull!");
    EXPECT_EQ(PlaceReward(2, 1), "fishbowlFishFull!");
    // A fish of another kind than the one won is turned down, though tank 2 has room.
    EXPECT_NE(PlaceReward(18, 2), "success!");
    EXPECT_EQ(PlaceReward(2, 2), "success!");
    EXPECT_EQ(PlaceReward(2, 2), "success!") << "it is there already";
    // Placing it again in its own tank succeeds without a second fish, but a move to the full tank
    // is still refused. The count below shows that one fish came of it all.
    EXPECT_EQ(PlaceReward(2, 1), "fishbowlFishFull!");
    EXPECT_EQ(State().fish.size(), fish + 1);
    EXPECT_TRUE(Event("WinWindow_Appear").pushes.empty());

    const ActionParam release{{"JsonPassReward", R"([{"JsonPassRewardTypeId":2}])"}};
    EXPECT_EQ(ResultOf(BS_SellUserFishInLevel, release), 1);
    EXPECT_EQ(State().fish.size(), fish);
    // Released once, the reward is used up and can't be sold again.
    ExpectRefusal(0, BS_SellUserFishInLevel, release);

    StartAndFinish(Report(21, 2600));
    // The next start closes the matter of a fish still waiting, which goes to the mail as an
    // attachment.
    Ask(BS_UseProp, {{"LvBuyProps", "[]"}});
    EXPECT_TRUE(State().mail.back().attachments == (Items{{Asset::Fish, 2, 1}}))
        << "one that is never placed is mailed";
}

TEST_F(LevelTest, AFishThatTheDefaultTankTookMayBeMovedOrReleased) {
    Play("midgame tanks=2");
    const std::size_t fish = State().fish.size();
    StartAndFinish(Report(21, 2500));
    // The default tank had room, so the fish is already there as the newest of the account, and
    // the victory screen has nothing to ask.
    const int rewardId = State().fish.back().id;
    EXPECT_EQ(State().fish.back().tank, State().defaultTank);
    EXPECT_TRUE(Event("WinWindow_Appear").pushes.empty());

    EXPECT_NE(PlaceReward(18, 2), "success!");
    EXPECT_EQ(PlaceReward(2, 2), "success!");
    // Gives 0 for a fish that is gone. The account is kept in a local, as the pointer found points
    // into it.
    const auto tankOf = [this](int fishId) {
        const Account account = State();
        const Fish* found = FindById(account.fish, fishId);
        return found ? found->tank : 0;
    };
    EXPECT_EQ(tankOf(rewardId), 2);
    // The fish was moved, not copied: still one more than before the level.
    EXPECT_EQ(State().fish.size(), fish + 1);

    EXPECT_EQ(ResultOf(BS_SellUserFishInLevel, {{"JsonPassReward", R"([{"JsonPassRewardTypeId":2}])"}}), 1);
    EXPECT_EQ(tankOf(rewardId), 0);
    // After the release there is no reward left to place, which has a text of its own.
    EXPECT_EQ(PlaceReward(2, 1), "noReward!");
}

TEST_F(LevelTest, TheLastGuideOfAChainCompletesAllOfItAndTheCheckInWaitsForTheTutorial) {
    Play("new");
    // Calling this is not just a look: it reports the event, and the server opens the check-in
    // once a day. That is why the second call in a row gives false.
    const auto opensCheckIn = [this] { return Event("Game_Enter").Push(BS_MainScene).Int("_type") == 1; };
    EXPECT_FALSE(opensCheckIn());
    ExpectRefusal(0, BS_User_Guide_Data_Add_Message, {{"GuideId", 9999}});

    // Only guide 9002 is named, yet the list has two entries, as the one before it in the chain is
    // completed with it.
    const Answer chain =
        Ask(BS_User_Guide_Data_Add_Message, {{"GuideId", 9002}}).Push(BS_User_Guide_Data_Update_Message);
    EXPECT_EQ(std::pair(chain.Int("Speed"), chain.List().size()), std::pair(7000, std::size_t{2}));
    const Answer anyTime =
        Ask(BS_User_Guide_Data_Add_Message, {{"GuideId", 9003}}).Push(BS_User_Guide_Data_Update_Message);
    EXPECT_EQ(anyTime.Int("Speed"), 7000);
    // A guide completed by a request of its own has another time than the chain's.
    EXPECT_NE(anyTime.Text("UserGuideMillisecond"), chain.Text("UserGuideMillisecond"));

    EXPECT_TRUE(opensCheckIn());
    EXPECT_FALSE(opensCheckIn());
    Pass(24h);
    EXPECT_TRUE(opensCheckIn());
}

}  // namespace
}  // namespace marlune::server
