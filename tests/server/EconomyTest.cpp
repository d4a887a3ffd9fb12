// The prices and rewards, held against a middling player who watches no ad and claims no gift: one who loses every
// level once and then wins it with two stars.
#include "server/ServerFixture.h"
#include "server/model/Content.h"

namespace marlune::server {
namespace {

// The first level offers it. Later a level offers a given common fish a little more often than this.
constexpr int kFavourite = 2;
constexpr int kLevelsPerFavourite = 4;
constexpr int kFodderGoods = 5400021;

class EconomyTest : public ServerFixture {
protected:
    // A fish the level appoints goes before any choice. Otherwise level 1 and each fourth level
    // (4, 8, 12) take the favourite, and the rest go round the other fish.
    int FishChosenIn(const LevelConditionInfo& level) const {
        if (level.IsAppointFish) {
            return level.FishIDArray.front();
        }
        if (level.LevelID == 1 || level.LevelID % kLevelsPerFavourite == 0) {
            return kFavourite;
        }
        // A copy, so that the erase leaves the content as it is. The area's last list must hold a
        // fish besides the favourite, or the remainder below divides by zero. With three others,
        // level 5 takes index 2.
        std::vector<int> others = content.SeaAreaOf(level.LevelID).SeaAreaFishList.back();
        std::erase(others, kFavourite);
        return others[level.LevelID % others.size()];
    }

    void Attempt(const LevelConditionInfo& level, bool isWon) {
        // Any answer but 1 is taken as a want of energy: the clock moves on by energySeconds, and
        // the second try must succeed.
        if (ResultOf(BS_UseProp, {{"LvBuyProps", "[]"}}) != 1) {
            Pass(std::chrono::seconds(content.economy.energySeconds));
            ASSERT_EQ(ResultOf(BS_UseProp, {{"LvBuyProps", "[]"}}), 1);
        }
        // With a loss and a win, a level takes at least four minutes, so 75 levels alone would use
        // up the five hours the test allows.
        Pass(2min);
        const ActionParam report{{"StageNum", level.LevelID},
                                 {"StageFlag", isWon ? 0 : 1},
                                 {"ScoreWin", level.SecondStarScore},
                                 {"SelectFishTypeId", FishChosenIn(level)},
                                 {"JsonCustomsClearance", "[]"}};
        ASSERT_EQ(ResultOf(BS_GameLevelResultInfoMessage, report), 1);
    }

    void PlayUpTo(int last) {
        // Starts after the levels already recorded, so a second call goes on where the first
        // stopped.
        for (int id = static_cast<int>(State().levels.size()) + 1; id <= last; ++id) {
            Attempt(content.Level(id), false);
            Attempt(content.Level(id), true);
        }
    }

    void TradeSpareScales() {
        for (const Prop& prop : State().props) {
            // Whole upgrades only: if one took 10 scales, 25 would trade as 2 and leave 5.
            const int count = prop.count / content.fish.scalesPerUpgrade;
            if (IsFishScale(prop.id) && prop.id != kFishScaleBase + kFavourite && count > 0) {
                EXPECT_EQ(ResultOf(BS_FishScaleLevel, {{"FragmentPropsId", prop.id}, {"ComposeNumber", count}}), 1);
            }
        }
    }

    const Content content;
};

TEST_F(EconomyTest, TheFirstSeaAreaPaysForTheSecondTankAndAFishsAdvance) {
    Play("new");
    const DateTime start = now;
    // The tank is bought on reaching its level, so all that follows must be paid from what it
    // leaves.
    PlayUpTo(content.TankKind(2).UnlockValue.at(1));
    EXPECT_EQ(ResultOf(BS_UnlockFishTank, {{"FishbowlTypeId", 2}}), 1);
    PlayUpTo(content.seaAreas.at(1).HighestLevel);
    EXPECT_LT(now.load() - start, 5h) << "energy holds the player up for too long";

    const Account account = State();
    const auto fish = std::ranges::find(account.fish, kFavourite, &Fish::kind);
    ASSERT_NE(fish, account.fish.end());
    EXPECT_EQ(ResultOf(BS_BuyShopItem, {{"GoodsId", kFodderGoods}, {"GoodsNumber", 10}}), 1);
    // PropCount is asked after the purchase, so the ten just bought are fed too.
    const ActionParam feeding{{"Fishid", fish->id}, {"PropId", kFodderProp}, {"PropNumber", PropCount(kFodderProp)}};
    EXPECT_EQ(ResultOf(BS_FeedingFish, feeding), 1);
    TradeSpareScales();
    EXPECT_EQ(ResultOf(BS_FishAdvenced, {{"UserFishId", fish->id}}), 1);
}

}  // namespace
}  // namespace marlune::server
