#include "board/BrizzGameManager.h"
#include "core/GameLayers.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "data/player/UserDataRoot.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/Strings.h"
#include "engine/scene/World.h"
#include "levelmeta/PlayedGame.h"
#include "levelmeta/guide/GameGuideManager.h"
#include "net/ProtocolMessageDefine.h"
#include "playtest/BoardSteps.h"
#include "playtest/GuideSteps.h"
#include "playtest/LevelSteps.h"
#include "playtest/Screen.h"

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

int Progress() {
    return UserDataRoot::Instance().GetUserGuideData().GetUserGuideInfo()->CurrGuideProcess;
}

PlayedGame::Change AtProgress(int progress) {
    return [progress](server::Account& account) { account.guideProgress = progress; };
}

void OpenMap(Player& player) {
    PlayerprefsMg::Set(PlayerprefsStr::INTO_MAIN_SCENE_INFO, {.MapId = 1});
    FSceneManager::Instance().LoadNextScene(FSceneDefine::MainScene_1, AllEnum::LoadingViewType::LVT_V);
    player.Until(kAdventure);
    player.UntilGone("LoadingView_V(Clone)");
}

Vec2 PointOf(CellPos cell) {
    return screen::CentreOf(*QuorlUtils::cgm->iBoard(cell).PieceSkin()).value();
}

int CountLiftedPieces() {
    int count = 0;
    for (const Board* cell : QuorlUtils::cgm->board) {
        count += cell->PieceSkin() && cell->PieceSkin()->Layer() == GameLayers::GetLayerMask(GameLayers::LY_GUIDE);
    }
    return count;
}

TEST(TutorialTest, TheDialogTypesAndATouchCompletesAMessageWithoutEndingTheStep) {
    PlayedGame game({});
    const Texts messages = Row(1)->DialogMsgList;
    const auto shown = [&] { return screen::TextOf(game.Until("Txt_DialogMessage")).value(); };
    PostToClient(GameMessageDefine::Open_Game_Guide_Msg, 1);
    game.Wait(0.52);
    EXPECT_EQ(shown(), FirstCharacters(messages[0], 11));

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
    game.TapAt(screen::CentreOf(game.Until("FunctionPanel/Grid/FishTank")).value());
    game.TapAt(screen::CentreOf(game.Until("Levels/1/Image")).value());
    game.Drag(adventure, adventure + Vec2(0, 600));
    game.Wait(2);
    ASSERT_EQ(Tutorial().Step()->GuideId, 2);
    EXPECT_FALSE(World::Find(kStartPopup));

    game.TapAt(adventure, 1.5);
    FollowGuideStep(game, 3);
    ReadGuideStep(game, 4);
    EXPECT_EQ(game.Sent(kReport, "GuideId"), Texts{"3"});
    EXPECT_FALSE(Tutorial().IsGuideCheck(1));
}

TEST(TutorialTest, AControlThatNeverComesDoesNotKeepThePlayerBehindTheMaskNorCostTheChain) {
    PlayedGame game({}, AtProgress(100));
    Tutorial().GuideJudge(GuideIDDefine::START_GAME_LEVEL_2_GUIDE);
    game.WaitFor([] { return !Tutorial().IsGuiding(); }, "the tutorial to give up");
    game.Wait(1);
    EXPECT_FALSE(World::Find("GameGuideView(Clone)"));
    EXPECT_TRUE(game.Sent(kReport, "GuideId").empty());
    EXPECT_EQ(game.StoredAccount().guideProgress, 100);
    Tutorial().GuideJudge(GuideIDDefine::START_GAME_LEVEL_2_GUIDE);
    EXPECT_TRUE(Tutorial().IsGuiding()) << "the chain is offered again";
}

