// The skill bar and the energy props, through real taps.
#include "core/blackboard/PlayerprefsMg.h"
#include "engine/scene/World.h"
#include "level/GameSceneManager.h"
#include "level/LevelTest.h"
#include "level/props/GamePropManager.h"
#include "level/skillbar/FishActiveSkillViewControl.h"
#include "level/skillbar/FishSkillManager.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using enum AllEnum::FishActiveSkillType;

class SkillBarTest : public LevelTest {
protected:
    // The first test checks both sides of this number: eight pieces leave the gauge short and the
    // ninth fills it.
    static constexpr int kPiecesToFill = 9;

    void PlayWith(const std::vector<AllEnum::FishActiveSkillType>& skills) {
        Enter("moves 9\nhealth 900");
        SetLineUp(skills);
        Begin();
    }

    // Slots count from 1, while the colours that charge them count from 0: blue goes to slot 1 and
    // yellow to slot 2.
    static std::string Item(int slot) { return "SkillItem_" + std::to_string(slot); }
    static bool IsReady(int slot) { return bool(World::Find(Item(slot) + "/SkillCompleteEff")); }
    static bool IsReleasing() { return FishSkillManager::Instance().IsUsingSkill(); }
    void TapFish(int slot) { player.Tap(Item(slot)); }
    // The gauge is read from the height of its water image, where 0 is empty.
    float WaterOf(int slot) {
        return player.Until(Item(slot)).FindDescendant("SkillProcessBack")->AnchoredPosition().y;
    }
};

TEST_F(SkillBarTest, AFishChargesFromItsColourAndReleasesWithTheBoardLocked) {
    PlayWith({FAST_AddBrizz_Moves, FAST_AddBrizz_Moves});
    // No fish of this line-up takes red, so twenty pieces must leave both gauges alone.
    Report(kRed, 20);
    Report(kBlue, kPiecesToFill - 1);
    EXPECT_FALSE(IsReady(1));
    // A tap on a fish that is not full opens its description instead of releasing.
    TapFish(1);
    player.Until("FishSkillDesc");
    EXPECT_FALSE(IsReleasing());

    Report(kBlue, 1);
    EXPECT_TRUE(IsReady(1));
    TapFish(1);
    EXPECT_FALSE(CurrentBoard().canMove);
    // The lock stops the player's moves but not the charging, so the second fish can fill while
    // the first one releases.
    Report(kYellow, kPiecesToFill);
    EXPECT_TRUE(IsReady(2));
    // The two waits follow each other: the moves go from 9 to 12 after 1.5 seconds, and the gauge
    // empties half a second after that.
    EXPECT_NEAR(Await([] { return CurrentGoals().GetGameCondition() == 12; }), 1.5, 0.1);
    EXPECT_NEAR(Await([] { return !IsReady(1); }), 0.5, 0.1);
    EXPECT_EQ(WaterOf(1), 0);
    EXPECT_TRUE(CurrentBoard().canMove);
}

TEST_F(SkillBarTest, ASkillThatEndsAfterTheLastMoveLeavesTheBoardLocked) {
    PlayWith({FAST_AddBrizz_Scores, FAST_None});
    Report(kYellow, kPiecesToFill);
    TapFish(2);
    EXPECT_FALSE(IsReleasing()) << "a fish without a skill has nothing to release";

    Report(kBlue, kPiecesToFill);
    TapFish(1);
    // The moves run out while the skill is still at work. Its end normally unlocks the board, and
    // must not do so here.
    SpendAllMoves();
    Await([] { return !IsReleasing(); });
    EXPECT_FALSE(CurrentBoard().canMove);
}

