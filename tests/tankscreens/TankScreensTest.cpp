/*
 * Plays the tank's screens by script and checks what is on screen, the client's records from
 * lookup and the account as the server holds it. A test usually enters the tank with a prepared
 * account, may change that account while the game runs, and goes on from the screen it is on. The
 * steps of a script build on one another, so a later one relies on what the earlier ones opened.
 * Some tests also call text and preview code directly.
 */
#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "data/player/PlayerLookup.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/PlayedGameTest.h"
#include "tankscreens/book/SkillTexts.h"
#include "tankscreens/common/FishPreview.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

constexpr int kDraggedCopyLayer = 200;

class TankScreensTest : public PlayedGameTest {
protected:
    void EnterTank(const std::string& account) { Play("account midgame " + account + "\nlogin\ntank 1"); }

    void SetProps(const std::map<int, int>& counts) {
        EditAccount([&](server::Account& account) {
            for (const auto& [id, count] : counts) {
                // An old entry of the same id is dropped first, so that the count replaces what
                // was held and the id is not listed twice; ids that are not named keep their
                // counts.
                std::erase_if(account.props, [&](const server::Prop& prop) { return prop.id == id; });
                account.props.push_back({.id = id, .count = count});
            }
        });
    }
};

TEST_F(TankScreensTest, UniversalScalesMakeUpAShortfall) {
    EnterTank("props=0 fish=4");
    SetProps({{31002, 7}, {32, 2}});
    Play(R"(tap Func/Scale
            tap Grid/31002
            text Fish/Sub/Sub "<color=#FF0000>7</color> / 10"
            text Universal/Sub/Sub "<color=#FF0000>2</color> / 2"
            disabled SynthesisInfo/Button)");
    // Ten scales are needed and seven are held, so three are short. With two universal scales the
    // row reads 2 / 2 in red; with five it reads 5 / 3 in green, and spending three leaves two.
    SetProps({{32, 5}});
    Play(R"(text Universal/Sub/Sub "<color=#00FF00>5</color> / 3"
            tap SynthesisInfo/Button
            text Txt_ToastMessage 合成成功
            text Grid/32/Num/Text 2
            gone Grid/31002)");
    EXPECT_EQ(lookup::Tank(1)->UserFishInfoList.size(), 5u);
}

// Only a tank that is exactly full refuses the fish; the server judges one that is over its room.
TEST_F(TankScreensTest, TheMovePopupOffersEveryTankButOneThatIsExactlyFull) {
    const std::string openMove = "login\ntank 1\ntap Func/Fish\ntap Grid/6\ntap Left/Move";
    Play("account midgame level=25 tanks=2 fullTank=true\n" + openMove);
    Play("disabled Grid/0/UnLock/Put\nenabled Grid/1/UnLock/Put");
    EditAccount([](server::Account& account) {
        server::Fish extra = account.fish.front();
        // The copy needs an id of its own, as fish are told apart by it, and the account's counter
        // gives the next one. One fish more takes the tank from exactly full to over its room,
        // where Put is enabled again.
        extra.id = ++account.lastId;
        account.fish.push_back(extra);
    });
    Play("restart\n" + openMove + "\nenabled Grid/0/UnLock/Put");
}

TEST_F(TankScreensTest, TheUpgradeCountStaysBetweenOneAndAHundred) {
    EnterTank("props=0");
    SetProps({{32, 4}, {33, 23}, {34, 900}, {35, 9}});
    Play("tap Func/Scale\ntap LevelLabel");
    // Five of one scale make one of the next: 4 held would give 0 and is raised to 1, 900 would
    // give 180 and is cut to 100, and 23 gives 4. Scale 33 comes last because the button below
    // acts on the last choice: 23 - 20 leaves 3, and 900 + 4 makes 904.
    for (const auto& [prop, count] : {std::pair("32", "1"), std::pair("34", "100"), std::pair("33", "4")}) {
        Play(fmt::format("tap Grid/{}\ntap LevelInfo/Max\ntext Result/Text {}", prop, count));
    }
    Play(R"(tap LevelInfo/Button
            text Grid/33/Num/Text 3
            text Grid/34/Num/Text 904
            disabled LevelInfo/Button
            tap Grid/35
            tap LevelInfo/Max
            disabled LevelInfo/Button)");
}

