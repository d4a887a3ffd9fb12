/*
 * Drives the screens around a level, from the start popup to the result screens and the tank
 * picker, by real taps in a running game with a local server. No level is played: a helper puts a
 * record on the blackboard and opens the screen that reads it, while the server's account is
 * prepared to match when the game is built. The tests then compare what the screen shows, which
 * messages the client sent and what the server has stored. Fixed waits leave time for screens to
 * open and for replies to arrive.
 */
#include <fmt/format.h>

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "core/ui/ScreenSlot.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "levelmeta/PlayedGame.h"
#include "net/ProtocolMessageDefine.h"
#include "playtest/Screen.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;
using Texts = std::vector<std::string>;

constexpr const char* kVictory = "LevelVetoryInfoView";
constexpr const char* kFail = "LevelFailInfoView";
// This is the name of the opened screen in the scene, where the suffix is added. The two names
// above are the ones by which a screen is opened.
constexpr const char* kPicker = "SettlementSwitchFishTankView(Clone)";
constexpr const char* kStartGo = "Panel/BG/FuncPanel/Go";
constexpr int kRewardFish = 3;

void OpenStartPopup(Player& player, int level) {
    // The popup takes its level from this record, so it has to be set before the message is
    // posted.
    PlayerprefsMg::Set(PlayerprefsStr::START_LEVEL_INFO, {.LevelId = level});
    PostToClient(GameMessageDefine::Open_Select_Level_View_Msg);
    player.Wait(1);
}

void ShowResult(Player& player, const char* screenName, const GameSettlementRecord& result) {
    // The record must be in place before the screen is shown, as nothing else tells the screen how
    // the level ended.
    PlayerprefsMg::Set(PlayerprefsStr::GAME_SETTLEMENT_INFO, result);
    ScreenSlot(ScreenFolder::kGame, screenName).Show();
    player.Wait(1);
}

TEST(StartPopupTest, GoReportsTheTickedPropsAndTakesThemIntoTheLevel) {
    PlayedGame game({.level = 2, .tutorialDone = true});
    OpenStartPopup(game, 2);
    // Ticked in the order 3, 1 on purpose: the reports and the list of chosen props below come in
    // the order of the ids.
    game.Tap("PropPanel/Grid/3/Icon");
    game.Tap("PropPanel/Grid/1/Icon");
    game.Tap(kStartGo);
    game.Until("ChooseFishView(Clone)");

    const Texts events = game.Sent(BS_NormalGameRecord, "EventId");
    const Texts inOrder{"Item1_Choose", "Item3_Choose", "Action_Click", "Level_2_Start"};
    // The search wants the four events next to each other and in this order, whatever was sent
    // before or after them.
    EXPECT_FALSE(std::ranges::search(events, inOrder).empty()) << testing::PrintToString(events);
    // Both props go out in one message.
    EXPECT_EQ(game.Sent(BS_UseProp, "LvBuyProps").size(), 1u);
    const SelectLevelRecord& chosen = PlayerprefsMg::Require(PlayerprefsStr::SELECT_LEVEL_INFO);
    EXPECT_EQ(chosen.LevelNo, 2);
    EXPECT_EQ(chosen.GWPropIdList, (std::vector{1, 3}));
}

TEST(StartPopupTest, ARefusalKeepsTheTicksAndTheNextOpeningClearsThemAndTheOldTargets) {
    PlayedGame game({.level = 2, .tutorialDone = true, .energy = 0});
    OpenStartPopup(game, 2);
    game.UntilText("Frame/Grid/Item(Clone)/Text", "x 20");
    // The reference is kept across closing and reopening, because the popup is the same object
    // each time and could carry the old tick over.
    const Ref<Toggle> tick = game.Until("PropPanel/Grid/2/Icon").Require<Toggle>();
    game.Tap("PropPanel/Grid/2/Icon");
    game.Tap(kStartGo);
    game.WaitFor([] { return screen::Tree().find("开始玩关失败，体力不足") != std::string::npos; }, "the toast");
    // The refusal must leave the popup open with its choice intact, so that the player can try
    // again.
    EXPECT_TRUE(tick->IsActiveAndEnabled() && tick->IsOn());

    game.Tap("Panel/BG/FuncPanel/Back");
    game.UntilGone("LevelRankView(Clone)");
    // Level 1 shows no target of this kind, so an item found here would be left over from level 2.
    OpenStartPopup(game, 1);
    EXPECT_FALSE(tick->IsOn());
    EXPECT_FALSE(World::Find("Frame/Grid/Item(Clone)"));
}

