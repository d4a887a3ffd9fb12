// The shop, ads, mail, the check-ins and the diary.
#include "server/ServerFixture.h"

namespace marlune::server {
namespace {

using RewardsTest = ServerFixture;

ActionParam Purchase(int goods, int count) {
    return {{"GoodsId", goods}, {"GoodsNumber", count}};
}

TEST_F(RewardsTest, TheShopChecksCountsAndSellsAnOfferOnce) {
    Play("new coins=200 diamonds=10 props=0");
    ExpectRefusal(0, BS_BuyShopItem, Purchase(5400021, -4));
    ExpectRefusal(6, BS_BuyShopItem, Purchase(5400021, 171798692));
    ExpectRefusal(5, BS_BuyShopItem, Purchase(5400021, 9));
    ExpectRefusal(4, BS_BuyShopItem, Purchase(5400016, 1));
    EXPECT_EQ(ResultOf(BS_BuyShopItem, Purchase(5400021, 4)), 1);

    const Answer bought = Ask(BS_BuyShopItem, Purchase(4100001, 1));
    EXPECT_EQ(bought.Push(BS_UpdateUserShopInfo).List().at(0).Get<int>("SellState"), 2);
    EXPECT_EQ(std::tuple(State().coins, PropCount(21), State().ornaments.at(0).kind), std::tuple(0, 4, 1));
    ExpectRefusal(6, BS_BuyShopItem, Purchase(4100001, 1));

    EXPECT_EQ(Ask(BS_RefreshShopItem).PushIds(), (std::vector{28051, 24097, 24022}));
    ExpectRefusal(2, BS_RefreshShopItem);
}

TEST_F(RewardsTest, MidnightRenewsTheShopAndTheAdsButAClockSetBackDoesNot) {
    Play("new diamonds=0");
    for (int ad = 0; ad < 5; ++ad) {
        Ask(BS_WatchWealthAd, {{"AdType", 2}});
    }
    EXPECT_EQ(State().diamonds, 100);
    Pass(-48h);
    // The first request behind the clock brings the stored day back to today, and the ads watched with it.
    Ask(BS_GetUserAllFishTank);
    ExpectRefusal(0, BS_WatchWealthAd, {{"AdType", 2}});

    Pass(48h + 15h);
    const Answer next = Ask(BS_GetUserAllFishTank);
    EXPECT_EQ(next.Push(BS_UpdateUserAdInfo).Int("NowAdNumber"), 0);
    EXPECT_FALSE(next.Push(BS_UpdateUserShopInfo).List().empty());
}

TEST_F(RewardsTest, MailIsClaimedOnceAndOnlyWhereThereIsRoom) {
    Play("new fullTank=true coins=0");
    Edit([this](Account& account) { account.mail.push_back({900, "fish", "", {{Asset::Fish, 7}}, now}); });
    const int welcome = State().mail.front().id;
    ExpectRefusal(3, BS_DeleteMail, {{"MailId", welcome}});
    ExpectRefusal(5, BS_ReceiveMail, {{"MailId", 900}});

    const Answer all = Ask(BS_ReceiveMail, {{"MailId", 0}});
    EXPECT_EQ(std::tuple(all.Int("Silver"), State().coins, all.List().size()), std::tuple(500, 500, 0u));
    EXPECT_EQ(all.Push(BS_UpdateUserAllMail).Int("UserMailType"), 0);
    ExpectRefusal(3, BS_ReceiveMail, {{"MailId", welcome}});
    EXPECT_EQ(Ask(BS_CheckMail, {{"MailId", 900}}).Push(BS_UpdateUserAllMail).Int("UserMailType"), 1);

    EXPECT_EQ(Ask(BS_DeleteMail, {{"MailId", 0}}).Push(BS_RemoveUserMailInfo).List().size(), 1u);
    const Answer stale = Ask(BS_UpdateUserAllMail, {{"JsonMailChange", fmt::format(R"([{{"MailId":{}}}])", welcome)}});
    EXPECT_EQ(stale.List().at(0).Get<int>("MailId"), 900);
    EXPECT_EQ(stale.Push(BS_RemoveUserMailInfo).List().at(0).Get<int>("MailId"), welcome);
}

TEST_F(RewardsTest, TheFirstWeekPaysOnceADayAndThenEnds) {
    Play("new");
    const auto outcome = [this](int id) {
        const Answer answer = Ask(id);
        return std::pair(answer.Result(), answer.Int("SignInNum"));
    };
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(Ask(BS_CheckInInfoSetting).List().size(), 7u);
        EXPECT_EQ(outcome(BS_CheckCheckIn), std::pair(1, day - 1));
        EXPECT_EQ(outcome(BS_CheckIn), std::pair(1, day));
        EXPECT_EQ(outcome(BS_CheckCheckIn), std::pair(2, day - 1));
        ExpectRefusal(2, BS_CheckIn);
        Pass(24h);
    }
    EXPECT_TRUE(Ask(BS_CheckInInfoSetting).List().empty());
    ExpectRefusal(2, BS_CheckIn);
    EXPECT_EQ(std::pair(State().coins, State().fish.at(0).kind), std::pair(1500, 14));
}

TEST_F(RewardsTest, TheMonthCountsDaysSignedAndMadeUp) {
    Play("new");
    const ActionParam march{{"SignId", 202703}, {"SpId", 1}};
    Edit([](Account& account) { account.month.days = 8; });
    EXPECT_EQ(Ask(BS_MonthCheckIn).Int("_signInNumber"), 9);
    ExpectRefusal(2, BS_MonthCheckIn);
    ExpectRefusal(0, BS_MonthValueCheckIn, march);

    EXPECT_EQ(Ask(BS_CheckInInfoSetting).Int("_type"), 0);
    EXPECT_EQ(ResultOf(BS_MakeUpMonthCheckIn, march), 1);
    ExpectRefusal(3, BS_MakeUpMonthCheckIn, march);
    EXPECT_EQ(Ask(BS_CheckMonthValueCheckIn).List().at(0).Get<int>("IsReceive"), 2);
    EXPECT_EQ(ResultOf(BS_MonthValueCheckIn, march), 1);
    ExpectRefusal(0, BS_MonthValueCheckIn, march);

    now = JoinDate({2028, 2, 1});
    const Answer february = Ask(BS_CheckInInfoSetting);
    EXPECT_EQ(std::pair(february.List("Children_2").size(), february.Int("_type")), std::pair(std::size_t{29}, 1));
    EXPECT_EQ(february.List("Children_3").back().Get<int>("SpRewardCondition"), 29);
    EXPECT_EQ(Ask(BS_CheckMonthCheckIn).Int("_signInNum"), 0);
}

// A clock that runs a year ahead and comes back: what was stored by the clock ahead waits no longer than its own
// length from the clock's return, the real day's check-in is not given twice, and the next real day is a new one, in
// the month as it was.
TEST_F(RewardsTest, AClockThatRanAYearAheadAndCameBackKeepsNobodyWaitingForIt) {
    constexpr auto kYear = 365 * 24h;
    const ActionParam freeDraw{{"DrawType", 2}, {"DrawWay", 1}};
    Play("midgame tanks=2");
    Edit([](Account& account) { account.month.days = 8; });
    ASSERT_EQ(ResultOf(BS_MonthCheckIn), 1);

    Pass(kYear);
    const ActionParam call{{"CallType", 1}, {"FishId", State().fish.front().id}, {"ReproductionId", 1}};
    ASSERT_EQ(ResultOf(BS_FishCallMatchType, call), 1);
    ASSERT_NE(ResultOf(BS_FishCryStalCall, freeDraw), 0);

    // The real day was signed, though the day ahead was not.
    Pass(-kYear);
    EXPECT_EQ(ResultOf(BS_MonthCheckIn), 2);
    EXPECT_EQ(std::pair(State().month.id, State().month.days), std::pair(202703, 9));
    Pass(8h);
    EXPECT_NE(ResultOf(BS_ReceiveCallFish, {{"ReproductionId", 1}, {"FishbowlId", 1}}), 3);
    EXPECT_NE(ResultOf(BS_FishCryStalCall, freeDraw), 0);
    Pass(16h);
    EXPECT_EQ(Ask(BS_MonthCheckIn).Int("_signInNumber"), 10);
}

TEST_F(RewardsTest, TheDiaryPaysForWhatIsEarnedOnce) {
    Play("midgame coins=0");
    const ActionParam known{{"HandBookId", 1}, {"HandBookType", 1}};
    ExpectRefusal(0, BS_CheckCollection, {{"HandBookId", 36}, {"HandBookType", 1}});
    EXPECT_EQ(Ask(BS_CheckCollection, known).Push(24056).List().at(0).Get<int>("ReceiveSign"), 1);
    ExpectRefusal(0, BS_CheckCollection, known);
    EXPECT_EQ(State().coins, 50);

    EXPECT_EQ(Ask(BS_SetStoryActionNotNew, {{"StoryTypeId", 1}, {"StoryNewSignId", 1}})
                  .Push(24057)
                  .List()
                  .at(0)
                  .Get<int>("StoryNewSign"),
              0);

    const ActionParam thirdDay{{"MedalId", 11}};
    ExpectRefusal(0, BS_ReceiveAchievementReword, thirdDay);
    Pass(24h);
    Ask(BS_GetUserAllFishTank);
    Pass(24h);
    EXPECT_EQ(Ask(BS_GetUserAllFishTank).Push(BS_ShowAchievement).List().at(0).Get<int>("MedalId"), 11);
    EXPECT_EQ(Ask(BS_ReceiveAchievementReword, thirdDay).Push(24058).List().at(0).Get<int>("NewSign"), 2);
    ExpectRefusal(0, BS_ReceiveAchievementReword, thirdDay);
    EXPECT_EQ(State().coins, 350);
}

}  // namespace
}  // namespace marlune::server