TEST_F(TankScreensTest, FodderThatWasJustBoughtCanBeFedWithoutReopening) {
    EnterTank("props=0");
    Play(R"(tap Func/Fish
            tap Grid/0
            tap Info/Level
            tap LevelPanel/BG/Button
            not-sent 23008
            tap FuncPanel/Ok
            sent 24039 GoodsId=5400021
            text LevelPanel/BG/Frame/Num/Text 1
            tap LevelPanel/BG/Button
            text Txt_ToastMessage 喂食成功)");
}

TEST_F(TankScreensTest, TheFodderPopupsCancelClicks) {
    EnterTank("");
    const Ref<AudioSource> effects = AudioManager::Instance().Object().GetComponents<AudioSource>().at(1);
    Play("post -264\nuntil Grid/21/Num/Text\nwait 0.6");
    // Silences whatever opening the popup played, so that a source playing afterwards points to
    // the tap on Cancel.
    effects->Stop();
    Play("tap FeedingPanel/Cancel");
    EXPECT_TRUE(effects->IsPlaying());
    EXPECT_EQ(effects->Clip()->Key(), AudioManager::GetResPath(AudioEffectResType::AERT_COM_BUTTONCLICK) + "/1");
}

TEST_F(TankScreensTest, AReleaseTakesTheFishThatWereChosenEvenIfTheOrderChanges) {
    EnterTank("fish=8");
    Play("tap Func/Fish\ntap Grid/7\ntap Left/Sell\nuntil Panel/Ok");
    const int chosen = lookup::Tank(1)->UserFishInfoList.at(7)->FishSoleId;
    EditAccount(
        [&](server::Account& account) { std::ranges::find(account.fish, chosen, &server::Fish::id)->isNew = true; });
    // Were the fish still at index 7, a release by position would pass as well, and the test would
    // show nothing.
    ASSERT_NE(lookup::Tank(1)->UserFishInfoList.at(7)->FishSoleId, chosen);

    Play("tap Panel/Ok\ntext Txt_ToastMessage 放生成功");
    EXPECT_EQ(World::FindAll("FishTankFishIllustrationView(Clone)/Coin(Clone)").size(), 10u);
    EXPECT_EQ(std::ranges::count(Account().fish, chosen, &server::Fish::id), 0);
    EXPECT_EQ(Account().fish.size(), 7u);
}

TEST_F(TankScreensTest, OnlyAFishStartsTheTicksAndTheirPricesAreSummed) {
    EnterTank("fish=7");
    // Seven fish fill cells 0 to 6, so the hold on cell 8 finds no fish and starts no ticks. The
    // hold on cell 4 does; cell 6 is added, and cell 5 is ticked and unticked, which leaves two
    // fish.
    Play("tap Func/Fish\nhold Grid/8 1.2\ngone Grid/0/Select\nhold Grid/4 1.1\ntap Grid/6\ntap Grid/5\ntap Grid/5");
    const auto fish = lookup::Tank(1)->UserFishInfoList;
    Play(fmt::format("tap Left/Sell\ntext Item/Num/Text 2\ntext Item/Frame/Text {}\ntap Panel/Ok",
                     fish.at(4)->SelOutValuation + fish.at(6)->SelOutValuation));
    Play("text Fish/Num \"5 / 12\"\ndisabled Left/Sell");
    EXPECT_EQ(std::ranges::count(Account().fish, fish.at(5)->FishSoleId, &server::Fish::id), 1);
}

TEST_F(TankScreensTest, NewFishKeepTheirCellsAndTheirTicksAsTheyAreSeen) {
    EnterTank("fish=8");
    EditAccount([](server::Account& account) {
        for (server::Fish& fish : account.fish) {
            fish.isNew = true;
        }
    });
    Play("tap Func/Fish\nuntil Grid/4/New");
    const auto order = lookup::Tank(1)->UserFishInfoList;
    Play("hold Grid/4 1.1\nwait 0.5\ntap Grid/5\nwait 0.5\ngone Grid/5/New");
    EXPECT_TRUE(lookup::Tank(1)->UserFishInfoList == order);
    Play("tap Left/Sell\ntext Item/Num/Text 2");
    EXPECT_EQ(std::ranges::count(Account().fish, false, &server::Fish::isNew), 2);
}