TEST(StartPopupTest, TheFirstPlayBonusRocksFromRestToTwoDegreesAndBack) {
    constexpr int kBonusLevel = 10;
    PlayedGame game({.level = kBonusLevel, .tutorialDone = true});
    OpenStartPopup(game, kBonusLevel);
    const Ref<SceneObject> panel = game.Until("Panel/BG/FuncPanel/BG");
    // The bounds start at the wrong ends, so the first sample replaces both.
    float lowest = 180;
    float highest = -180;
    // Sixty samples at 0.1 seconds watch the panel for six seconds. A swing to the other side of
    // rest would show as an angle below 0 or near 360, and either one breaks a bound.
    for (int step = 0; step < 60; ++step) {
        const float z = panel->LocalEulerAngles().z;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
        game.Wait(0.1);
    }
    EXPECT_NEAR(lowest, 0, 0.05);
    EXPECT_NEAR(highest, 2, 0.05);
}

// A boss level of the player's own copy may name a fish that has no row: the popup shows no picture for it, and logs
// no error about one.
TEST(StartPopupTest, ABossWithNoRowIsShownWithoutAPicture) {
    constexpr int kBossLevel = 10;
    PlayedGame game({.level = kBossLevel, .tutorialDone = true});
    // The row is copied from the packaged tables, changed, and saved as the player's own, which is
    // the one the popup then uses.
    LevelConditionInfo level = *GameTables(DataSource::PackagedOnly).GetLevelData().GetLevelConditionInfo(kBossLevel);
    // The fish id matters only on a boss level that names its fish; on another level the test
    // would prove nothing.
    ASSERT_TRUE(level.IsBoosLevel && level.IsAppointFish);
    level.FishIDArray.front() = 999;
    ModelDataRoot::Instance().GetLevelData().SaveLevelConditionInfo(level);
    OpenStartPopup(game, kBossLevel);

    const Ref<SceneObject> boss = game.Until("Panel/BG/ScenePanel/Frame/Fish");
    EXPECT_TRUE(boss->IsActive());
    EXPECT_EQ(boss->Require<Image>().picture, nullptr);
}

TEST(ResultScreensTest, EachExitLeadsToTheMapOfTheLevelJustPlayed) {
    // Level 30 is the last on map 1 and 31 the first on map 2. Go after 29 opens the popup for 30,
    // but after 30 it opens none, since 31 is not on that map. Back opens the level just played
    // again.
    struct Exit {
        const char* screenName;
        int level;
        std::string button;
        int mapId;
        // 0 for none.
        int popupLevel;
    };
    const Exit exits[] = {
        {kVictory, 29, "Go", 1, 30},   {kVictory, 30, "Go", 1, 0}, {kVictory, 30, "Main", 1, 0},
        {kVictory, 31, "Back", 2, 31}, {kFail, 45, "Back", 2, 45}, {kFail, 45, "Level", 2, 0},
    };
    // The player's level is past every one in the table, so the next level is open in each case.
    PlayedGame game({.level = 46, .tutorialDone = true, .checkInDue = false});
    for (const Exit& exit : exits) {
        SCOPED_TRACE(testing::Message() << exit.screenName << " " << exit.level << " " << exit.button);
        // Starts from the other map, as 3 - 1 = 2 and 3 - 2 = 1. An exit that forgot to set the
        // map would then end on the wrong one.
        PlayerprefsMg::Set(PlayerprefsStr::INTO_MAIN_SCENE_INFO, {.MapId = 3 - exit.mapId});
        ShowResult(game, exit.screenName, {.GameStarLevel = 2, .LevelID = exit.level});
        game.Tap("InfoPanel/FuncPanel/" + exit.button);
        game.UntilGone("LoadingView_V(Clone)");
        game.Wait(1);

        EXPECT_EQ(Scenes::ActiveName(), "03.MainScene_" + std::to_string(exit.mapId));
        EXPECT_EQ(PlayerprefsMg::Require(PlayerprefsStr::INTO_MAIN_SCENE_INFO).MapId, exit.mapId);
        // Without a popup nothing is found, and this stands as 0 in the table.
        const Ref<SceneObject> number = World::Find("LevelPanel/NumImg/Num");
        EXPECT_EQ(number ? screen::TextOf(*number) : "0", std::to_string(exit.popupLevel));
    }
}

