/*
 * Checks the wealth bar and the reward popup over the sea map. Changes reach the bar in three
 * ways: through the client's user record, through points left waiting in WEALTH_SHOW_INFO, and
 * through a server's answer. Several tests hide the bar, make the change and show it again,
 * because the bar has to catch up when it opens. The reward tests depend on exact waits, so an
 * added step shifts the moments that follow.
 */
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/ui/UIManager.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserInfo.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "mainscene/wealth/WealthCounters.h"
#include "support/SeaMapTest.h"

namespace marlune {
namespace {

using namespace GameMessageDefine;
using enum AllEnum::AssetsType;

const std::string kGrid = "ShowItemInfoView(Clone)/Scroll/Grid/";

class Currencies : public SeaMapTest {
protected:
    static void HideBar() { UIManager::Instance().CloseView(World::Find("WealthView(Clone)")); }
    static void ShowBar() { PostToClient(Open_Common_Wealth_View_Msg); }
    static float EntryScale(int index) { return World::Find(kGrid + std::to_string(index))->LocalScale().x; }
    // Raises the click directly, so it does not depend on where a touch would land.
    static void TapRewards() { World::Find("ShowItemInfoView(Clone)/BG")->Require<Button>().onClick.Raise(); }
};

TEST_F(Currencies, EnergyReturnsUpToTheMaximumAndNoFurther) {
    EnterMap("midgame energy=14 ornaments=0");
    const std::shared_ptr<UserInfo> user = lookup::User();
    ASSERT_EQ(user->EnergyMax, 15);
    player.Wait(user->NextEnergySecond - 10);
    EXPECT_EQ(TextAt("Top/Energy/Num"), "14");

    Play("text Energy/Num(Clone) +1");
    EXPECT_EQ(player.Until("Energy/Num(Clone)").Require<Text>().color, kGreen);
    // This waits out another whole countdown, so just the maximum of 15 keeps the count from
    // rising again.
    player.Wait(user->NextEnergySecond + 10);
    EXPECT_EQ(TextAt("Top/Energy/Num"), "15");
    EXPECT_FALSE(IsShown("Energy/Num(Clone)"));
}

TEST_F(Currencies, PointsThatFellDueWhileHiddenFillUpButNeverCut) {
    EnterMap("midgame ornaments=0");
    // With 3 points waiting, 5 becomes 8, and 14 stops at the maximum of 15 instead of reaching
    // 17. A count of 20 is already above the maximum and stays as it is.
    for (const auto& [before, after] : {std::pair{5, 8}, {14, 15}, {20, 20}}) {
        HideBar();
        lookup::User()->Energy = before;
        PlayerprefsMg::Set(PlayerprefsStr::WEALTH_SHOW_INFO, {.Energy = 3});
        ShowBar();
        player.Wait(2.5);
        EXPECT_EQ(TextAt("Top/Energy/Num"), std::to_string(after));
    }
}

TEST_F(Currencies, TheServersCountReplacesThePointsThatWereWaiting) {
    EnterMap("midgame energy=2");
    HideBar();
    PlayerprefsMg::Set(PlayerprefsStr::WEALTH_SHOW_INFO, {.Energy = 3});
    Play("send 24102 AdType=0 \n wait 0.5");
    ShowBar();
    // The answer makes the count 7. Adding the 3 waiting points as well would make it 10.
    EXPECT_EQ(lookup::User()->Energy, 7);
}

TEST_F(Currencies, UnlimitedEnergyCountsDownAndMayEndWhileHidden) {
    EnterMap("midgame");
    const std::string end = FormatDateTime(LocalClock::Now() + std::chrono::seconds(70));
    lookup::User()->buffStatuseList = {{AllEnum::BuffType::Infinite, "", end}};
    PostToClient(Update_User_Info_Over_Msg);
    // The time is written without padding, so 65 seconds read as 1：5.
    Play("text Energy/Time 1：5 \n text Energy/Time 0：59 \n until Energy/Unlimited \n shot mainscene-unlimited");
    EXPECT_FALSE(IsShown("Energy/Num"));

    HideBar();
    // The whole period runs out while the bar is hidden, so it has to notice the end when it
    // opens.
    player.Wait(70);
    ShowBar();
    EXPECT_TRUE(IsShown("Energy/Num"));
    EXPECT_FALSE(IsShown("Energy/Time"));
}

TEST_F(Currencies, AStandAloneCounterFollowsTheRecordAndOffersMore) {
    EnterMap("midgame diamonds=40");
    const auto prefab = Prefab::Require("Prefabs/UI/CommonScene/WealthView/CrystalWealthView");
    // Placed under the top menu, outside the bar, so it must follow the server's answer on its
    // own: 40 becomes 60.
    prefab->Instantiate(World::Find("TopMenuView(Clone)"));
    EXPECT_EQ(TextAt("CrystalWealthView(Clone)/Num"), "40");
    Play(R"(send 24102 AdType=2
            text CrystalWealthView(Clone)/Num 60
            tap CrystalWealthView(Clone)
            text BG/Title/Text 增加水晶)");
}

TEST_F(Currencies, RewardsPopInOneByOneAndFlyToTheBar) {
    EnterMap("midgame");
    ShowRewardPopup({{Gold, 0, 100}, {Fish, 7, 1}, {Prop, 31005, 3}});
    const Ref<SceneObject> popup = World::Find("ShowItemInfoView(Clone)");
    // Taken before anything flies, so that the flying icons can be counted and found as the
    // children from this index on.
    const int widgets = popup->ChildCount();
    for (int index = 0; index < 3; ++index) {
        // Three tenths of a second are 18 frames.
        player.RunFrames(3);
        EXPECT_GT(EntryScale(index), 0);
        player.RunFrames(13);
        // After 16 of an entry's 18 frames the next one must still have no size. The last entry
        // has no successor to look up.
        EXPECT_TRUE(index == 2 || EntryScale(index + 1) == 0);
        player.RunFrames(2);
    }
    EXPECT_TRUE(IsShown("Grid/2/Rare/Normal/Icon"));

    player.Wait(0.25);
    TapRewards();
    EXPECT_EQ(popup->ChildCount(), widgets) << "it is too early to collect";
    player.Wait(0.1);
    player.Shot("mainscene-rewards");
    const Ref<SceneObject> gold = World::Find(kGrid + "0");
    const Vec3 start = gold->Position();
    TapRewards();
    // Ten icons for three rewards: just the gold sends any, and its own entry is hidden at once.
    EXPECT_EQ(popup->ChildCount(), widgets + 10);
    EXPECT_FALSE(gold->IsActiveSelf());

    player.Wait(0.4);
    Vec3 reach(0);
    for (int index = widgets; index < widgets + 10; ++index) {
        // Keeps the greatest distance on each axis over the ten icons. If the draws are even, all
        // ten stay within 4 on a given axis with a chance of 0.4 to the tenth power, about 0.0001.
        reach = glm::max(reach, glm::abs(popup->ChildAt(index).Position() - start));
    }
    // Ten draws from ten units either way.
    EXPECT_GT(glm::min(reach.x, glm::min(reach.y, reach.z)), 4) << reach.x << " " << reach.y << " " << reach.z;
    EXPECT_LE(glm::max(reach.x, glm::max(reach.y, reach.z)), 10.01f);
    player.Wait(0.1);
    player.Shot("mainscene-rewards-flying");
    player.Wait(0.45);
    // About 0.95 seconds after the tap the icon has reached the bar, while the popup closes just
    // after that.
    EXPECT_LT(glm::distance(popup->ChildAt(widgets).Position(), World::Find("Coin/Icon")->Position()), 0.5f);
    EXPECT_TRUE(popup->IsActive());
    player.Wait(0.1);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(IsShown("WealthView(Clone)"));
    EXPECT_TRUE(PlayerprefsMg::Require(PlayerprefsStr::SHOW_ITEM_INFO).ShowItemInfoList.empty());
}

TEST_F(Currencies, RewardsThatASceneSwitchCutShortDoNotComeBack) {
    EnterMap("midgame");
    ShowRewardPopup({{Gold, 0, 100}, {Crystal, 0, 5}});
    Play("wait 2 \n switch 03.MainScene_1 V \n until SceneFuncView(Clone)");

    ShowRewardPopup({{Fish, 7, 1}});
    // A tap this soon after opening is too early to collect, so the popup is still there to be
    // examined.
    TapRewards();
    player.Wait(0.7);
    // One first entry and no second: neither the gold nor the crystal from before the switch has
    // come back.
    EXPECT_EQ(World::FindAll("Scroll/Grid/0/Text").size(), 1u);
    EXPECT_FALSE(IsShown("Scroll/Grid/1/Text"));
    player.TapAt({540, 960});
    player.Wait(0.6);
    EXPECT_FALSE(IsShown("ShowItemInfoView(Clone)"));
}

}  // namespace
}  // namespace marlune
