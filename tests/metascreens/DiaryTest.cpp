// The diary, and the banners that announce its medals.
#include "core/blackboard/PlayerprefsMg.h"
#include "data/player/UserDataRoot.h"
#include "engine/base/Time.h"
#include "engine/reflect/JsonFields.h"
#include "engine/ui/Toggle.h"
#include "metascreens/MetaScreenTest.h"
#include "metascreens/achievement/AchievementManager.h"
#include "metascreens/diary/DiaryBook.h"

namespace marlune {
namespace {

using server::Asset;

// Follows the diary by three signs in the scene: Book/Info holds the page shown, Book/AppearMask
// is there while a page turns, and the tags stay disabled until a tab switch is over. Medals and
// fish are set in the server's account, and the client has to learn of them from there.
class DiaryTest : public MetaScreenTest {
protected:
    void Enter() { Play("tap Grid/Diary\nuntil Book/Info/StoryPanel(Clone)\nenabled Tags/Story"); }
    void OpenTab(const std::string& tab) { Play("tap Tags/" + tab + "\nenabled Tags/Story"); }
    // Reads the first child, so it needs a finished turn, with one page left under Book/Info. The
    // blanks around the number belong to the text.
    std::string PageNumber() { return player.Until("Book/Info").ChildAt(0).Require<Text>("Index").GetText(); }
    // A negative distance drags to the left and leads to the next page. The wait outlasts a turn
    // of half a second.
    void Swipe(float distance) {
        player.Drag({600, 1200}, {600 + distance, 1200});
        player.Wait(0.6);
    }
    // Earns all three tiers of the first kind of medal, the one for days logged in.
    void EarnLoginMedals() {
        EditAccount([](server::Account& account) { account.feats.at(0) = 60; });
    }
    static ShowItemInfo ShownReward() {
        return PlayerprefsMg::Require(PlayerprefsStr::SHOW_ITEM_INFO).ShowItemInfoList.at(0);
    }
};

TEST_F(DiaryTest, ATabSwitchFlipsTwiceAndTurnsOnceWithTheTabsLocked) {
    Enter();
    Play("tap Tags/Play\ndisabled Tags/Story");
    // Each sweep of the fold starts again from the foot of the page.
    std::vector<int> frames{1};
    float lastAngle = 0;
    for (; IsShown("Book/AppearMask"); player.RunFrames()) {
        const float angle = player.Until("Book/AppearMask").EulerAngles().z;
        // The angle grows within a sweep, so a drop marks the next one: after 60, 90, 0 the 0
        // opens a new count. The exchange stores the angle for the next frame in either case.
        if (angle < std::exchange(lastAngle, angle)) {
            frames.push_back(0);
        }
        ++frames.back();
    }
    ASSERT_EQ(frames.size(), 3u);
    // Two flips of 0.2 seconds, then the turn of 0.5. The first count gets one frame more of
    // slack, as its sweep began while the script was still running.
    EXPECT_NEAR(frames[0], 0.2 * Time::kFramesPerSecond, 2);
    EXPECT_NEAR(frames[1], 0.2 * Time::kFramesPerSecond, 1);
    EXPECT_NEAR(frames[2], 0.5 * Time::kFramesPerSecond, 1);
    EXPECT_EQ(ShownBelow("Book/Info"), "PlayPanel(Clone) ");
}

// A page turn moves its fold in steps of a fiftieth of a second; a tab switch leaves the turns after it at half a
// second.
TEST_F(DiaryTest, TheFoldTurnsInStepsAndATabSwitchSetsThePaceOfTheTurnsAfterIt) {
    Enter();
    // Sets a full second on the live book, which the tab switches then replace; with it still in
    // force, the drag would turn in about twice as many steps.
    ReadJson(R"({"turningTime": 1})", player.Until("Book").Require<DiaryBook>(), "test");
    const auto sweep = [&] {
        std::vector<float> angles;
        for (player.RunFrames(); IsShown("Book/AppearMask"); player.RunFrames()) {
            const float angle = player.Until("Book/AppearMask").EulerAngles().z;
            // A frame can fall between two steps of the fold, so a repeated angle is the same step
            // seen again.
            if (angles.empty() || angle != angles.back()) {
                angles.push_back(angle);
            }
        }
        return angles;
    };
    OpenTab("Play");
    OpenTab("Story");
    player.Drag({600, 1200}, {100, 1200});
    const std::vector<float> angles = sweep();
    // Half a second in steps of 0.02 makes 25 positions, from 0 to 24 * 3.6 = 86.4 degrees; the
    // mask is gone before 90.
    ASSERT_EQ(angles.size(), 25u) << "from the foot and 24 steps of 3.6 degrees";
    for (std::size_t step = 0; step < angles.size(); ++step) {
        EXPECT_NEAR(angles[step], 3.6f * step, 1e-3) << step;
    }
}

TEST_F(DiaryTest, ASwipeOfAThirdOfTheScreenTurnsAndTheEndsHold) {
    Enter();
    // 359 is too short and 360 is enough. Played in order, the pages are 1, 1, 2, 2, 1: the first
    // swipe meets the front end and the fourth the back one.
    const std::pair<float, const char*> swipes[] = {
        {360, "  1 / 2  "}, {-359, "  1 / 2  "}, {-360, "  2 / 2  "}, {-360, "  2 / 2  "}, {360, "  1 / 2  "},
    };
    for (const auto& [distance, page] : swipes) {
        Swipe(distance);
        EXPECT_EQ(PageNumber(), page) << distance;
        EXPECT_EQ(player.Until("Book/Info").ChildCount(), 1);
    }
}

TEST_F(DiaryTest, LeavingInTheMiddleOfATurnLeavesNoPageBehind) {
    Enter();
    Play("tap Tags/Achievement\ntap DiaryView(Clone)/Exit\nscene 03.MainScene_1");
    Enter();
    EXPECT_EQ(ShownBelow("Book/Info"), "StoryPanel(Clone) ");
}

TEST_F(DiaryTest, ASubTabTappedDuringATurnIsPutBack) {
    Enter();
    OpenTab("Collection");
    Play("tap Index/Right");
    // Set on the toggle itself instead of by a tap, so that it changes while the turn is still
    // running.
    player.Until("Right/CollectionPanel(Clone)/Labels/Accessory").Require<Toggle>().SetOn(true);
    Play("gone Book/AppearMask");
    EXPECT_TRUE(player.Until("Labels/Fish").Require<Toggle>().IsOn());
    EXPECT_EQ(PageNumber(), "  2 / 3  ");

    Play("tap Labels/Accessory\ngone Book/AppearMask");
    EXPECT_EQ(PageNumber(), "  1 / 4  ");
}

TEST_F(DiaryTest, ANewFishPaysOnceAndACellShowsOnlyItsOwnRarity) {
    // The sixth cell holds a common fish on the first page, and one of the rarest on the second.
    EditAccount([](server::Account& account) { account.knownFish = {{.id = 6}, {.id = 18}}; });
    Enter();
    OpenTab("Collection");
    const int coins = Account().coins;
    Play("tap Grid/5\nuntil HUDTextUp(Clone)\nuntil ShowItemInfoView(Clone)");
    EXPECT_TRUE(ShownReward() == (ShowItemInfo{Asset::Gold, 0, 50}));
    Play("include parts/take-rewards.inc\ngone Grid/5/New\ntap Grid/5\nuntil HUDTextUp(Clone)");
    EXPECT_EQ(CountSent(24002), 1);
    EXPECT_EQ(Account().coins, coins + 50);

    Swipe(-360);
    // This cell must show one rarity mark on each page: 4 alone, then 1 alone, with none left over
    // from the page before.
    EXPECT_EQ(ShownBelow("Grid/5/Rare"), "4 ");
    Swipe(360);
    EXPECT_EQ(ShownBelow("Grid/5/Rare"), "1 ");
}

TEST_F(DiaryTest, AClaimedMedalShowsItsOwnRewardAndGivesWayToTheNextTier) {
    Enter();
    EarnLoginMedals();
    Play("until Tip/Achievement");
    OpenTab("Achievement");
    const std::pair<const char*, ShowItemInfo> tiers[] = {
        {"常来看看·铜", {Asset::Gold, 0, 300}},
        {"常来看看·银", {Asset::Crystal, 0, 20}},
    };
    for (const auto& [name, reward] : tiers) {
        // The tiers are earned at once, but cell 0 offers the lowest one not yet claimed. Waiting
        // for its name keeps the next tap from meeting the tier just claimed.
        player.UntilText("Grid/0/Name", name);
        Play("tap Grid/0/NewBG\nuntil ShowItemInfoView(Clone)");
        EXPECT_TRUE(ShownReward() == reward) << name;
        Play("include parts/take-rewards.inc");
    }
    Play("text Grid/0/Name 常来看看·金");
}

// The banners outlive the scenes and show in landscape as well.
TEST_F(DiaryTest, ThreeMedalsInOnePushShowThreeBannersInOrder) {
    Play("tap Grid/FishTank\nscene 07.FishTankScene_1\ngone LoadingView_H(Clone)");
    EarnLoginMedals();
    for (const char* name : {"常来看看·铜", "常来看看·银", "常来看看·金"}) {
        EXPECT_EQ(TextAt("AchievementView(Clone)/BG/Name"), name);
        player.Wait(2.05);
    }
    EXPECT_FALSE(IsShown("AchievementView(Clone)"));
}

TEST_F(DiaryTest, AnUnknownMedalIsSkippedAndASceneSwitchDropsTheRest) {
    // The list is copied, as it is still used after the scene switch. The -1 matches no medal and
    // must not hold up the one behind it; the second medal is still waiting when the scene
    // changes.
    const auto medals = UserDataRoot::Instance().GetUserAllDiaryData().GetUserAllDiaryInfo()->UserAchievementInfoList;
    AchievementManager::Instance().AddAchievementList({-1, medals.at(0)->AchievementId, medals.at(1)->AchievementId});
    player.Wait(0.2);
    EXPECT_EQ(TextAt("AchievementView(Clone)/BG/Name"), medals[0]->Name);

    Play("switch 03.MainScene_1 V\nwait 5");
    EXPECT_FALSE(IsShown("AchievementView(Clone)"));
    AchievementManager::Instance().AddAchievementList({medals.at(2)->AchievementId});
    player.Wait(1.2);
    EXPECT_EQ(TextAt("AchievementView(Clone)/BG/Name"), medals[2]->Name);
    Play("gone AchievementView(Clone)");
}

}  // namespace
}  // namespace marlune