// Scales alone bring no fish to keep or release.
TEST(ResultScreensTest, AVictoryShowsOnlyWhatWasWonAndLeavesNothingForTheNext) {
    PlayedGame game({.tutorialDone = true, .checkInDue = false});
    ShowResult(game, kVictory, {.GameStarLevel = 3, .LevelID = 4, .RewardGoldCount = 9, .RewardFlakesPropID = 31002});
    EXPECT_TRUE(World::Find("InfoPanel/FishPanel/Rare/Num"));
    EXPECT_FALSE(World::Find("FishPanel/Button"));
    // Ten seconds is long enough for confetti to pile up if pieces were never taken away, hence
    // the upper bound as well.
    game.Wait(10);
    const auto confetti = World::FindAll("Middle/Settlement(Clone)");
    EXPECT_GT(confetti.size(), 50u);
    EXPECT_LT(confetti.size(), 200u);

    game.Tap("InfoPanel/FuncPanel/Main");
    game.UntilGone("LoadingView_V(Clone)");
    // The reference turns false once its object is destroyed, so this shows that the confetti went
    // with the screen.
    EXPECT_FALSE(confetti.front());
    ShowResult(game, kVictory, {.GameStarLevel = 1, .LevelID = 4, .RewardDiamondCount = 5});
    // The first victory brought gold, scales and three stars. This one has a single reward and a
    // single star, so an extra item, a fish panel or a filled second star would be left over.
    ASSERT_EQ(World::FindAll("ScorePanel/BG/Item(Clone)").size(), 1u);
    game.UntilText("ScorePanel/BG/Item(Clone)/Text", "+5");
    EXPECT_FALSE(World::Find("InfoPanel/FishPanel"));
    EXPECT_FALSE(World::Find("StarPanel/One/No"));
    EXPECT_TRUE(World::Find("StarPanel/Two/No"));
}

// The id of a fish's scales is 31000 plus the kind of the fish, here 31003.
constexpr int kRewardScales = 31000 + kRewardFish;

// The default tank took the fish, so the exits are not held; the fish may still be released, or put into another tank.
PlayedGame WonAFishThatIsHome(int& rewardId) {
    return PlayedGame({.level = 21, .tutorialDone = true, .checkInDue = false, .tanks = 2},
                      [&rewardId](server::Account& account) {
                          // The new id is taken from the account's own counter, which keeps it
                          // apart from the ids of the fish already there.
                          account.fish.push_back({.id = ++account.lastId, .kind = kRewardFish, .tank = 1});
                          account.attempt.rewardKind = kRewardFish;
                          // The caller's variable is filled while the game is being built, so it
                          // holds the id only once the game exists.
                          account.attempt.rewardId = rewardId = account.lastId;
                      });
}

bool HasFish(PlayedGame& game, int fishId) {
    // Held in a variable because FindById returns a pointer into this copy's list.
    const server::Account account = game.StoredAccount();
    return FindById(account.fish, fishId) != nullptr;
}

TEST(ResultScreensTest, ReleasingTheRewardFishAsksFirstAndThenStopsBothButtons) {
    int rewardId = 0;
    PlayedGame game = WonAFishThatIsHome(rewardId);
    const int coins = game.StoredAccount().coins;
    ShowResult(game, kVictory, {.AwardFishID = kRewardFish, .LevelID = 20, .RewardFlakesPropID = kRewardScales});
    game.Tap("FishPanel/Button/Sell");
    game.Tap("RepeatAffirmanceView(Clone)/Panel/Cancel");
    game.UntilGone("RepeatAffirmanceView(Clone)");
    // Opening the question and cancelling it must not send anything.
    EXPECT_TRUE(game.Sent(BS_SellUserFishInLevel, "JsonPassReward").empty());

    game.Tap("FishPanel/Button/Sell");
    game.Tap("RepeatAffirmanceView(Clone)/Panel/Ok");
    game.UntilText("Txt_ToastMessage", "放生成功");
    EXPECT_EQ(game.Sent(BS_SellUserFishInLevel, "JsonPassReward"),
              Texts{R"([{"JsonPassRewardType":"Fish","JsonPassRewardTypeId":3,"JsonPassRewardNumber":1}])"});
    EXPECT_FALSE(HasFish(game, rewardId));
    EXPECT_GT(game.StoredAccount().coins, coins);
    // The fish is gone after the release, so neither putting it into a tank nor releasing it again
    // may be possible.
    for (const char* reward : {"FishPanel/Button/FishTank", "FishPanel/Button/Sell"}) {
        EXPECT_FALSE(game.Until(reward).Require<Button>().IsInteractable()) << reward;
    }
    game.Tap("InfoPanel/FuncPanel/Main");
    game.UntilGone("LoadingView_V(Clone)");
    EXPECT_EQ(Scenes::ActiveName(), "03.MainScene_1");
}