TEST_F(TankScreensTest, ThePlusButtonThatOneFishDisabledDoesNotBlockTheNextShowing) {
    EnterTank("fishLevel=9");
    // The fish goes from level 9 to 10, where the right button ends up disabled. The popup is
    // closed and gone before it opens again, since the test is about state carried over from one
    // showing to the next.
    Play(R"(tap Func/Fish
            tap Grid/0
            tap Info/Level
            hold LevelPanel/BG/Right 4
            tap LevelPanel/BG/Left
            tap LevelPanel/BG/Button
            text LevelPanel/BG/Num/Text 1
            text LevelPanel/BG/EndLevel 10级
            disabled LevelPanel/BG/Right
            tap FishTankFishLevelUpView(Clone)/Exit
            gone FishTankFishLevelUpView(Clone)
            tap Info/Level
            tap LevelPanel/BG/Button
            until Info/Advanced)");
}

TEST_F(TankScreensTest, ABoxIsListedFirstAndOpensAtATap) {
    EnterTank("props=0");
    SetProps({{31002, 3}, {32, 1}, {34, 1}, {41, 2}});
    Play("tap Func/Scale\nuntil Grid/41");
    std::vector<std::string> listed;
    for (const Ref<SceneObject>& item : World::FindAll("Grid/41").at(0)->Parent()->Children()) {
        listed.push_back(item->Name());
    }
    // The first child is named Item and is no entry of the account. After it come the box, then
    // the universal scales from the higher id down, then the scales of a fish kind.
    EXPECT_EQ(listed, (std::vector<std::string>{"Item", "41", "34", "32", "31002"}));
    Play("tap Grid/41\ninclude parts/take-rewards.inc\ntext Grid/41/Num/Text 1");
    EXPECT_EQ(CountSent(24092), 1);
}

TEST_F(TankScreensTest, BoxesOfTheSameAgeComeInTheOrderThatTheListHasAlwaysGiven) {
    EnterTank("props=0");
    EditAccount([](server::Account& account) {
        account.props.clear();
        // One reading of the clock serves both, since two readings could differ and break the tie.
        // Box 43 is an hour older and leads; 41 and 42 tie and come out in the reverse of the
        // account's order.
        const DateTime now = LocalClock::Now();
        account.props.push_back({.id = 41, .count = 1, .firstGot = now});
        account.props.push_back({.id = 42, .count = 1, .firstGot = now});
        account.props.push_back({.id = 43, .count = 1, .firstGot = now - std::chrono::hours(1)});
    });
    Play("restart\nlogin\ntank 1\ntap Func/Scale\nuntil Grid/43");
    std::vector<std::string> listed;
    for (const Ref<SceneObject>& item : World::FindAll("Grid/43").at(0)->Parent()->Children()) {
        listed.push_back(item->Name());
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"Item", "43", "42", "41"}));
}

TEST_F(TankScreensTest, ARebuiltScaleListDoesNotChooseItsScaleAgain) {
    EnterTank("props=0");
    SetProps({{31002, 7}});
    Play("tap Func/Scale\ntap Grid/31002\nuntil Fish/Sub/Sub");
    const std::shared_ptr<UserPropInfo> scales = lookup::Prop(31002);
    // The tap above has already read the red dot, so it is set again by hand. If the rebuilt list
    // chose its scale by itself, it would clear the dot without a tap.
    scales->IsModifyMessage = true;
    scales->SetIsMessage(true);
    PostToClient(GameMessageDefine::Update_User_Prop_Info_Over_Msg);
    player.RunFrames(2);
    EXPECT_TRUE(World::Find("Grid/31002/Num"));
    EXPECT_TRUE(scales->IsMessage()) << "only a tap reads the red dot";
}

TEST_F(TankScreensTest, TheSelectedTankBecomesTheDefaultOneAndCanBeChangedBack) {
    EnterTank("level=25 tanks=2");
    Play("tap InfoPanel/Change\ntap Grid/1/Frame/Toggle\nsent 24046 FishbowlId=2\nwait 1\nuntil Grid/1/Frame/Select");
    EXPECT_EQ(lookup::User()->DefaultFishTankID, 2);
    Play("tap Grid/0/Frame/Toggle\nsent 19801 EventId=Fishtankspaces1_Set\nwait 1\ngone Grid/1/Frame/Select");
    EXPECT_EQ(lookup::User()->DefaultFishTankID, 1);
}

