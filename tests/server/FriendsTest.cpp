// Names, rankings, and friends both real and simulated.
#include "server/ServerFixture.h"

namespace marlune::server {
namespace {

using FriendsTest = ServerFixture;

TEST_F(FriendsTest, TwoRealPlayersBefriendEachOther) {
    Play("midgame friends=0");
    TestClient other(servers->Url(), "another");
    other.LogIn();
    other.Sync();
    const int mine = State().id;
    EXPECT_EQ(other.Ask(BS_ModifyNickName, {{"NickName", "小海_7"}}).Result(), 1);
    ExpectRefusal(3, BS_ModifyNickName, {{"NickName", "小海_7"}});
    ExpectRefusal(2, BS_ModifyNickName, {{"NickName", "<b>\xFF"}});
    const int theirs = Ask(BS_Search_Friend_Message, {{"FindCondition", "海_7"}}).List().at(0).Get<int>("UserId");

    ExpectRefusal(2, BS_UpdateFriendFishTank, {{"UserFriendId", theirs}});
    ExpectRefusal(0, BS_Friend_Apply_Agree_Or_Failed_Message, {{"IsAgree", 1}, {"UserIdApplied", theirs}});
    const ActionParam myFish{{"JsonSwapSilver", fmt::format(R"([{{"JsonSwapId":{}}}])", State().fish.back().id)}};
    EXPECT_EQ(other.Ask(BS_SellUserFish, myFish).Result(), 0);

    EXPECT_EQ(ResultOf(BS_Send_Friend_Apply_Message, {{"UserIdApplied", theirs}}), 1);
    ExpectRefusal(5, BS_Send_Friend_Apply_Message, {{"UserIdApplied", theirs}});
    EXPECT_EQ(other.Read().value().List().back().Get<int>("UserApplied"), mine);
    EXPECT_EQ(other.Ask(BS_Friend_Apply_Agree_Or_Failed_Message, {{"IsAgree", 1}, {"UserIdApplied", mine}}).Result(),
              1);
    EXPECT_EQ(client->Read().value().List().at(0).Get<std::string>("FriendNickName"), "小海_7");

    ExpectRefusal(3, BS_Give_Friend_Power, {{"FriendUserId", theirs}});
    EXPECT_EQ(other.Ask(BS_Send_Friend_Power, {{"FriendUserId", mine}}).Result(), 1);
    EXPECT_EQ(other.Ask(BS_Send_Friend_Power, {{"FriendUserId", mine}}).Result(), 3);
    EXPECT_EQ(Ask(BS_Give_Friend_Power, {{"FriendUserId", 0}}).Push(28051).Int("EnergyNum"), 16);
    ExpectRefusal(5, BS_Give_Friend_Power, {{"FriendUserId", 0}});

    other.Ask(BS_Remove_Friend_Message, {{"DelUserId", mine}});
    EXPECT_EQ(client->Read().value().List("Children_2").at(0).Get<int>("UserId"), theirs);
    const Answer stale =
        Ask(BS_UserFriendInfo, {{"JsonFriendInfoChange", fmt::format(R"([{{"UserId":0}},{{"UserId":{}}}])", theirs)}});
    EXPECT_EQ(stale.Push(BS_RemoveAndUpdateFreindList).List("Children_2").size(), 1u);
}

// By the whole id first, then by a part of the name: those whose names go on least from there first, and of those as
// alike, the older account. Never the player who searches.
TEST_F(FriendsTest, ASearchFindsByIdAndThenByAPartOfANameInOrder) {
    Play("midgame friends=0");
    ASSERT_EQ(ResultOf(BS_ModifyNickName, {{"NickName", "鲨鱼迷"}}), 1);
    std::map<std::string, int> ids;
    for (const std::string name : {"鲨鱼王", "小鲨鱼", "大鲨鱼"}) {
        TestClient other(servers->Url(), name);
        other.LogIn();
        ASSERT_EQ(other.Ask(BS_ModifyNickName, {{"NickName", name}}).Result(), 1);
        ids[name] = servers->ReadAccount(name).id;
    }
    const auto found = [&](const std::string& text) {
        std::vector<int> rows;
        const Answer answer = Ask(BS_Search_Friend_Message, {{"FindCondition", text}});
        for (const ActionResult& row : answer.List()) {
            rows.push_back(row.Get<int>("Userid"));
        }
        return rows;
    };
    EXPECT_EQ(found("鲨鱼"), (std::vector{ids["小鲨鱼"], ids["大鲨鱼"], ids["鲨鱼王"]}));
    EXPECT_EQ(found("鲨鱼王"), std::vector{ids["鲨鱼王"]});
    EXPECT_EQ(found(std::to_string(ids["大鲨鱼"])), std::vector{ids["大鲨鱼"]});
    const std::vector<int> many = found("的");
    EXPECT_EQ(std::set(many.begin(), many.end()).size(), 10u) << "a list's length, each once";
    ExpectRefusal(0, BS_Search_Friend_Message, {{"FindCondition", "鲨鱼迷"}});
    ExpectRefusal(0, BS_Search_Friend_Message, {{"FindCondition", "鲸鲨"}});
}

// However many draws, recommendations are strangers, each once.
TEST_F(FriendsTest, RecommendationsAreStrangersEachOnce) {
    Play("midgame");
    const Account player = State();
    for (int draw = 0; draw < 20; ++draw) {
        std::set<int> drawn;
        const Answer answer = Ask(BS_Update_Recommend_Friend_Message);
        for (const ActionResult& row : answer.List()) {
            const int id = row.Get<int>("UserId");
            EXPECT_TRUE(drawn.insert(id).second) << id;
            EXPECT_NE(id, player.id);
            EXPECT_FALSE(FindById(player.friends, id) || FindById(player.applicants, id) ||
                         FindById(player.applied, id))
                << id;
        }
        EXPECT_EQ(drawn.size(), 10u);
    }
}

TEST_F(FriendsTest, SimulatedPlayersApplyAcceptAndCanBeHelpedOnceADay) {
    Play("new props=1");
    EXPECT_FALSE(Ask(BS_Update_Apply_Friend_Info, {{"JsonFriendAppliedChange", "[]"}}).List().empty());
    EXPECT_EQ(ResultOf(BS_ReceiveRankingList_Local), 2);
    const int id = Ask(BS_Update_Recommend_Friend_Message).List().at(0).Get<int>("UserId");
    Ask(BS_Send_Friend_Apply_Message, {{"UserIdApplied", id}});
    Pass(10s);

    const auto visit = [&] { return Ask(BS_UpdateFriendFishTank, {{"UserFriendId", id}}).List(); };
    const auto hunger = [&] {
        return visit().at(0).Get<RecordList>("Children_1").at(0).Get<std::string>("IsFishHunger");
    };
    ASSERT_EQ(visit().size(), 1u);
    const ActionParam help{{"UserFriendId", id}, {"UserFishbowlId", visit().at(0)["FishbowlId"]}};
    EXPECT_EQ(hunger(), "T");
    const Answer fed = Ask(BS_FriendTankFeeding, help);
    EXPECT_GT(fed.Int("Gold") + fed.Int("Silver") + fed.Int("Energy"), 0);
    EXPECT_EQ(hunger(), "F");
    ExpectRefusal(2, BS_FriendTankFeeding, help);
    EXPECT_EQ(Ask(BS_FriendTankCleaning, help).Push(BS_UserFriendInfo).List().at(0).Get<int>("IsClear"), 0);
    ExpectRefusal(3, BS_FriendTankCleaning, help);

    Pass(24h);
    const Answer nextDay = Ask(BS_FriendTankFeeding, help);
    EXPECT_EQ(nextDay.Result(), 3);
    EXPECT_EQ(nextDay.Push(BS_UserFriendInfo).List().at(0).Get<int>("ReceiceEnergy"), 2);
}

TEST_F(FriendsTest, RankingsAreBestFirst) {
    Play("midgame");
    const Answer everyone = Ask(BS_ReceiveRankingList_Global);
    const auto stars = [](const ActionResult& row) { return row.Get<int>("StageScoreStar"); };
    EXPECT_EQ(std::pair(everyone.Int("_allRankNumber"), everyone.List().size()), std::pair(121, std::size_t{100}));
    EXPECT_TRUE(std::ranges::is_sorted(everyone.List(), std::greater(), stars));
    EXPECT_EQ(everyone.List().at(everyone.Int("_userRank") - 1).Get<std::string>("NickName"), State().name);

    EXPECT_EQ(Ask(BS_ReceiveRankingList_Local).List().size(), 7u);
    const Answer onLevel = Ask(BS_UpdateLevelFriendRank, {{"ReachLvl", 1}});
    const auto score = [](const ActionResult& row) { return row.Get<std::int64_t>("StageScoreDetail"); };
    EXPECT_EQ(onLevel.List().size(), 6u);
    EXPECT_TRUE(std::ranges::is_sorted(onLevel.List(), std::greater(), score));
}

}  // namespace
}  // namespace marlune::server
