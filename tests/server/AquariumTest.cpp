// Tanks, ornaments, fish, the line-up and the two summons.
#include "server/ServerFixture.h"

namespace marlune::server {
namespace {

using AquariumTest = ServerFixture;

ActionParam Release(int fish) {
    return {{"JsonSwapSilver", fmt::format(R"([{{"JsonSwapId":{}}}])", fish)}};
}

ActionParam Feeding(int fish, int portions) {
    return {{"Fishid", fish}, {"FishbowlId", 1}, {"PropId", 21}, {"PropNumber", portions}};
}

TEST_F(AquariumTest, TanksAreBoughtInOrderAndEnlargedAtTheTablesPrice) {
    Play("midgame coins=2600");
    ExpectRefusal(0, BS_UnlockFishTank, {{"FishbowlTypeId", 3}});
    ExpectRefusal(0, BS_SetDefaultFishTank, {{"FishbowlId", 2}});
    EXPECT_EQ(Ask(BS_UnlockFishTank, {{"FishbowlTypeId", 2}}).PushIds(), (std::vector{28051, 24051}));
    ExpectRefusal(2, BS_UnlockFishTank, {{"FishbowlTypeId", 3}});
    EXPECT_EQ(Ask(BS_SetDefaultFishTank, {{"FishbowlId", 2}}).Push(28051).Int("DefaultFishbowl"), 2);

    const auto step = [](int currency, int price) {
        return ActionParam{
            {"TargetFishbowlId", 1}, {"Type", 3}, {"MoneyType", currency}, {"Price", price}, {"CapacityExp", 1}};
    };
    const int capacity = Ask(BS_GetUserAllFishTank).List().at(0).Get<int>("MaxFishbowlFCapacity");
    ExpectRefusal(0, BS_ExpansionFishTank, step(0, 1));
    ExpectRefusal(6, BS_ExpansionFishTank, step(1, 100));
    EXPECT_EQ(Ask(BS_ExpansionFishTank, step(0, 100)).Push(24051).List().at(0).Get<int>("MaxFishbowlFCapacity"),
              capacity + 1);
    ExpectRefusal(5, BS_ExpansionFishTank, step(0, 200));
}

TEST_F(AquariumTest, PlacedOrnamentsPayByTheHourAndEarnRoomForFish) {
    Play("midgame coins=0");
    const int id = State().ornaments.front().id;
    EXPECT_EQ(Ask(BS_ReceiveAllAccessoryGold, {{"FishbowlId", 1}}).Int("_gold"), 40);
    ExpectRefusal(0, BS_ReceiveAllAccessoryGold, {{"FishbowlId", 1}});
    ExpectRefusal(0, BS_AccessoryPosition,
                  {{"FishbowlId", 1}, {"JsonFishbowlDesign", fmt::format(R"([{{"OrnamentId":{},"XPos":1e30}}])", id)}});

    Edit([](Account& account) { account.ornaments.front().kind = 11; });
    const auto capacityAfter = [&](const char* sign) {
        Ask(BS_PutOrReceiveAccessory, {{"OrnamentId", id}, {"Sign", sign}, {"FishBowlId", 1}});
        return Ask(BS_GetUserAllFishTank).List().at(0).Get<int>("MaxFishbowlFCapacity");
    };
    EXPECT_EQ(capacityAfter("T"), 13);
    EXPECT_EQ(capacityAfter("F"), 12);
    Pass(1h);
    EXPECT_EQ(Ask(BS_ReceiveAllAccessoryGold, {{"FishbowlId", 1}}).Int("_gold"), 30);
}

TEST_F(AquariumTest, AFishGrowsToLevelTenAdvancesAndRefundsPartOfItsFood) {
    Play("new fish=2 props=40 coins=0");
    const Fish fish = State().fish.back();
    ExpectRefusal(3, BS_FeedingFish, Feeding(fish.id, 41));
    ExpectRefusal(6, BS_FeedingFish, Feeding(fish.id, -5));
    ExpectRefusal(4, BS_FishAdvenced, {{"UserFishId", fish.id}});

    const ActionResult fed =
        Ask(BS_FeedingFish, Feeding(fish.id, 40)).Push(24054).List().at(0).Get<RecordList>("Children_1").at(0);
    EXPECT_EQ(std::tuple(fed.Get<int>("FishLevel"), fed.Get<int>("Advanced"), PropCount(21)), std::tuple(10, 1, 13));
    ExpectRefusal(5, BS_FeedingFish, Feeding(fish.id, 1));
    EXPECT_EQ(ResultOf(BS_FishAdvenced, {{"UserFishId", fish.id}}), 1);
    EXPECT_EQ(std::pair(PropCount(31000 + fish.kind), PropCount(32)), std::pair(30, 35));

    ExpectRefusal(2, BS_SellUserFish, Release(State().lineUp[0]));
    ExpectRefusal(0, BS_SellUserFish,
                  {{"JsonSwapSilver", fmt::format(R"([{{"JsonSwapId":{0}}},{{"JsonSwapId":{0}}}])", fish.id)}});
    EXPECT_EQ(ResultOf(BS_SellUserFish, Release(fish.id)), 1);
    EXPECT_EQ(State().coins, 50 + 27 * 25 * 70 / 100);

    ExpectRefusal(4, BS_FeedingFish, Feeding(0, 1));
    Pass(7h);
    EXPECT_EQ(Ask(BS_FeedingFish, Feeding(0, 1)).Int("_feedType"), 2);
    EXPECT_EQ(PropCount(21), 12);
}

TEST_F(AquariumTest, ScalesMakeFishAndBetterScales) {
    Play("new fish=1 props=7");
    ExpectRefusal(4, BS_FishScaleSunthesis, {{"OrdinaryFragmentPropsId", 31001}});
    ExpectRefusal(3, BS_FishScaleSunthesis, {{"OrdinaryFragmentPropsId", 31001}, {"UniversalPropsId", 33}});
    EXPECT_EQ(ResultOf(BS_FishScaleSunthesis, {{"OrdinaryFragmentPropsId", 31001}, {"UniversalPropsId", 32}}), 1);
    EXPECT_EQ(std::tuple(PropCount(31001), PropCount(32), State().fish.back().kind), std::tuple(0, 4, 1));

    ExpectRefusal(3, BS_FishScaleLevel, {{"FragmentPropsId", 35}, {"ComposeNumber", 1}});
    ExpectRefusal(4, BS_FishScaleLevel, {{"FragmentPropsId", 33}, {"ComposeNumber", 2}});
    EXPECT_EQ(ResultOf(BS_FishScaleLevel, {{"FragmentPropsId", 33}, {"ComposeNumber", 1}}), 1);
    EXPECT_EQ(std::pair(PropCount(33), PropCount(34)), std::pair(2, 8));

    const Answer box = Ask(BS_OpenPropBox, {{"PropsId", 43}});
    EXPECT_EQ(std::tuple(box.Int("_propsTypeId"), PropCount(21), PropCount(43)),
              std::tuple(21, 7 + box.Int("_randomNumber"), 6));
}

TEST_F(AquariumTest, TheLineUpTakesOneOfAKindInItsOpenPositions) {
    Play("midgame level=5");
    Edit([](Account& account) { account.fish[3].kind = account.fish[0].kind; });
    const std::vector<Fish> fish = State().fish;
    ExpectRefusal(3, BS_FishBattle, {{"FishId", fish[0].id}});
    ExpectRefusal(4, BS_FishBattle, {{"FishId", fish[2].id}});
    ExpectRefusal(5, BS_FishBattle, {{"FishId", fish[3].id}});
    ExpectRefusal(0, BS_ReplaceFishBattle, {{"ChangeBattleType", 1}, {"FishId", fish[3].id}});
    ExpectRefusal(3, BS_SwitchFishBattlePosition, {{"ChangeBattleType", 0}, {"TargetBattleType", 2}});

    EXPECT_EQ(Ask(BS_ReplaceFishBattle, {{"ChangeBattleType", 1}, {"FishId", fish[2].id}}).PushIds(),
              (std::vector{24054, 24082}));
    Ask(BS_CancelFishBattle, {{"FishId", fish[0].id}});
    Ask(BS_SwitchFishBattlePosition, {{"ChangeBattleType", 1}, {"TargetBattleType", 0}});
    Ask(BS_FishBattle, {{"FishId", fish[3].id}});
    EXPECT_EQ(State().lineUp, (std::vector{fish[2].id, fish[3].id, 0, 0}));
}

TEST_F(AquariumTest, ACallTakesItsTimeAndGivesTheFishThatItPromised) {
    Play("midgame fullTank=true tanks=2");
    const int caller = State().fish.front().id;
    const ActionParam start{{"CallType", 1}, {"FishId", caller}, {"ReproductionId", 1}};
    const Answer match = Ask(BS_FishCallMatchType, start);
    const int promised = match.Push(24090).List().at(0).Get<int>("CallRewardId");
    const Account started = State();
    EXPECT_TRUE(FindById(started.friends, match.Int("_randomUserId")));
    ExpectRefusal(0, BS_FishCallMatchType, start);
    ExpectRefusal(3, BS_ReceiveCallFish, {{"ReproductionId", 1}, {"FishbowlId", 2}});

    Pass(30min);
    const Answer full = Ask(BS_ReceiveCallFish, {{"ReproductionId", 1}, {"FishbowlId", 1}});
    EXPECT_EQ(full.Result(), 2);
    EXPECT_EQ(full.Push(24090).List().at(0).Get<int>("CallType"), 3);
    const std::string reward =
        fmt::format(R"([{{"JsonPassRewardTypeId":{},"JsonPassRewardPutInFishbowlId":2}}])", promised);
    EXPECT_EQ(Ask(BS_SpecialRewards, {{"JsonPassReward", reward}, {"Type", 2}}).Text("_results"), "success!");
    EXPECT_EQ(std::pair(State().fish.back().kind, State().fish.front().calls), std::pair(promised, 1));
    ExpectRefusal(3, BS_ReceiveCallFish, {{"ReproductionId", 1}, {"FishbowlId", 2}});
}

TEST_F(AquariumTest, DrawsAreFreeOnceThenPaidOrLimitedByAds) {
    Play("new fullTank=true coins=0 diamonds=580");
    const auto draw = [](int pool, int way) { return ActionParam{{"DrawType", pool}, {"DrawWay", way}}; };
    const Answer first = Ask(BS_FishCryStalCall, draw(2, 1));
    EXPECT_EQ(std::pair(first.Result(), first.List().at(0).Get<int>("BaseTypeId")), std::pair(3, 7));
    EXPECT_EQ(State().mail.back().attachments.at(0).id, 7);
    EXPECT_EQ(first.Push(28051).List("Children_10").back().Get<std::string>("FreeDrawCDTime"), "");
    ExpectRefusal(0, BS_FishCryStalCall, draw(2, 1));
    ExpectRefusal(4, BS_FishCryStalCall, draw(1, 2));
    ExpectRefusal(6, BS_FishCryStalCall, draw(2, 2));

    EXPECT_EQ(Ask(BS_FishCryStalCall, draw(3, 3)).List().size(), 10u);
    ExpectRefusal(5, BS_FishCryStalCall, draw(3, 2));
    for (int watched = 1; watched <= 5; ++watched) {
        EXPECT_EQ(Ask(BS_FishCryStalCall, draw(1, 4)).Push(24103).Int("NowAdNumber"), watched);
    }
    ExpectRefusal(7, BS_FishCryStalCall, draw(1, 4));
}

TEST(RulesTest, ChancesAddUpAndEveryItemIsInTheTables) {
    const Content content;
    Items items = content.checkIn.month;
    for (const Items& more : {content.checkIn.firstWeek, content.economy.starterItems, content.medals.rewards}) {
        items.insert(items.end(), more.begin(), more.end());
    }
    const auto addAll = [&](Asset type, const std::vector<int>& ids) {
        std::ranges::transform(ids, std::back_inserter(items), [type](int id) { return Item{type, id}; });
    };
    for (const SummonPool& pool : content.summons.pools) {
        double total = 0;
        for (const Prize& prize : pool.prizes) {
            total += prize.chance;
            addAll(prize.type, prize.ids);
        }
        EXPECT_NEAR(total, 100, 1e-9) << pool.id;
    }
    for (const PropBox& box : content.summons.boxes) {
        addAll(box.prize.type, box.prize.ids);
    }
    for (const Shelf& shelf : content.shop.shelves) {
        addAll(shelf.type, shelf.ids);
    }
    for (const Item& item : items) {
        if (item.type >= Asset::Fish) {
            EXPECT_GT(ListOffer(content, item).price, 0) << item.id;
        }
    }
    EXPECT_EQ(content.checkIn.month.size(), 31u);
    EXPECT_EQ(content.fishKinds.size(), GameTables(DataSource::PackagedOnly).GetFishData().ReadFishBaseInfo()->size());
}

}  // namespace
}  // namespace marlune::server