TEST(ResultScreensTest, TheFishThatTheDefaultTankTookCanBePutIntoAnother) {
    int rewardId = 0;
    PlayedGame game = WonAFishThatIsHome(rewardId);
    ShowResult(game, kVictory, {.AwardFishID = kRewardFish, .LevelID = 20, .RewardFlakesPropID = kRewardScales});
    EXPECT_FALSE(World::Find(kPicker)) << "the fish found room";
    game.Tap("FishPanel/Button/FishTank");
    // Slots in the picker count from 0 and tanks from 1, so slot 1 is tank 2, as the stored fish
    // shows below.
    game.Tap("Grid/1/UnLock/Put");
    game.UntilGone(kPicker);
    game.Wait(1);
    const server::Account account = game.StoredAccount();
    EXPECT_EQ(FindById(account.fish, rewardId)->tank, 2);
    EXPECT_FALSE(game.Until("FishPanel/Button/Sell").Require<Button>().IsInteractable());
}

// Without room the fish waits for a tank, and an exit chosen meanwhile is taken once the fish is in one.
TEST(ResultScreensTest, AnExitChosenWhileTheFishWaitsIsTakenOnceItIsPut) {
    // The account gets the reward's kind but no fish and no id, unlike the fish that is home: it
    // is stored only when it is put into a tank.
    PlayedGame game({.level = 21, .tutorialDone = true, .checkInDue = false, .tanks = 2, .fullTank = true},
                    [](server::Account& account) { account.attempt.rewardKind = kRewardFish; });
    ShowResult(game, kVictory, {.AwardFishID = kRewardFish, .LevelID = 20, .RewardFlakesPropID = kRewardScales});
    // Closing the picker does not place the fish, which keeps waiting on the victory screen.
    game.Tap("BG/Exit");
    game.UntilGone(kPicker);
    game.Tap("InfoPanel/FuncPanel/Go");
    game.Wait(1);
    EXPECT_TRUE(World::Find("LevelVetoryInfoView(Clone)")) << "Go waits for the fish";

    game.Tap("FishPanel/Button/FishTank");
    game.Tap("Grid/1/UnLock/Put");
    // Go is not tapped a second time. Putting the fish away sets off the exit that was held, and
    // the popup for level 21 shows that it was Go and not another one.
    game.UntilGone("LoadingView_V(Clone)");
    game.Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "03.MainScene_1");
    EXPECT_EQ(screen::TextOf(game.Until("LevelPanel/NumImg/Num")), "21");
    EXPECT_EQ(std::ranges::count(game.StoredAccount().fish, 2, &server::Fish::tank), 1);
}

TEST(TankPickerTest, TheFishIsPlacedAtMostOnceAndThePickerStaysClosed) {
    struct Way {
        Texts taps;
        int placements;
        int defaultTank;
    };
    const std::string exit = "BG/Exit";
    // The toggle makes tank 2 the default. Leaving after that still places the fish, as the new
    // default has room, while leaving without it places none.
    const Way ways[] = {
        {{"Grid/1/UnLock/Put"}, 1, 1},
        {{"Grid/1/BG/Toggle", "Grid/1/UnLock/Put"}, 1, 2},
        {{"Grid/1/BG/Toggle", exit}, 1, 2},
        {{exit}, 0, 1},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(testing::PrintToString(way.taps));
        PlayedGame game({.level = 21, .tutorialDone = true, .tanks = 2, .fullTank = true},
                        [](server::Account& account) { account.attempt.rewardKind = kRewardFish; });
        ShowResult(game, kVictory, {.AwardFishID = kRewardFish, .LevelID = 20});
        for (const std::string& path : way.taps) {
            game.Tap(path);
        }
        // Long enough for a second placement to be sent or for the picker to open again, if either
        // were to happen.
        game.Wait(3);

        EXPECT_FALSE(World::Find(kPicker));
        EXPECT_EQ(std::ssize(game.Sent(BS_SpecialRewards, "Type")), way.placements);
        const server::Account account = game.StoredAccount();
        EXPECT_EQ(std::ranges::count(account.fish, 2, &server::Fish::tank), way.placements);
        EXPECT_EQ(account.defaultTank, way.defaultTank);
    }
}

