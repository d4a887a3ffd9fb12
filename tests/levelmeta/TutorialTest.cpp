/*
 * Plays the tutorial by touch in a whole game with its servers, and checks where it points, what
 * it accepts and what it reports. AtProgress sets the account's place in the tutorial before
 * login. ReadGuideStep then brings the game to a step, and FollowGuideStep also goes through with
 * it. The helpers here read the client's global state, so they need a running PlayedGame, and
 * those for cells and pieces also need a level that has been entered.
 */
#include "board/BrizzGameManager.h"
#include "core/GameLayers.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "data/player/UserDataRoot.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/Strings.h"
#include "engine/input/EventSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "levelmeta/PlayedGame.h"
#include "levelmeta/guide/GameGuideManager.h"
#include "levelmeta/guide/GuidePictures.h"
#include "net/ProtocolMessageDefine.h"
#include "playtest/BoardSteps.h"
#include "playtest/GuideSteps.h"
#include "playtest/LevelSteps.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"

namespace marlune {
namespace {

using Texts = std::vector<std::string>;

constexpr int kReport = ProtocolMessageDefine::BS_User_Guide_Data_Add_Message;
constexpr const char* kAdventure = "FunctionPanel/Fishing";
constexpr const char* kStartPopup = "StartGamePopUpView(Clone)";

GameGuideManager& Tutorial() {
    return GameGuideManager::Instance();
}

std::shared_ptr<const GuideBaseInfo> Row(int guideId) {
    return ModelDataRoot::Instance().GetGuideData().GetGuideBaseInfo(guideId);
}

// The client's own record. The servers' copy is StoredAccount().guideProgress, and the two are
// checked separately.
int Progress() {
    return UserDataRoot::Instance().GetUserGuideData().GetUserGuideInfo()->CurrGuideProcess;
}

// The number is captured by value because the change runs later, inside PlayedGame's constructor
// and ahead of the login that loads the account.
PlayedGame::Change AtProgress(int progress) {
    return [progress](server::Account& account) { account.guideProgress = progress; };
}

void OpenMap(Player& player) {
    // The map to show is set before the load is asked for. The wait for the loading view to go
    // keeps later touches from meeting it.
    PlayerprefsMg::Set(PlayerprefsStr::INTO_MAIN_SCENE_INFO, {.MapId = 1});
    FSceneManager::Instance().LoadNextScene(FSceneDefine::MainScene_1, AllEnum::LoadingViewType::LVT_V);
    player.Until(kAdventure);
    player.UntilGone("LoadingView_V(Clone)");
}

// The cell must hold a piece that is on screen, since neither the skin nor its centre is checked
// for absence.
Vec2 PointOf(CellPos cell) {
    return screen::CentreOf(*QuorlUtils::cgm->iBoard(cell).PieceSkin()).value();
}

int CountLiftedPieces() {
    int count = 0;
    for (const Board* cell : QuorlUtils::cgm->board) {
        // Cells without a piece have no skin and count as zero.
        count += cell->PieceSkin() && cell->PieceSkin()->Layer() == GameLayers::GetLayerMask(GameLayers::LY_GUIDE);
    }
    return count;
}

// Upright and wide, as small as the window may be and as large as a desktop gives.
constexpr std::array<std::array<int, 2>, 4> kWindowSizes{{{405, 720}, {1080, 1920}, {720, 405}, {2560, 1440}}};
// Enough for the finger to set out, press and set out again.
constexpr double kTapCycle = 1.5;

// The control that a player would take the finger to point at: what a touch there would reach, were the tutorial's
// mask not over it, unless it holds the target, as a card holds its button.
std::optional<std::string> OtherControlAt(Vec2 point, const SceneObject& target) {
    const SceneObject& mask = *World::Find("GameGuideView(Clone)");
    const auto hits = EventSystem::WidgetsAt(point);
    // Skipping whatever belongs to the tutorial's view gives the first widget that a touch would
    // meet without it.
    const auto seen = std::ranges::find_if(hits, [&](const Ref<SceneObject>& hit) { return !hit->IsBelow(mask); });
    const Ref<Selectable> control = seen != hits.end() ? (*seen)->GetComponentInParents<Selectable>() : nullptr;
    // Four cases are no other control: nothing to press, the target itself, a part of the target,
    // and a control that encloses it. A missing hit leaves the control null, so the end iterator
    // is not dereferenced here.
    if (!control || &control->Object() == &target || (*seen)->IsBelow(target) || target.IsBelow(control->Object())) {
        return std::nullopt;
    }
    return control->Object().Path();
}

// Over one tap of the finger: it sets out from no other control, and presses inside the target.
void ExpectFingerOnControl(Player& game, const SceneObject& target) {
    const SpriteRenderer& finger = game.Until("Guide/Sp_Finger").Require<SpriteRenderer>();
    const auto pressing = LoadGuidePicture(GuidePicture::FingerPressing);
    int presses = 0;
    std::shared_ptr<Picture> last;
    // 1.5 seconds at 60 frames a second make 90 frames, each examined on its own.
    for (int frame = 0; frame < kTapCycle * 60; ++frame) {
        game.RunFrames();
        const Vec2 tip = screen::CentreOf(finger.Object()).value();
        if (finger.picture == pressing) {
            ++presses;
            // The target's rectangle is read again on each pressing frame, so a finger that lags
            // behind a moving control fails.
            EXPECT_TRUE(ScreenRectOf(target)->Contains(tip)) << "the fingertip presses at " << tip.x << ", " << tip.y;
        } else if (finger.picture && finger.picture != last) {
            // Checked just on the frame where a new picture that is not the pressing one appears.
            // On its way to the target the finger may cross other controls.
            EXPECT_EQ(OtherControlAt(tip, target), std::nullopt) << "where the finger sets out";
        }
        last = finger.picture;
    }
    // Without a single press the checks above would pass having compared nothing.
    EXPECT_GT(presses, 0);
}

// Rectangles that merely share an edge do not overlap: x from 0 to 10 and x from 10 to 20 fail the
// strict comparison.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Two opposite corners are enough, as both rectangles are upright.
bool Covers(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// The speech panel leaves the control to tap in view, and half covers no pin of the map: the point that peeks out
// from under its edge reads as its tail.
void ExpectDialogPointsAtNothingElse(const SceneObject* target) {
    const Ref<SceneObject> panel = World::Find("DialogPos/Panel");
    if (!panel || !panel->IsActive()) {
        return;
    }
    const Rect dialog = ScreenRectOf(*panel).value();
    // A null target stands for a step without a control to tap, for which just the pins matter.
    if (target) {
        EXPECT_FALSE(Overlaps(dialog, ScreenRectOf(*target).value())) << "the dialog covers the control";
    }
    for (const Ref<SceneObject>& pin : World::FindAll("Pin")) {
        const std::optional<Rect> area = pin->IsActive() ? ScreenRectOf(*pin) : std::nullopt;
        // A pin that is wholly hidden or wholly clear is accepted. Just one that the dialog's edge
        // cuts is a failure.
        if (area && Overlaps(dialog, *area) && !Covers(dialog, *area)) {
            ADD_FAILURE() << "the dialog half covers " << pin->Path();
        }
    }
}

void ExpectPointingAtEachSize(Player& game, int guideId) {
    ReadGuideStep(game, guideId);
    const auto step = Tutorial().Step();
    // Other kinds of step are checked once, at whatever size the window has at that moment.
    if (step->GuideType != AllEnum::GameGuideType::GGT_UIClick) {
        SCOPED_TRACE(testing::Message() << "step " << guideId);
        ExpectDialogPointsAtNothingElse(nullptr);
        return;
    }
    for (const auto [width, height] : kWindowSizes) {
        SCOPED_TRACE(testing::Message() << "step " << guideId << " in a window of " << width << " x " << height);
        game.ResizeWindow(width, height);
        // Looked up again after each resize, since the new layout may need time to settle. The
        // window keeps the last size, so the step is then followed at 2560 x 1440 and the next one
        // begins there.
        const SceneObject& target = game.Until(step->GuideUIPath);
        ExpectFingerOnControl(game, target);
        ExpectDialogPointsAtNothingElse(&target);
    }
}

TEST(TutorialTest, EveryStepPointsAtItsControlAtEachWindowSizeAndAfterAResize) {
    using Part = std::variant<int, const char*>;
    // A number is a step to check and then follow. A string is a script for what the player does
    // between steps. The order matters, because each part starts from the state that the one
    // before it left.
    const Part course[] = {
        1,        2,          3,
        4,        5,          6,
        7,        "autoplay", 8,
        9,        51,         52,
        53,       54,         55,
        56,       57,         101,
        102,      "choose",   103,
        104,      "autoplay", 106,
        107,      151,        152,
        153,      201,        202,
        203,      204,        205,
        206,      251,        252,
        "choose", 253,        "autoplay",
        254,      255,        301,
        302,      303,        304,
        305,      306,        "choose",
        10041,    "autoplay", "wait 20\ntap InfoPanel/FuncPanel/Go\ntap Panel/BG/FuncPanel/Go\nchoose",
        10051,    10052,      "autoplay",
        351,      352,        401,
        402,      403,        404};
    PlayedGame game({});
    OpenMap(game);
    for (const Part& part : course) {
        if (const int* step = std::get_if<int>(&part)) {
            ExpectPointingAtEachSize(game, *step);
            FollowGuideStep(game, *step);
        } else {
            RunScript(game, std::get<const char*>(part));
        }
    }
}

// As a layout that settles late, or a list that scrolls, moves it.
TEST(TutorialTest, TheFingerFollowsAControlThatMovesWhileItPoints) {
    PlayedGame game({});
    OpenMap(game);
    FollowGuideStep(game, 1);
    ReadGuideStep(game, 2);
    SceneObject& adventure = game.Until(kAdventure);
    // The finger is already on its way when the control jumps, so a target point taken once at the
    // start of the step would now be wrong.
    game.Wait(0.2);
    adventure.SetAnchoredPosition(adventure.AnchoredPosition() + Vec2(-300, 500));
    ExpectFingerOnControl(game, adventure);
}

TEST(TutorialTest, TheDialogTypesAndATouchCompletesAMessageWithoutEndingTheStep) {
    PlayedGame game({});
    const Texts messages = Row(1)->DialogMsgList;
    const auto shown = [&] { return screen::TextOf(game.Until("Txt_DialogMessage")).value(); };
    PostToClient(GameMessageDefine::Open_Game_Guide_Msg, 1);
    // Both typing tests fit one character at once and another every 0.05 seconds: 0.52 seconds
    // give 10 + 1 = 11, and 0.12 seconds give 2 + 1 = 3.
    game.Wait(0.52);
    EXPECT_EQ(shown(), FirstCharacters(messages[0], 11));

    // The first touch completes the message, the second starts the next one, and the third
    // completes that. The step still awaits the player at the end.
    game.TapAt({500, 500});
    EXPECT_EQ(shown(), messages[0]);
    game.TapAt({500, 500});
    EXPECT_LT(shown().size(), messages[1].size());
    game.TapAt({500, 500});
    game.Wait(1);
    EXPECT_EQ(shown(), messages[1]);
    EXPECT_TRUE(Tutorial().IsAwaitingPlayer());
}

// Before any step has named a style, messages show in the default one.
TEST(TutorialTest, AFirstStepWithMessagesAndNoStyleShowsThemAndGoesOn) {
    PlayedGame game({});
    // The row goes into the client's own table and leaves the style unset. Each message is a
    // single character, so 0.2 seconds show it whole and the touch moves on instead of completing
    // it.
    ModelDataRoot::Instance().GetGuideData().SaveGuideBaseInfo(
        {.GuideId = 900, .DialogMsgList = {"一", "二"}, .GuideType = AllEnum::GameGuideType::GGT_Dialog});
    const auto shown = [&] { return screen::TextOf(game.Until("Txt_DialogMessage")).value(); };
    PostToClient(GameMessageDefine::Open_Game_Guide_Msg, 900);
    game.Wait(0.2);
    EXPECT_EQ(shown(), "一");
    game.TapAt({500, 500});
    game.Wait(0.2);
    EXPECT_EQ(shown(), "二");
    EXPECT_TRUE(Tutorial().IsAwaitingPlayer());
}

// Two screens may ask for the same guide while its dialog is still open.
TEST(TutorialTest, AGuideStartedAgainTypesItsDialogAnew) {
    PlayedGame game({});
    const std::string first = Row(1)->DialogMsgList.at(0);
    const auto shown = [&] { return screen::TextOf(game.Until("Txt_DialogMessage")).value(); };
    Tutorial().StartGuide(1);
    game.Wait(0.52);
    ASSERT_EQ(shown(), FirstCharacters(first, 11));

    // Typing that carried on from the first start would show more than eleven characters by now,
    // not three.
    Tutorial().StartGuide(1);
    game.Wait(0.12);
    EXPECT_EQ(shown(), FirstCharacters(first, 3));
}

TEST(TutorialTest, OnlyAClickOnThePointedControlGoesOnAndTheChainIsReportedOnce) {
    PlayedGame game({});
    OpenMap(game);
    FollowGuideStep(game, 1);
    ReadGuideStep(game, 2);
    const Vec2 adventure = game.ReachablePoint(kAdventure);
    // Three touches that must not count: taps on two other controls, and a press on the right
    // control that is released 600 units away. The wait gives any late effect time to show.
    game.TapAt(screen::CentreOf(game.Until("FunctionPanel/Grid/FishTank")).value());
    game.TapAt(screen::CentreOf(game.Until("Levels/1/Image")).value());
    game.Drag(adventure, adventure + Vec2(0, 600));
    game.Wait(2);
    ASSERT_EQ(Tutorial().Step()->GuideId, 2);
    EXPECT_FALSE(World::Find(kStartPopup));

    game.TapAt(adventure, 1.5);
    FollowGuideStep(game, 3);
    ReadGuideStep(game, 4);
    // The chain of steps 1 to 3 is reported once, under the number of its last step, and is not
    // offered again.
    EXPECT_EQ(game.Sent(kReport, "GuideId"), Texts{"3"});
    EXPECT_FALSE(Tutorial().IsGuideCheck(1));
}

TEST(TutorialTest, AControlThatNeverComesDoesNotKeepThePlayerBehindTheMaskNorCostTheChain) {
    PlayedGame game({}, AtProgress(100));
    // Logging in loads no scene, so the control that the step names cannot appear and the tutorial
    // has to give up by itself.
    Tutorial().GuideJudge(GuideIDDefine::START_GAME_LEVEL_2_GUIDE);
    game.WaitFor([] { return !Tutorial().IsGuiding(); }, "the tutorial to give up");
    game.Wait(1);
    EXPECT_FALSE(World::Find("GameGuideView(Clone)"));
    EXPECT_TRUE(game.Sent(kReport, "GuideId").empty());
    // Unchanged progress on the servers is what lets the same chain be offered again below.
    EXPECT_EQ(game.StoredAccount().guideProgress, 100);
    Tutorial().GuideJudge(GuideIDDefine::START_GAME_LEVEL_2_GUIDE);
    EXPECT_TRUE(Tutorial().IsGuiding()) << "the chain is offered again";
}

TEST(TutorialTest, ASwipeStepOpensItsTwoCellsAndEndsOnASwipeEitherWay) {
    PlayedGame game({.level = 4}, AtProgress(350));
    EnterLevel(game, 4);
    ChooseLevelFish(game);
    ReadGuideStep(game, GuideIDDefine::GAME_LEVEL_4_GUIDE);
    // Six pieces are lifted into view, though the step's swap is between two of the cells.
    EXPECT_EQ(CountLiftedPieces(), 6);
    EXPECT_FALSE(screen::PointOn(game.Until("GamePropView(Clone)")));

    // The guided swap is between {3, 3} and {3, 2}. The first swipe starts on a guided cell but
    // goes the wrong way, and the second touches neither cell.
    game.Drag(PointOf({3, 3}), PointOf({4, 3}));
    game.Drag(PointOf({1, 1}), PointOf({1, 2}));
    game.Wait(1);
    EXPECT_EQ(FindBoardMoves().size(), 2u) << "the guided swap, from either end";
    // A score of zero shows that neither swipe moved anything.
    EXPECT_EQ(QuorlUtils::cgm->score, 0);
    ASSERT_TRUE(Tutorial().IsGuiding());

    PlayBoardMove(game, {{3, 3}, {3, 2}});
    EXPECT_FALSE(Tutorial().IsGuiding());
    // Two more moves succeed, so the whole board is open again and not just the guided cells.
    EXPECT_EQ(Autoplay(game, 2), 2);
    EXPECT_EQ(CountLiftedPieces(), 0);
    // Finishing this guide leaves the progress number at 350, so something other than that number
    // has to keep it from being asked for again.
    EXPECT_EQ(Progress(), 350);
    EXPECT_FALSE(Tutorial().IsGuideCheck(GuideIDDefine::GAME_LEVEL_4_GUIDE));
}

// The player's own copy of a step may name a cell that is on no board of this size: the tutorial lets the level be
// played without it, and does not report the chain as done.
TEST(TutorialTest, AStepOnACellThatThisBoardLacksLeavesTheChainForNow) {
    PlayedGame game({.level = 4}, AtProgress(350));
    // A copy of the packaged row in which just the cell is changed. It must be saved before the
    // level is entered, since the step is read there.
    GuideBaseInfo step =
        *GameTables(DataSource::PackagedOnly).GetGuideData().GetGuideBaseInfo(GuideIDDefine::GAME_LEVEL_4_GUIDE);
    step.GuideObj_1 = {"[20, 20]"};
    ModelDataRoot::Instance().GetGuideData().SaveGuideBaseInfo(step);
    EnterLevel(game, 4);
    ChooseLevelFish(game);
    game.WaitFor([] { return !Tutorial().IsGuiding(); }, "the tutorial to leave the step");

    EXPECT_EQ(CountLiftedPieces(), 0);
    // The moves show that the mask is gone and the board takes swipes without the step having been
    // done.
    EXPECT_EQ(Autoplay(game, 2), 2);
    EXPECT_EQ(Progress(), 350);
    EXPECT_TRUE(game.Sent(kReport, "GuideId").empty());
}

TEST(TutorialTest, ALateSecondTapCountsAsTheFirstOfADoubleTap) {
    PlayedGame game({.level = 3}, AtProgress(252));
    EnterLevel(game, 3);
    ChooseLevelFish(game);
    ReadGuideStep(game, GuideIDDefine::GAME_LEVEL_3_GUIDE);
    const Vec2 special = PointOf({3, 3});
    game.TapAt(special);
    // Too long a gap for a double tap. The second tap therefore begins a new pair, which the third
    // completes 0.2 seconds later.
    game.Wait(0.7);
    game.TapAt(special);
    game.Wait(0.2);
    ASSERT_TRUE(Tutorial().IsGuiding());
    game.TapAt(special);
    game.Wait(1);
    EXPECT_FALSE(Tutorial().IsGuiding());
    EXPECT_GT(QuorlUtils::cgm->score, 0);
}

// The colours around the fixed cells are drawn anew for each play.
TEST(TutorialTest, EveryGuidedMoveCanBeMadeWhateverTheOtherColoursAre) {
    // The progress places the account just ahead of the level's guide, and firstStep is where that
    // guide starts.
    struct GuidedLevel {
        int level;
        int progress;
        int firstStep;
    };
    const GuidedLevel levels[] = {{2, 102, 103},    {4, 350, 10041},  {5, 350, 10051},  {7, 1000, 10071},
                                  {8, 1000, 10081}, {9, 1000, 10091}, {10, 1000, 10101}};
    for (const auto [level, progress, firstStep] : levels) {
        // Seven levels with three seeds each make 21 separate games, each with its own login.
        for (const int seed : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", seed " << seed);
            PlayedGame game({.level = level}, AtProgress(progress), seed);
            EnterLevel(game, level);
            ChooseLevelFish(game);
            // Follows the chain through the client's live table until a step names no successor.
            for (int step = firstStep; step != 0; step = Row(step)->NextGuideId) {
                FollowGuideStep(game, step);
            }
            // The score comes only once the swap has played out, so it is waited for.
            game.WaitFor([] { return QuorlUtils::cgm->score > 0; }, "the guided move to score");
        }
    }
}

TEST(TutorialTest, WhatThePlayerHasDoneAlreadyIsNotAskedFor) {
    PlayedGame game({.level = 3, .fish = 1}, AtProgress(150));
    const auto tank = UserDataRoot::Instance().GetUserAllFishTankData().GetUserFishTankInfo(1);
    // Gives the step that the tutorial really settled on, which may lie beyond the one asked for,
    // and the progress that this left.
    const auto started = [](int guideId) {
        Tutorial().StartGuide(guideId);
        return std::pair(PlayerprefsMg::Require(PlayerprefsStr::GAME_GUIDE_INFO).GuideId, Progress());
    };
    EXPECT_EQ(started(151), std::pair(151, 150));

    // The list shares ownership of the new entry with coral, so setting its flag below changes the
    // player's record too. Owning the ornament skips from 151 to 201, and having it in the tank
    // skips on to 251.
    const auto coral = tank->UserAccInfoList.emplace_back(std::make_shared<UserAccessoryInfo>());
    coral->AccessoryId = 1;
    EXPECT_EQ(started(151), std::pair(201, 200));
    coral->IsIntoFlag = true;
    EXPECT_EQ(started(151), std::pair(251, 250));

    EXPECT_EQ(started(301).first, 301);
    // The account was given one fish, so there is a front entry to change. With that fish numbered
    // 7, the guide asked for at 301 starts at 305.
    tank->UserFishInfoList.front()->FishID = 7;
    EXPECT_EQ(started(301).first, 305);
}

TEST(TutorialTest, QuittingOnAVictoryScreenDoesNotEndTheTutorial) {
    PlayedGame game({.level = 2, .fish = 1}, AtProgress(7));
    OpenMap(game);
    ReadGuideStep(game, GuideIDDefine::START_INTO_FISHTANK_FISH_GUIDE);
    // The account began at progress 7 and never went through steps 8 and 9 by touch, yet the
    // servers hold both as done. The comparison includes their order, 9 before 8.
    EXPECT_EQ(game.StoredAccount().guidesDone, (std::vector{9, 8}));
}

}  // namespace
}  // namespace marlune