TEST_F(SkillBarTest, ALevelLeftInMidReleaseDoesNotSpoilTheNext) {
    PlayWith({FAST_Appoint_TL});
    Report(kBlue, kPiecesToFill);
    TapFish(1);
    // This skill waits for a tap on the board, so the level is left with both the skill and the
    // prop still pending.
    player.Until("FishActiveSkillView(Clone)/SkillMask");
    player.Tap("PropItem_1/Btn_Prop");
    player.Tap("Btn_Exit");
    player.Tap("OkButton");
    player.Until("LevelFailInfoView(Clone)");

    PlayWith({FAST_AddBrizz_Moves});
    EXPECT_FALSE(World::Find("GamePropView(Clone)/PropMask"));
    // The new fish has no charge of its own. The prop fills it, and the tap takes the moves from 9
    // to 12, which a release left over from the old level would prevent.
    player.Tap("PropItem_1/Btn_Prop");
    TapFish(1);
    player.UntilText("Txt_Moves", "12");
}

TEST_F(SkillBarTest, TheBottleHalfFillsEveryGaugeAndWithNoneLeftOpensTheShop) {
    player.Options().account->props = 1;
    PlayWith({FAST_AddBrizz_Moves, FAST_AddBrizz_Moves, FAST_AddBrizz_Moves, FAST_AddBrizz_Moves});
    player.Tap("PropItem_2_back/Btn_Prop");
    player.Wait(0.5);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_NEAR(WaterOf(slot), 70, 0.1) << slot;
    }
    player.Tap("Btn_SwitchProp");
    player.UntilText("PropItem_2/PropNum/Txt_PropNum", "0");

    // With a count of 0 the tap leads to the shop and is not counted as a use, so the result below
    // still reports 1.
    player.Tap("PropItem_2/Btn_Prop");
    EXPECT_EQ(PlayerprefsMg::Require(PlayerprefsStr::COMMON_SHOP_INFO).ShopId, 5400016);
    player.Until("CommonShopView(Clone)");
    // The counts travel in the level's result message, so the level has to end before they can be
    // read.
    GameSceneManager::Instance().GameOverHandler(false);
    const ActionParam result = Sent(ProtocolMessageDefine::BS_GameLevelResultInfoMessage).at(0);
    EXPECT_EQ(result["Props1Used"].ToString(), "0");
    EXPECT_EQ(result["Props2Used"].ToString(), "1");
}

TEST_F(SkillBarTest, TheEssenceCanBeCancelledAndOneTapBothFillsAndReleases) {
    PlayWith({FAST_AddBrizz_Moves, FAST_AddBrizz_Moves});
    player.Tap("PropItem_1/Btn_Prop");
    EXPECT_TRUE(CurrentBoard().IsUsingProp);
    player.Tap("PropItem_1/Btn_Prop");
    EXPECT_FALSE(CurrentBoard().IsUsingProp);

    player.Tap("PropItem_1/Btn_Prop");
    // The charge goes to the tapped fish alone, and the use that was cancelled above is not
    // counted.
    TapFish(2);
    EXPECT_TRUE(IsReleasing());
    EXPECT_FALSE(IsReady(1));
    EXPECT_EQ(GamePropManager::Instance().Prop1Used(), 1);
}

TEST(SkillEnergyRate, EachStatusHasItsRateAndAnUnknownOneTheEvenRate) {
    using enum AllEnum::FightingCapacityStatus;
    // The last two values are cast from numbers outside the named statuses, to reach the fallback
    // of 1.0.
    const std::vector<std::pair<AllEnum::FightingCapacityStatus, double>> cases{
        {FCS_GreenStatus, 1.2},
        {FCS_YellowStatus_1, 0.9},
        {FCS_YellowStatus_2, 0.8},
        {FCS_RedStatus, 0.5},
        {static_cast<AllEnum::FightingCapacityStatus>(4), 1.0},
        {static_cast<AllEnum::FightingCapacityStatus>(-1), 1.0}};
    for (const auto& [status, rate] : cases) {
        EXPECT_DOUBLE_EQ(FishActiveSkillViewControl::BaseEnergyRate(status), rate) << static_cast<int>(status);
    }
}

}  // namespace
}  // namespace marlune
