// Names, rankings, and friends both real and simulated.
#include <fmt/format.h>

#include "server/ServerFixture.h"
#include "server/model/Content.h"
#include "server/model/NewAccounts.h"

namespace marlune::server {
namespace {

using FriendsTest = ServerFixture;

// Keeps the order of the list, so that its result can be compared directly with what Newest
// returns.
std::vector<int> IdsOf(const std::vector<Application>& applications) {
    std::vector<int> ids;
    for (const Application& application : applications) {
        ids.push_back(application.id);
    }
    return ids;
}

// Lists of applications grow at the end, so the newest are the last. Of {4, 5, 6} with most = 2
// the range up to end - 2 goes and {5, 6} stays; with most = 5 the smaller number is the size
// itself, the range is empty and nothing is erased.
std::vector<int> Newest(std::vector<int> ids, int most) {
    ids.erase(ids.begin(), ids.end() - std::min<std::ptrdiff_t>(std::ssize(ids), most));
    return ids;
}

// The fixture's own client is one player and "another" the second. The steps build on each other:
// names first, then what is refused between strangers, then an application, its acceptance, gifts
// of energy, and the end of the friendship.
TEST_F(FriendsTest, TwoRealPlayersBefriendEachOther) {
    Play("midgame friends=0");
    TestClient other(servers->Url(), "another");
    other.LogIn();
    other.Sync();
    const int mine = State().id;
    // The second player takes the name first, so the same name is refused to the first with 3. The
    // byte FF can't occur in UTF-8, and a name with it gets 2 instead.
    EXPECT_EQ(other.Ask(BS_ModifyNickName, {{"NickName", "小海_7"}}).Result(), 1);
    ExpectRefusal(3, BS_ModifyNickName, {{"NickName", "小海_7"}});
    ExpectRefusal(2, BS_ModifyNickName, {{"NickName", "<b>\xFF"}});
    // The name that the server gives the next new player, and the default names of others, are theirs to keep; one's
    // own default may be taken back.
    const Content content;
    // Ids are given in sequence, so the account after "another" will have this one. The search for
    // the newcomer below relies on it: no other account may register in between.
    const int next = servers->ReadAccount("another").id + 1;
    for (const int id : {next, State().id - 1, next + 10}) {
        ExpectRefusal(3, BS_ModifyNickName, {{"NickName", NewPlayerName(content, id)}});
    }
    // The player must first bear another name, or taking back the default would change nothing and
    // prove little.
    ASSERT_EQ(ResultOf(BS_ModifyNickName, {{"NickName", "海豚"}}), 1);
    EXPECT_EQ(ResultOf(BS_ModifyNickName, {{"NickName", NewPlayerName(content, State().id)}}), 1);
    TestClient newcomer(servers->Url(), "a newcomer");
    newcomer.LogIn();
    EXPECT_EQ(Ask(BS_Search_Friend_Message, {{"FindCondition", NewPlayerName(content, next)}}).List().size(), 1u);
    // A part of "小海_7" is enough to find the second player, whose id the rest of the test uses.
    const int theirs = Ask(BS_Search_Friend_Message, {{"FindCondition", "海_7"}}).List().at(0).Get<int>("UserId");

    // Before the two are friends, neither a visit nor the acceptance of an application that was
    // not sent gets through.
    ExpectRefusal(2, BS_UpdateFriendFishTank, {{"UserFriendId", theirs}});
    ExpectRefusal(0, BS_Friend_Apply_Agree_Or_Failed_Message, {{"IsAgree", 1}, {"UserIdApplied", theirs}});
    // The doubled braces come out single, so this names one fish by its id, as [{"JsonSwapId":5}]
    // would for fish 5. The fish is in the first player's account, so the second one's attempt to
    // sell it gives 0.
    const ActionParam myFish{{"JsonSwapSilver", fmt::format(R"([{{"JsonSwapId":{}}}])", State().fish.back().id)}};
    EXPECT_EQ(other.Ask(BS_SellUserFish, myFish).Result(), 0);

    EXPECT_EQ(ResultOf(BS_Send_Friend_Apply_Message, {{"UserIdApplied", theirs}}), 1);
    // The first application is still open, so a second to the same player is refused with 5.
    ExpectRefusal(5, BS_Send_Friend_Apply_Message, {{"UserIdApplied", theirs}});
    // Each side hears of the other's step by a push that it did not ask for: the receiver of the
    // application here, the sender of its acceptance below.
    EXPECT_EQ(other.Next().List().back().Get<int>("UserApplied"), mine);
    EXPECT_EQ(other.Ask(BS_Friend_Apply_Agree_Or_Failed_Message, {{"IsAgree", 1}, {"UserIdApplied", mine}}).Result(),
              1);
    EXPECT_EQ(client->Next().List().at(0).Get<std::string>("FriendNickName"), "小海_7");

    // Nothing has been sent yet, so there is nothing to take. Once the friend has sent energy, a
    // second gift from him gets 3.
    ExpectRefusal(3, BS_Give_Friend_Power, {{"FriendUserId", theirs}});
    EXPECT_EQ(other.Ask(BS_Send_Friend_Power, {{"FriendUserId", mine}}).Result(), 1);
    EXPECT_EQ(other.Ask(BS_Send_Friend_Power, {{"FriendUserId", mine}}).Result(), 3);
    // An id of 0 names no one friend, yet it collects what was sent. Asking again finds nothing
    // left and gets 5.
    EXPECT_EQ(Ask(BS_Give_Friend_Power, {{"FriendUserId", 0}}).Push(28051).Int("EnergyNum"), 16);
    ExpectRefusal(5, BS_Give_Friend_Power, {{"FriendUserId", 0}});

    other.Ask(BS_Remove_Friend_Message, {{"DelUserId", mine}});
    // The player who was removed learns it from a push whose Children_2 holds the former friend's
    // id.
    EXPECT_EQ(client->Next().List("Children_2").at(0).Get<int>("UserId"), theirs);
    // A client with an old list may still ask about someone who is no friend now. Of the two ids
    // sent, 0 and the former friend's, the answer's push lists a single one in Children_2.
    const Answer stale =
        Ask(BS_UserFriendInfo, {{"JsonFriendInfoChange", fmt::format(R"([{{"UserId":0}},{{"UserId":{}}}])", theirs)}});
    EXPECT_EQ(stale.Push(BS_RemoveAndUpdateFreindList).List("Children_2").size(), 1u);
}

// By the whole id first, then by a part of the name: those whose names go on least from there first, and of those as
// alike, the older account. Never the player who searches.
TEST_F(FriendsTest, ASearchFindsByIdAndThenByAPartOfANameInOrder) {
    Play("midgame friends=0");
    // The player's own name contains the text searched for below, so it would turn up in the
    // results if the searcher were not left out.
    ASSERT_EQ(ResultOf(BS_ModifyNickName, {{"NickName", "鲨鱼迷"}}), 1);
    std::map<std::string, int> ids;
    // The order of registration matters: 鲨鱼王 gets the lowest id and 大鲨鱼 the highest, which the
    // expected order below depends on.
    for (const std::string name : {"鲨鱼王", "小鲨鱼", "大鲨鱼"}) {
        TestClient other(servers->Url(), name);
        other.LogIn();
        ASSERT_EQ(other.Ask(BS_ModifyNickName, {{"NickName", name}}).Result(), 1);
        ids[name] = servers->ReadAccount(name).id;
    }
    // Reads the id under "Userid", while the first test reads "UserId" from the same kind of
    // answer, so a change to these rows has to keep both readers working.
    const auto found = [&](const std::string& text) {
        std::vector<int> rows;
        const Answer answer = Ask(BS_Search_Friend_Message, {{"FindCondition", text}});
        for (const ActionResult& row : answer.List()) {
            rows.push_back(row.Get<int>("Userid"));
        }
        return rows;
    };
    // Nothing follows 鲨鱼 in 小鲨鱼 and 大鲨鱼, so they come before 鲨鱼王, where one character does, though
    // that account is the oldest. Between the first two the lower id decides.
    EXPECT_EQ(found("鲨鱼"), (std::vector{ids["小鲨鱼"], ids["大鲨鱼"], ids["鲨鱼王"]}));
    EXPECT_EQ(found("鲨鱼王"), std::vector{ids["鲨鱼王"]});
    EXPECT_EQ(found(std::to_string(ids["大鲨鱼"])), std::vector{ids["大鲨鱼"]});
    // The set drops repeated ids, so a list of ten with one row twice would count as nine here.
    const std::vector<int> many = found("的");
    EXPECT_EQ(std::set(many.begin(), many.end()).size(), 10u) << "a list's length, each once";
    // A search without a match is refused with 0 rather than answered with an empty list, and the
    // player's own name counts as no match.
    ExpectRefusal(0, BS_Search_Friend_Message, {{"FindCondition", "鲨鱼迷"}});
    ExpectRefusal(0, BS_Search_Friend_Message, {{"FindCondition", "鲸鲨"}});
}

// However many draws, recommendations are strangers, each once.
TEST_F(FriendsTest, RecommendationsAreStrangersEachOnce) {
    Play("midgame");
    const Account player = State();
    for (int draw = 0; draw < 20; ++draw) {
        // A new set for each draw: a stranger may come back in a later draw, but not twice in one.
        std::set<int> drawn;
        const Answer answer = Ask(BS_Update_Recommend_Friend_Message);
        for (const ActionResult& row : answer.List()) {
            const int id = row.Get<int>("UserId");
            EXPECT_TRUE(drawn.insert(id).second) << id;
            EXPECT_NE(id, player.id);
            // Three lists make someone no stranger: friends, those who applied to the player, and
            // those to whom the player applied.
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
    // Simulated players have no client to answer with; after ten seconds the application has been
    // accepted, as the visits below show.
    Pass(10s);

    // Asks the server anew at each call, so that hunger() sees the tank as it is after the feeding
    // and not as it was before.
    const auto visit = [&] { return Ask(BS_UpdateFriendFishTank, {{"UserFriendId", id}}).List(); };
    const auto hunger = [&] {
        return visit().at(0).Get<RecordList>("Children_1").at(0).Get<std::string>("IsFishHunger");
    };
    ASSERT_EQ(visit().size(), 1u);
    const ActionParam help{{"UserFriendId", id}, {"UserFishbowlId", visit().at(0)["FishbowlId"]}};
    EXPECT_EQ(hunger(), "T");
    const Answer fed = Ask(BS_FriendTankFeeding, help);
    // Which of the three rewards is given is left open; the sum is above zero if at least one is
    // and none is negative.
    EXPECT_GT(fed.Int("Gold") + fed.Int("Silver") + fed.Int("Energy"), 0);
    EXPECT_EQ(hunger(), "F");
    // Feeding and cleaning are counted apart: the second feeding gets 2, yet the first cleaning
    // still goes through, and the second cleaning gets 3.
    ExpectRefusal(2, BS_FriendTankFeeding, help);
    EXPECT_EQ(Ask(BS_FriendTankCleaning, help).Push(BS_UserFriendInfo).List().at(0).Get<int>("IsClear"), 0);
    ExpectRefusal(3, BS_FriendTankCleaning, help);

    Pass(24h);
    // A day later the same request no longer gets the 2 of a repeated feeding.
    const Answer nextDay = Ask(BS_FriendTankFeeding, help);
    EXPECT_EQ(nextDay.Result(), 3);
    EXPECT_EQ(nextDay.Push(BS_UserFriendInfo).List().at(0).Get<int>("ReceiceEnergy"), 2);
}

// A friend who leaves and comes back counts once towards the medal for friends made, however often he does.
TEST_F(FriendsTest, AFriendWhoLeavesAndComesBackCountsOnceForTheMedal) {
    Play("new friends=0");
    const int id = Ask(BS_Update_Recommend_Friend_Message).List().at(0).Get<int>("UserId");
    // The same id in all rounds: each applies, waits for the acceptance and removes the friend, so
    // a count of acceptances would end at 3.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(ResultOf(BS_Send_Friend_Apply_Message, {{"UserIdApplied", id}}), 1);
        Pass(10s);
        Ask(BS_GetUserAllFishTank);
        ASSERT_EQ(ResultOf(BS_Remove_Friend_Message, {{"DelUserId", id}}), 1);
    }
    EXPECT_EQ(State().feats.at(static_cast<int>(Feat::TotalAddFriend)), 1);
}

// Strangers with many accounts each apply: the player keeps the newest applications, and its friends, and hears of
// no more than that; a stranger whose application went may send it again. One who applies to many keeps the newest
// that it sent, and the oldest goes from its receiver's list too.
TEST_F(FriendsTest, AnAccountKeepsItsNewestApplicationsHoweverManyStrangersSend) {
    const int most = Content().social.mostApplications;
    // The test registers most + 1 strangers besides the player, so the allowance for new accounts
    // is raised before the first of them logs in.
    limits.registrationBurst = 2 * most;
    Play("midgame friends=3");
    const Account before = State();
    // The index names the device, so the same index later logs in to the same account. The client
    // is moved into the pair to keep it alive after the lambda returns; it hides the fixture's
    // client inside.
    const auto stranger = [&](int index) {
        const std::string device = fmt::format("stranger-{}", index);
        TestClient client(servers->Url(), device);
        client.LogIn();
        return std::pair(std::move(client), servers->ReadAccount(device).id);
    };
    const ActionParam applyToPlayer{{"UserIdApplied", before.id}};
    std::vector<int> applicants = IdsOf(before.applicants);
    std::size_t longestList = 0;
    // One stranger more than the list holds, so at least the oldest application must go. With room
    // for 3, strangers 0 to 3 apply and 1 to 3 stay.
    for (int index = 0; index <= most; ++index) {
        auto [other, id] = stranger(index);
        ASSERT_EQ(other.Ask(BS_Send_Friend_Apply_Message, applyToPlayer).Result(), 1) << index;
        applicants.push_back(id);
        // One push is taken for each application, so that the next round reads its own and not one
        // left over.
        const Answer push = client->Next();
        ASSERT_EQ(push.actionId, BS_Update_Apply_Friend_Info);
        longestList = std::max(longestList, push.List().size());
    }
    EXPECT_EQ(longestList, most);
    EXPECT_EQ(IdsOf(State().applicants), Newest(applicants, most));
    EXPECT_EQ(State().friends, before.friends) << "strangers push out no friend";
    // Pushing an application out of the receiver's list also clears it from its sender's, without
    // which sending it again would count as a repeat.
    EXPECT_TRUE(servers->ReadAccount("stranger-0").applied.empty());
    EXPECT_EQ(stranger(0).first.Ask(BS_Send_Friend_Apply_Message, applyToPlayer).Result(), 1)
        << "the sender of an application that went may send it again";

    // Today it has applied once already, and may not apply as often again.
    Pass(24h);
    auto [sender, senderId] = stranger(most);
    std::vector<int> sent{before.id};
    for (int index = 0; index < most; ++index) {
        // The last most + 1 entries are strangers 0 to most, and the last of them is the sender
        // itself. With 2 earlier applicants and most = 3 there are 6 entries, so the targets are
        // at 2, 3 and 4: strangers 0, 1 and 2.
        const int target = applicants.at(applicants.size() - most - 1 + index);
        ASSERT_EQ(sender.Ask(BS_Send_Friend_Apply_Message, {{"UserIdApplied", target}}).Result(), 1) << index;
        sent.push_back(target);
    }
    EXPECT_EQ(IdsOf(servers->ReadAccount(fmt::format("stranger-{}", most)).applied), Newest(sent, most));
    EXPECT_FALSE(Contains(IdsOf(State().applicants), senderId)) << "the oldest application that it sent went";
}

// A stranger who applies to as many others as the day allows, so that its application to the player would go and could
// be sent again, is refused, and the player hears of it no more that day.
TEST_F(FriendsTest, AStrangerMayApplyOnlySoOftenADay) {
    const Content content;
    const int most = content.social.applicationsPerDay;
    ASSERT_GE(most, content.social.mostApplications) << "an honest player's applications go before he meets the bound";
    // The targets are the simulated ids from offset 0 to most, the last one kept for the next day,
    // so there must be more than most of them.
    ASSERT_GT(SimulatedPlayerCount(content), most);
    Play("midgame friends=0");
    TestClient stranger(servers->Url(), "stranger");
    stranger.LogIn();
    const ActionParam applyToPlayer{{"UserIdApplied", State().id}};
    ASSERT_EQ(stranger.Ask(BS_Send_Friend_Apply_Message, applyToPlayer).Result(), 1);
    ASSERT_EQ(client->Next().actionId, BS_Update_Apply_Friend_Info);
    for (int index = 0; index < most; ++index) {
        const int result =
            stranger.Ask(BS_Send_Friend_Apply_Message, {{"UserIdApplied", kFirstSimulatedId + index}}).Result();
        // The application to the player was the day's first. If most were 5, indexes 0 to 3 would
        // use up the rest and index 4 would get 6.
        ASSERT_EQ(result, index + 1 < most ? 1 : 6) << index;
    }
    // Whether the first application still stands depends on how the two limits compare, so any
    // refusal will do.
    EXPECT_NE(stranger.Ask(BS_Send_Friend_Apply_Message, applyToPlayer).Result(), 1);
    EXPECT_FALSE(Contains(Ask(BS_ReceiveEnergy).PushIds(), BS_Update_Apply_Friend_Info))
        << "no more pushes to the player";

    Pass(24h);
    EXPECT_EQ(stranger.Ask(BS_Send_Friend_Apply_Message, {{"UserIdApplied", kFirstSimulatedId + most}}).Result(), 1)
        << "the next day it may apply again";
}

// An account stored before applications were bounded keeps the newest at its next request.
TEST_F(FriendsTest, AnAccountStoredWithMoreApplicationsThanAreKeptKeepsTheNewest) {
    const Content content;
    Play("midgame friends=0");
    std::vector<int> simulated;
    for (int index = 0; index < SimulatedPlayerCount(content); ++index) {
        simulated.push_back(kFirstSimulatedId + index);
    }
    ASSERT_GT(std::ssize(simulated), content.social.mostApplications);
    // Writes the list into the account directly, as applying would trim it on the way. All entries
    // have the same time, so their place in the list decides which are newest.
    Edit([&](Account& account) {
        account.applicants.clear();
        for (const int id : simulated) {
            account.applicants.push_back({id, now.load()});
        }
    });
    const Answer listed = Ask(BS_Update_Apply_Friend_Info, {{"JsonFriendAppliedChange", "[]"}});
    EXPECT_EQ(listed.List().size(), content.social.mostApplications);
    EXPECT_EQ(IdsOf(State().applicants), Newest(simulated, content.social.mostApplications));
}

// However often friends come and go, a player helps no more friends a day than one may have at once.
TEST_F(FriendsTest, APlayerHelpsNoMoreFriendsADayThanOneMayHave) {
    Play("midgame friends=1 props=5");
    const int most = Content().social.maxFriends;
    const int friendId = State().friends.at(0).id;
    const Answer visit = Ask(BS_UpdateFriendFishTank, {{"UserFriendId", friendId}});
    const ActionParam help{{"UserFriendId", friendId}, {"UserFishbowlId", visit.List().at(0)["FishbowlId"]}};
    // What differs between feeding and cleaning: the request, the day's list that it is counted
    // in, reached by a pointer to member, and the code of its refusal.
    struct Help {
        int request;
        std::vector<int> Daily::*helped;
        int refusal;
    };
    for (const auto& [request, helped, refusal] :
         {Help{BS_FriendTankFeeding, &Daily::fedFishOf, 2}, Help{BS_FriendTankCleaning, &Daily::cleanedTankOf, 3}}) {
        // Those who were friends earlier today, and are no longer.
        const auto helpedBefore = [&](int count) {
            Edit([&, count](Account& account) {
                std::vector<int>& ids = account.today.*helped;
                ids.clear();
                for (int id = 1; id <= count; ++id) {
                    ids.push_back(id);
                }
            });
        };
        // The friend's own id must not be among the ids from 1 to count, or the refusal could be
        // for a repeat, which has the same code. With most ids the day is full; with one fewer
        // there is room for just this friend.
        helpedBefore(most);
        ExpectRefusal(refusal, request, help);
        helpedBefore(most - 1);
        EXPECT_EQ(ResultOf(request, help), 1) << request;
    }
}

TEST_F(FriendsTest, RankingsAreBestFirst) {
    Play("midgame");
    const Answer everyone = Ask(BS_ReceiveRankingList_Global);
    const auto stars = [](const ActionResult& row) { return row.Get<int>("StageScoreStar"); };
    // The number of all who are ranked goes beyond the rows sent: 121 players, of whom the list
    // has 100.
    EXPECT_EQ(std::pair(everyone.Int("_allRankNumber"), everyone.List().size()), std::pair(121, std::size_t{100}));
    EXPECT_TRUE(std::ranges::is_sorted(everyone.List(), std::greater(), stars));
    // The rank counts from 1 and the list from 0. The player must be among the rows sent, or at()
    // throws.
    EXPECT_EQ(everyone.List().at(everyone.Int("_userRank") - 1).Get<std::string>("NickName"), State().name);

    EXPECT_EQ(Ask(BS_ReceiveRankingList_Local).List().size(), 7u);
    const Answer onLevel = Ask(BS_UpdateLevelFriendRank, {{"ReachLvl", 1}});
    const auto score = [](const ActionResult& row) { return row.Get<std::int64_t>("StageScoreDetail"); };
    EXPECT_EQ(onLevel.List().size(), 6u);
    EXPECT_TRUE(std::ranges::is_sorted(onLevel.List(), std::greater(), score));
}

}  // namespace
}  // namespace marlune::server