TEST(TutorialTest, ASwipeStepOpensItsTwoCellsAndEndsOnASwipeEitherWay) {
    PlayedGame game({.level = 4}, AtProgress(350));
    EnterLevel(game, 4);
    ChooseLevelFish(game);
    ReadGuideStep(game, GuideIDDefine::GAME_LEVEL_4_GUIDE);
    EXPECT_EQ(CountLiftedPieces(), 6);
    EXPECT_FALSE(screen::PointOn(game.Until("GamePropView(Clone)")));

    game.Drag(PointOf({3, 3}), PointOf({4, 3}));
    game.Drag(PointOf({1, 1}), PointOf({1, 2}));
    game.Wait(1);
    EXPECT_EQ(FindBoardMoves().size(), 2u) << "the guided swap, from either end";
    EXPECT_EQ(QuorlUtils::cgm->score, 0);
    ASSERT_TRUE(Tutorial().IsGuiding());

    PlayBoardMove(game, {{3, 3}, {3, 2}});
    EXPECT_FALSE(Tutorial().IsGuiding());
    EXPECT_EQ(Autoplay(game, 2), 2);
    EXPECT_EQ(CountLiftedPieces(), 0);
    EXPECT_EQ(Progress(), 350);
    EXPECT_FALSE(Tutorial().IsGuideCheck(GuideIDDefine::GAME_LEVEL_4_GUIDE));
}

TEST(TutorialTest, ALateSecondTapCountsAsTheFirstOfADoubleTap) {
    PlayedGame game({.level = 3}, AtProgress(252));
    EnterLevel(game, 3);
    ChooseLevelFish(game);
    ReadGuideStep(game, GuideIDDefine::GAME_LEVEL_3_GUIDE);
    const Vec2 special = PointOf({3, 3});
    game.TapAt(special);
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
    struct GuidedLevel {
        int level;
        int progress;
        int firstStep;
    };
    const GuidedLevel levels[] = {{2, 102, 103},    {4, 350, 10041},  {5, 350, 10051},  {7, 1000, 10071},
                                  {8, 1000, 10081}, {9, 1000, 10091}, {10, 1000, 10101}};
    for (const auto [level, progress, firstStep] : levels) {
        for (const int seed : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", seed " << seed);
            PlayedGame game({.level = level}, AtProgress(progress), seed);
            EnterLevel(game, level);
            ChooseLevelFish(game);
            for (int step = firstStep; step != 0; step = Row(step)->NextGuideId) {
                FollowGuideStep(game, step);
            }
            game.WaitFor([] { return QuorlUtils::cgm->score > 0; }, "the guided move to score");
        }
    }
}

TEST(TutorialTest, WhatThePlayerHasDoneAlreadyIsNotAskedFor) {
    PlayedGame game({.level = 3, .fish = 1}, AtProgress(150));
    const auto tank = UserDataRoot::Instance().GetUserAllFishTankData().GetUserFishTankInfo(1);
    const auto started = [](int guideId) {
        Tutorial().StartGuide(guideId);
        return std::pair(PlayerprefsMg::Require(PlayerprefsStr::GAME_GUIDE_INFO).GuideId, Progress());
    };
    EXPECT_EQ(started(151), std::pair(151, 150));

    const auto coral = tank->UserAccInfoList.emplace_back(std::make_shared<UserAccessoryInfo>());
    coral->AccessoryId = 1;
    EXPECT_EQ(started(151), std::pair(201, 200));
    coral->IsIntoFlag = true;
    EXPECT_EQ(started(151), std::pair(251, 250));

    EXPECT_EQ(started(301).first, 301);
    tank->UserFishInfoList.front()->FishID = 7;
    EXPECT_EQ(started(301).first, 305);
}

TEST(TutorialTest, QuittingOnAVictoryScreenDoesNotEndTheTutorial) {
    PlayedGame game({.level = 2, .fish = 1}, AtProgress(7));
    OpenMap(game);
    ReadGuideStep(game, GuideIDDefine::START_INTO_FISHTANK_FISH_GUIDE);
    EXPECT_EQ(game.StoredAccount().guidesDone, (std::vector{9, 8}));
}

}  // namespace
}  // namespace marlune