// The picker is made for a fish that found no room, and the player may also open it to choose another tank. Each time,
// the default tank is the one marked.
TEST(TankPickerTest, ItsTitleAndQuestionSayWhyItIsOpenAndItMarksTheDefaultTank) {
    struct Opening {
        bool fullTank;
        Texts taps;
        Texts said;
    };
    const Texts full{"鱼缸满啦", "给新来的小鱼找个住处吧"};
    const Texts choosing{"选个新家", "新来的小鱼想住进哪个鱼缸呢？"};
    const std::string putIn = "FishPanel/Button/FishTank";
    // In the second row the picker is closed and opened again by the button. It still says that
    // the tank is full, because the reason is the fish without a home and not the way the picker
    // was opened.
    const Opening openings[] = {
        {true, {}, full},
        {true, {"BG/Exit", putIn}, full},
        {false, {putIn}, choosing},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(testing::PrintToString(opening.taps));
        // With room, the default tank has taken the fish before the victory screen opens, and the server has nothing
        // to say about it.
        PlayedGame game(
            {.level = 21, .tutorialDone = true, .tanks = 2, .fullTank = opening.fullTank},
            [&](server::Account& account) { account.attempt.rewardKind = opening.fullTank ? kRewardFish : 0; });
        ShowResult(game, kVictory, {.AwardFishID = kRewardFish, .LevelID = 20, .RewardFlakesPropID = kRewardScales});
        for (const std::string& path : opening.taps) {
            game.Tap(path);
            // Gives the picker time to close or open before the next tap, and before its texts are
            // read.
            game.Wait(1.5);
        }
        SceneObject& picker = game.Until(kPicker);
        EXPECT_EQ((Texts{screen::TextOf(picker.Child("BG/Ribbon/Title")).value_or(""),
                         screen::TextOf(picker.Child("BG/Question")).value_or("")}),
                  opening.said);
        // Checks the mark's own switch, so slot 0, which is tank 1, can be told from the others
        // even while a parent is hidden.
        const auto isMarked = [&](int slot) {
            return picker.Child(fmt::format("BG/Panel/Scroll/Grid/{}/BG/Select", slot)).IsActiveSelf();
        };
        EXPECT_TRUE(isMarked(0));
        EXPECT_FALSE(isMarked(1));
    }
}

TEST(TankPickerTest, TheHintComesAfterFiveIdleSecondsAndLaterScrollingKeepsItsBar) {
    PlayedGame game({.level = 21, .tutorialDone = true, .tanks = 2, .fullTank = true},
                    [](server::Account& account) { account.attempt.rewardKind = kRewardFish; });
    ShowResult(game, kVictory, {.AwardFishID = kRewardFish, .LevelID = 20});
    SceneObject& picker = game.Until(kPicker);
    SceneObject& shownBar = picker.Child("BG/Panel/Scroll/Scrollbar");
    // Moves one scrollbar and reports on another: the value is set on the bar that takes the
    // input, and the result says whether the visible bar is switched on.
    const auto scroll = [&](float value) {
        picker.Require<Scrollbar>("BG/Scrollbar").SetValue(value);
        game.Wait(0.5);
        return shownBar.IsActiveSelf();
    };
    EXPECT_TRUE(scroll(0.5));
    // With the half second inside scroll this makes 5.5 idle seconds, just past the limit. The
    // hint then takes the place of the bar.
    game.Wait(5);
    EXPECT_TRUE(picker.Child("BG/Panel/Tip").IsActiveSelf());
    EXPECT_FALSE(shownBar.IsActiveSelf());
    // Twice the limit passes again before the next scroll, so a count that was still running would
    // have hidden the bar.
    game.Wait(10);
    EXPECT_TRUE(scroll(0.2)) << "the idle count has ended";
}

}  // namespace
}  // namespace marlune