TEST_F(TankScreensTest, ADragSwapsTwoFishOfTheLineUp) {
    Play("account midgame\ninclude parts/login.inc\ntap Top/Menu/Grid/Scale\nwait 1.5");
    std::vector<int> expected = Account().lineUp;
    std::swap(expected[0], expected[1]);
    // While it is dragged, the copy is drawn on a layer of its own, above every screen.
    const Vec2 from = player.ReachablePoint("Grid/0/Fish");
    InputFeed::PressPointer(from);
    player.RunFrames();
    InputFeed::MovePointer(from + Vec2(40, 0));
    player.RunFrames();
    const Ref<SceneObject> copy = player.Until("Grid/0/Fish/Icon(Clone)");
    EXPECT_EQ(copy->Require<Canvas>().sortingOrder, kDraggedCopyLayer);
    // Released where it was pressed, so this first drag swaps nothing and the one below starts
    // from the old line-up.
    InputFeed::ReleasePointer(from);
    player.Wait(1);

    Play("drag Grid/0/Fish Grid/1/Fish\nwait 1");
    EXPECT_EQ(Account().lineUp, expected);
    const int kind = lookup::LineUp()->BattleFishInfoList.at(0)->FishID;
    EXPECT_EQ(lookup::LineUp()->BattleFishInfoList.at(0)->FishSoleId, expected[0]);
    EXPECT_EQ(World::FindAll("Grid/0/Fish/Icon").at(0)->Require<Image>().picture, FishIcon(kind));
}

TEST_F(TankScreensTest, TheSecondTankWaitsForItsLevel) {
    EnterTank("level=10");
    Play("tap InfoPanel/Change\ndisabled Grid/1/Lock/Buy/Buy\ntext Grid/1/Lock/Buy/Text 2500");
}

TEST_F(TankScreensTest, SkillLinesOpenEveryTenLevelsButNotWhileAnAdvanceIsDue) {
    Play("open Empty");
    UserFishInfo fish;
    fish.ActiveSkillType = AllEnum::FishActiveSkillType::FAST_AddBrizz_Scores;
    fish.Level = 25;
    // Splitting at the blue tag gives one part more than there are tags: level 25 has passed 10
    // and 20, so two open lines make three parts.
    EXPECT_EQ(Split(ReplaceAll(MoreActiveSkillText(fish), "<color=blue>", "|"), '|').size(), 3u);
    fish.SetIsNeedAdvenced(true);
    EXPECT_EQ(MoreActiveSkillText(fish).find("blue"), std::string::npos);
}

// Both screens film a fish with a rig whose view is set for fish that are longer than they are tall. Kinds 33 and 13
// are taller: at the rig's own angle their fins would leave the picture, so the preview widens the view for them.
TEST_F(TankScreensTest, TallFishFitTheBookAndTheCallThoughTheRigsViewIsTooNarrowForThem) {
    EnterTank("");
    constexpr int kTallKinds[] = {33, 13};
    for (const std::string rigName : {"RanderTexture", "Call"}) {
        FishPreview preview({.rigName = rigName, .position = {0, 500, -500}});
        preview.Open();
        Camera& camera = player.Until(rigName + "(Clone)/ShopCamera").Require<Camera>();
        // Read before a fish is shown, because showing one may change the camera's view.
        const float rigView = camera.fieldOfView;
        for (const int kind : kTallKinds) {
            SCOPED_TRACE(rigName + " " + std::to_string(kind));
            preview.Show(kind);
            const WorldBox& box =
                player.Until(rigName + "(Clone)/ShopItem").ChildAt(0).Require<BoxCollider>().GetWorldBox();
            const auto heightInPicture = [&] {
                const Vec4 top = camera.WorldToClip() * Vec4(box.center + box.axes[1] * box.halfSize.y, 1);
                const Vec4 bottom = camera.WorldToClip() * Vec4(box.center - box.axes[1] * box.halfSize.y, 1);
                // Dividing by w gives a height from -1 at the bottom to 1 at the top, so the
                // picture is 2 high and half the difference is the fish's share of it. With the
                // top at 0.9 and the bottom at -0.7 the fish takes 0.8; more than 1 cannot fit.
                return (top.y / top.w - bottom.y / bottom.w) / 2;
            };
            EXPECT_LE(heightInPicture(), 1) << "the fish fits the picture";
            const float shown = camera.fieldOfView;
            camera.fieldOfView = rigView;
            EXPECT_GT(heightInPicture(), 1) << "at the rig's own " << rigView << " degrees it does not";
            // Puts back the view that the preview chose, so that the next kind starts from the
            // preview's state and not from the test's.
            camera.fieldOfView = shown;
        }
        preview.Clear();
    }
}

}  // namespace
}  // namespace marlune
