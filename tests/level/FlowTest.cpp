// A level from the choice of its fish to its result.
#include "board/types/PanelTypes.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/GameEventDelegate.h"
#include "level/GameSceneManager.h"
#include "level/LevelTest.h"
#include "level/cane/MagicCaneAttackCtrl.h"
#include "level/cane/MagicCaneManager.h"
#include "level/fish/FishManager.h"
#include "level/topbar/GameInfoView.h"
#include "net/ProtocolMessageDefine.h"
#include "pieces/BombPieces.h"
#include "pieces/FivePieces.h"
#include "pieces/GoalPieces.h"
#include "pieces/LinePieces.h"
#include "playtest/BoardSteps.h"
#include "playtest/LevelSteps.h"
#include "server/model/Account.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

using enum AllEnum::GameStatus;
using FlowTest = LevelTest;

// The ids by which Sent picks one kind of request out of those the servers received.
constexpr int kResult = ProtocolMessageDefine::BS_GameLevelResultInfoMessage;
constexpr int kBuyMoves = ProtocolMessageDefine::BS_GameAddMovesByDiamond;
// A few frames.
constexpr double kSlack = 0.1;

TEST_F(FlowTest, TheChosenFishStaysAndPlayStartsThreeSecondsLater) {
    Enter("moves 9\nhealth 50\nfish 2 1\nfish 3 1\nfish 4 1");
    player.Tap("FishItem_3");
    // The description needs 0.9 seconds to appear after the tap. Cancelling it must leave the
    // choice open, since another fish is picked next.
    EXPECT_NEAR(Await([] { return bool(World::Find("ChoosedFishItem/Desc")); }), 0.9, kSlack);
    player.Tap("Btn_Cancel");

    // The number in the name is a position and not a fish kind: the second of the kinds 2, 3 and 4
    // is 3, which is the kind expected in the tank below.
    player.Tap("FishItem_2");
    const Ref<Button> ok = player.Until("ChoosedFishItem").Require<Button>("Desc/Btn_Ok");
    EXPECT_FALSE(ok->IsInteractable());
    Await([&] { return ok->IsInteractable(); });
    player.Tap("Desc/Btn_Ok");
    // Confirms once more, straight after the tap. The start must still take three seconds from
    // here, and the damage must stay that of a single choice.
    GameSceneManager::Instance().G_FishManager().SureChooseFish(0);
    EXPECT_NEAR(AwaitStatus(GS_Playing), 3, kSlack);

    player.Wait(2);
    const std::vector<Ref<Fish>> fish = World::FindComponents<Fish>();
    ASSERT_EQ(fish.size(), 1u);
    EXPECT_EQ(fish[0]->FishInfo().FishID, 3);
    // One blue piece takes 2 health, so 50 becomes 48. Had the second confirmation counted as
    // well, the piece would take 4 and leave 46.
    Report(kBlue, 1);
    EXPECT_FLOAT_EQ(CurrentGoals().GetCurCollectRate(), 48.0f / 50) << "a second confirmation doubles the damage";
}

// A shot lands on every fish in the tank, and the others are only gone three seconds after the choice.
TEST_F(FlowTest, TheFishSentAwayTakeNoNoticeOfShotsThatLandAsTheyLeave) {
    Enter("moves 9\nhealth 50\nfish 2 1\nfish 3 1\nfish 4 1");
    // The fish are gathered before the choice, because afterwards the ones sent away can no longer
    // be told from the chosen one by a search. The size check below also proves that the chosen
    // fish was among the three.
    std::vector<Ref<Fish>> leaving = World::FindComponents<Fish>();
    ChooseLevelFish(player);
    const Ref<Fish> target = GameSceneManager::Instance().G_FishManager().ChooseFish();
    std::erase(leaving, target);
    ASSERT_EQ(leaving.size(), 2u);
    // A fish may have no heading at all, so the optional is kept whole and an empty one has to
    // stay empty too.
    std::vector<std::optional<Vec3>> headings;
    for (const Ref<Fish>& fish : leaving) {
        headings.push_back(fish->FMoveCtrl().targetPos);
    }

    player.RunFrames();
    // Two stages of the hit feedback, half a second apart, take about one second. That ends well
    // within the three seconds in which the leaving fish still exist, so each reference must still
    // be valid when it is read.
    for (const auto stage : {AllEnum::FishFeedbackType::None, AllEnum::FishFeedbackType::FFBT_AHalf}) {
        GameEventDelegate::OnShellHitFish(stage, Vec3(0));
        player.Wait(0.5);
        for (std::size_t i = 0; i < leaving.size(); ++i) {
            ASSERT_TRUE(leaving[i]);
            EXPECT_EQ(leaving[i]->Status(), AllEnum::FishStatus::FS_Swiming);
            EXPECT_EQ(leaving[i]->FMoveCtrl().targetPos, headings[i]) << "it turned back into the tank";
        }
    }
    AwaitStatus(GS_Playing);
    // Waiting for input as well gives the leaving fish time to be gone. Only the chosen one may
    // then be left, and it must be the same object as before.
    Await([] { return CurrentBoard().canMove; });
    EXPECT_EQ(World::FindComponents<Fish>(), std::vector{target});
}

TEST_F(FlowTest, AFishKindWithNoSwimRangeIsLeftOutOfTheLevel) {
    player.AllowError("is left out: this level has no swim range 0");
    // The row belongs to the shared tables, so the cast changes what the level itself reads. It
    // has to be zero while Enter fills the tank, and it gets its old value back right after,
    // before any check can end the test.
    auto& row = const_cast<FishBaseInfo&>(*ModelDataRoot::Instance().GetFishData().GetFishBaseInfo(3));
    const int swimBoardNo = std::exchange(row.SwimBoardNo, 0);
    Enter("moves 9\nhealth 50\nfish 2 1\nfish 3 1\nfish 4 1");
    row.SwimBoardNo = swimBoardNo;
    std::vector<int> kinds;
    for (const Ref<Fish>& fish : World::FindComponents<Fish>()) {
        kinds.push_back(fish->FishInfo().FishID);
    }
    // The order in which the components are found is of no interest here, so the kinds are sorted
    // before they are compared.
    std::ranges::sort(kinds);
    EXPECT_EQ(kinds, (std::vector{2, 4}));
}

// A player's copy of the level's rules may name a fish that the tables do not have.
TEST_F(FlowTest, AFishKindWithNoRowIsLeftOutOfTheLevel) {
    player.AllowError("The fish kind 999 is left out: there is no such fish");
    Enter("moves 9\nhealth 50\nfish 2 1\nfish 999 1\nfish 4 1");
    std::vector<int> kinds;
    for (const Ref<Fish>& fish : World::FindComponents<Fish>()) {
        kinds.push_back(fish->FishInfo().FishID);
    }
    std::ranges::sort(kinds);
    EXPECT_EQ(kinds, (std::vector{2, 4}));
    // Leaving a kind out must not hold the level up: the remaining two still offer a choice, and
    // play starts.
    Begin();
    EXPECT_EQ(Status(), GS_Playing);
}

// Were none of them there, the player would have no target to choose, and no way on.
TEST_F(FlowTest, ALevelThatNamesNoFishThatThereIsDrawsItsTankFromItsSeaArea) {
    player.AllowError("is left out: there is no such fish");
    player.AllowError("names no fish that there is: its tank draws from its sea area");
    Enter("moves 9\nhealth 50\nfish 998 1\nfish 999 1");
    const std::vector<Ref<Fish>> fish = World::FindComponents<Fish>();
    EXPECT_FALSE(fish.empty());
    // Which fish are drawn is left open. The check asks only that there is at least one and that
    // each has a row in the tables, which neither 998 nor 999 has.
    for (const Ref<Fish>& one : fish) {
        EXPECT_NE(ModelDataRoot::Instance().GetFishData().GetFishBaseInfo(one->FishInfo().FishID), nullptr);
    }
    Begin();
    EXPECT_EQ(Status(), GS_Playing);
}

TEST_F(FlowTest, TheConditionHintTakesEachTargetBackToItsPlaceEvenAfterBeingCutShort) {
    Play("moves 9\ncollect blue 5");
    const Ref<SceneObject> body = World::Find("GameCondition/Target_1/MoveItemGO");
    ASSERT_TRUE(body);
    // A position set by the test, so that the return can be compared exactly. It must be set
    // before the hint starts, as that is the place the hint has to bring the target back to.
    const Vec3 place(40, 6, 0);
    body->SetLocalPosition(place);
    SceneObject& bar = World::FindComponent<GameInfoView>()->Object();
    // Switching the bar off for a frame and on again starts the hint anew.
    const auto reopen = [&] {
        bar.SetActive(false);
        player.RunFrames();
        bar.SetActive(true);
    };
    reopen();
    player.Wait(1.5);
    EXPECT_NE(body->LocalPosition(), place) << "the hint drops the targets";
    // This cuts the first hint short while the target is away from its place. A hint that took the
    // current position for the resting place would then leave the target wherever it had been
    // caught.
    reopen();
    player.Wait(2.5);
    EXPECT_EQ(body->LocalPosition(), place);
}

TEST_F(FlowTest, ATapOnAFishInTheTankCallsIt) {
    Enter("moves 9\nhealth 50");
    // Enter adds one fish of kind 2 when the settings name none, which is the fish tapped here.
    player.Tap("FishManager/Fish/2");
    player.UntilText("Desc/Txt_FishName", World::FindComponent<Fish>()->FishInfo().Name);
}

TEST_F(FlowTest, AMatchOfThreeFiresThreeShotsWhichLowerTheBarAsTheyLand) {
    Play("moves 9\nhealth 12\nboard\n1 1 2 1 3\n2 3 4 5 6\n4 5 6 2 3\n4 4 3 4 5");
    // Rows count from the bottom, so row 3 is the first one written. Swapping its columns 2 and 3
    // turns 1 1 2 1 3 into 1 1 1 2 3, a match of three.
    PlayBoardMove(player, {{3, 3}, {2, 3}});
    Await([] { return bool(World::FindComponent<MagicCaneAttackCtrl>()); });
    EXPECT_EQ(World::FindComponents<MagicCaneAttackCtrl>().size(), 3u);
    // The shots are in the air and the bar is still full, because damage counts on landing. Three
    // shots of 2 then take 12 down to 6, which is the 50% awaited next.
    EXPECT_EQ(TextAt("Txt_HealthPoint"), "100%");
    player.UntilText("Txt_HealthPoint", "50%");
    EXPECT_EQ(TextAt("Txt_Moves"), "8");
}

// It pops up, glides to its rest in half a second and rocks there within its limits until the board settles.
TEST_F(FlowTest, TheCaneGlidesToItsRestAndRocksWithinItsLimits) {
    Play("moves 9\nhealth 12\nboard\n1 1 2 1 3\n2 3 4 5 6\n4 5 6 2 3\n4 4 3 4 5");
    PlayBoardMove(player, {{3, 3}, {2, 3}});
    const auto isShowing = [] {
        const Ref<MagicCane> cane = World::FindComponent<MagicCane>();
        return cane && cane->IsShowIng();
    };
    Await(isShowing);
    // The outer object glides and its child rocks, so the resting place is measured on the first
    // and the angle on the second.
    const SceneObject& cane = World::FindComponent<MagicCane>()->Object();
    const SceneObject& swing = cane.Child("MagicCane");
    // Slightly more than the half second of the glide, so that a frame's delay does not fail the
    // comparison.
    player.Wait(0.55);
    EXPECT_LT(glm::distance(cane.Position(), World::Find("MagicCanePos/TopRight")->Position()), 1e-3f);
    EXPECT_GE(cane.LocalScale().x, 1);

    int frames = 0;
    // The loop ends when the cane hides, or after 240 frames if it never does, which the check
    // after the loop reports.
    for (; frames < 240 && cane.IsActive(); ++frames) {
        player.RunFrames();
        const float angle = swing.LocalEulerAngles().z;
        // Euler angles may come back between 0 and 360, so a lean to the other side reads as a
        // large number: 350 is folded to -10 before it is compared with the limit of 35.
        EXPECT_LE(std::abs(angle > 180 ? angle - 360 : angle), 35) << frames;
        const Vec3 place = swing.Position();
        EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z)) << frames;
    }
    EXPECT_LT(frames, 240) << "the cane hides once the board has settled";
}

using CanePoints = EngineTest;

TEST_F(CanePoints, EveryPointUnderTheMarkerCountsHiddenOrNot) {
    SceneObject& marker = Build(R"({"name": "MagicCanePos", "children": [
        {"name": "Left", "active": false, "children": [{"name": "Low"}]}, {"name": "TopRight"}]})");
    // Left, Low and TopRight make three and the marker itself is the fourth. Low counts although
    // its parent is inactive.
    EXPECT_EQ(MagicCaneManager::ShowPoints(marker).size(), 4u);
}

TEST_F(FlowTest, AMatchBesideDuckweedBreaksItAndLowersItsTarget) {
    Play("moves 9\ncollect duckweed 2\nboard\n1 1 2 1 3\nD 3 4 5 6\n4 5 6 2 3\n4 4 3 4 5");
    ASSERT_EQ(CurrentGoals().GetCurCollectNumArr(), std::vector{2});
    // The match lies in the top row, and the duckweed D sits directly below its first piece. Only
    // one of the two pieces to collect is on the board, so the target goes from 2 to 1 and no
    // duckweed remains.
    PlayBoardMove(player, {{3, 3}, {2, 3}});
    Await([] { return CurrentGoals().GetCurCollectNumArr() == std::vector{1}; });
    EXPECT_EQ(CountPieces<LemnaMinorPiece>(), 0);
    EXPECT_EQ(TextAt("Txt_Moves"), "8");
}

TEST_F(FlowTest, AWinTurnsLeftoverMovesIntoSpecialsAndReportsOnce) {
    Play("moves 5\ncollect blue 2");
    // One of the five moves is spent, which leaves four to be turned into specials. The red piece
    // reported next must not count towards the blue target.
    CurrentGoals().UpdateMoves(1);
    Report(kRed, 1);
    Report(kBlue, 2);
    AwaitStatus(GS_Settlement);
    player.Wait(2);
    EXPECT_EQ((CountPieces<HorizontalPiece, VerticalPiece, BombPiece>()), 4);
    // Four leftover moves at 1200 points each.
    EXPECT_EQ(CurrentBoard().score, 4800);

    AwaitStatus(GS_Over);
    EXPECT_EQ((CountPieces<HorizontalPiece, VerticalPiece, BombPiece, SpecialFive>()), 0);
    const int score = CurrentBoard().score;
    // A late call to end the level as lost. It must neither send a second result nor turn the win
    // into a loss, hence the single request with flag 0 below.
    GameSceneManager::Instance().GameOverHandler(false);
    EXPECT_NEAR(Await([] { return PlayerprefsMg::Get(PlayerprefsStr::GAME_SETTLEMENT_INFO) != nullptr; }), 1, kSlack);
    player.Until("LevelVetoryInfoView(Clone)");
    EXPECT_GE(PlayerprefsMg::Require(PlayerprefsStr::GAME_SETTLEMENT_INFO).GameScores, score);

    const std::vector<ActionParam> results = Sent(kResult);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["StageFlag"].ToString(), "0");
    EXPECT_EQ(results[0]["StepsUsed"].ToString(), "1");
    // This field carries the moves left, 5 less the 1 used; both blue pieces had been collected by
    // then.
    EXPECT_EQ(results[0]["TargetsRemainder"].ToString(), "4");
    EXPECT_TRUE(results[0]["JsonCustomsClearance"].ToString().starts_with(R"([{"Type":7,"Number":)"));
}

TEST_F(FlowTest, TheOfferComesOnceAndIsPaidOnce) {
    Play("moves 3\ncollect blue 20");
    Report(kBlue, 12);
    SpendAllMoves();
    EXPECT_EQ(TextAt("GameTarget/Target_1/Txt_PieceNum"), "8");
    // The button is kept so that it can be pressed again once the purchase has gone through.
    const Ref<Button> pay = player.Until("Btn_Diamond").Require<Button>();
    player.Tap("Btn_Diamond");
    AwaitStatus(GS_Playing);
    EXPECT_EQ(player.Until("Toast(Clone)").GetComponentInChildren<Text>()->GetText(), "钻石续步成功");
    // A second press and a late message of failure arrive after the purchase. Neither may change
    // the moves, which went from 0 to 5, and no second request may go out.
    pay->onClick.Raise();
    PostToClient(GameMessageDefine::Game_Continue_Result_Msg, false);
    // Longer than the one second between two moves checks, so a check has run before the values
    // are read.
    player.Wait(1.1);
    EXPECT_EQ(TextAt("Txt_Moves"), "5");
    EXPECT_EQ(Sent(kBuyMoves).size(), 1u);
    EXPECT_TRUE(CurrentBoard().canMove);

    // With the one offer used up, running out again leads straight to the settlement and a lost
    // result, flag 1.
    SpendAllMoves();
    AwaitStatus(GS_Settlement);
    EXPECT_FALSE(World::Find("MovesOverView(Clone)"));
    player.Until("LevelFailInfoView(Clone)");
    EXPECT_EQ(Sent(kResult).at(0)["StageFlag"].ToString(), "1");
}

// The moves check locks the board only once a second, and a quick player swipes on in the meantime, during slides and
// cascades as well. Each row here lines up when its third and fourth pieces change places, and the bomb fires when it
// is tapped twice. A move beyond the allowance would make the server refuse the result of an honest game.
TEST_F(FlowTest, MovesThatComeBeforeTheBoardLocksAreNoMoreThanTheLevelGives) {
    constexpr int kRows = 5;
    Play(R"(moves 1
health 5000
board
6 1 6 2 1 4 X
1 1 2 1 3 4 5
2 2 3 2 4 5 6
3 3 4 3 5 6 1
4 4 5 4 6 1 2
5 5 6 5 1 2 3)");
    // With no fish whose skill adds moves, the server allows the level's moves and those of a continue.
    player.GetGame().Servers().EditAccount(Device::UniqueId(),
                                           [](server::Account& account) { std::ranges::fill(account.lineUp, 0); });
    // Five matches and a bomb make six attempts within a single frame, of which only one may be
    // charged. The health of 5000 keeps that one from winning the level.
    for (int row = 0; row < kRows; ++row) {
        CurrentBoard().draggedFromHere({2, row}, {3, row});
    }
    CurrentBoard().OnPieceDoubleClick(6, kRows);
    player.Tap("Btn_Close");
    player.Until("LevelFailInfoView(Clone)");
    EXPECT_EQ(CurrentGoals().UsedMoves(), 1);

    ASSERT_EQ(Sent(kResult).size(), 1u);
    EXPECT_EQ(Sent(kResult)[0]["StepsUsed"].ToString(), "1");
    EXPECT_FALSE(player.GetGame().Servers().ReadAccount(Device::UniqueId()).attempt.isPaid) << "the result was refused";
}

TEST_F(FlowTest, AnAdWatchedToItsEndGrantsThreeMoves) {
    Play("moves 3\nhealth 50");
    SpendAllMoves();
    player.Tap("Btn_Ad");
    player.Until("VideoAd(Clone)");
    AwaitStatus(GS_Playing);
    // All three moves were spent first, so the 3 shown are those granted by the ad.
    EXPECT_EQ(TextAt("Txt_Moves"), "3");
}

TEST_F(FlowTest, TooFewDiamondsGiveTheLevelUp) {
    // Set before Play, because the login inside it uses this account.
    player.Options().account->diamonds = 0;
    Play("moves 3\nhealth 50");
    SpendAllMoves();
    player.Tap("Btn_Diamond");
    player.Until("LevelFailInfoView(Clone)");
}

TEST_F(FlowTest, NoOfferComesWhenMovesWereAddedOrTheTargetMetWhileTheBoardSettled) {
    Play("moves 3\ncollect blue 1");
    SpendAllMoves();
    Await([] { return !CurrentBoard().canMove; });
    // UpdateMoves subtracts, so -1 gives a move back. It comes after the board has locked but
    // before the offer, which must then stay away.
    CurrentGoals().UpdateMoves(-1);
    player.Wait(3);
    EXPECT_EQ(Status(), GS_Playing);

    // The lock from the first shortage still stands, so input is released by hand before the last
    // move is spent.
    CurrentGoals().ResumeBoardInput();
    SpendAllMoves();
    Await([] { return !CurrentBoard().canMove; });
    Report(kBlue, 1);
    // Waits for whatever status follows play, so that an offer would show up as a wrong status at
    // once instead of as a long wait.
    Await([this] { return Status() != GS_Playing; });
    EXPECT_EQ(Status(), GS_Settlement);
}

TEST_F(FlowTest, TheClockRunsDownAndAContinueAddsSeconds) {
    Enter("seconds 65\nhealth 50");
    ChooseLevelFish(player);
    EXPECT_EQ(TextAt("Txt_Moves"), "01:05");
    AwaitStatus(GS_Playing);
    EXPECT_EQ(TextAt("Txt_Moves"), "01:04");
    Await([this] { return TextAt("Txt_Moves") == "00:00"; });
    EXPECT_NEAR(AwaitStatus(GS_ProSettlement), 3, kSlack);

    // The clock must stand still while the offer is open. If it ran on below zero, five seconds
    // would be missing and the value below would be near 19 instead of 24.
    player.Wait(5);
    player.Tap("Btn_Diamond");
    AwaitStatus(GS_Playing);
    EXPECT_NEAR(CurrentGoals().GetGameCondition(), 24, 1);
}

TEST_F(FlowTest, AnExitIsFinalBeforePlayHasStarted) {
    Enter("moves 9\nhealth 50");
    ChooseLevelFish(player);
    player.Tap("Btn_Exit");
    player.Tap("OkButton");
    player.Until("LevelFailInfoView(Clone)");
    // Longer than the three seconds of the start, so that whatever the start had still planned has
    // had its chance to turn input back on or change the status.
    player.Wait(5);
    EXPECT_EQ(Status(), GS_Over);
    EXPECT_FALSE(CurrentBoard().canMove);
    ASSERT_EQ(Sent(kResult).size(), 1u);
    EXPECT_EQ(Sent(kResult)[0]["StageFlag"].ToString(), "1");
}

TEST_F(FlowTest, AnExitStopsAWinningSettlement) {
    Play("moves 9\ncollect blue 1");
    Report(kBlue, 1);
    AwaitStatus(GS_Settlement);
    GameSceneManager::Instance().GameOverHandler(false);
    // Time enough for the settlement to go on if the exit had not stopped it. Nine moves are left
    // over, and a score under 2400 means that fewer than two of them were paid out at 1200 each.
    player.Wait(20);
    EXPECT_LT(CurrentBoard().score, 2400);
    EXPECT_EQ(Sent(kResult).size(), 1u);
    player.Until("LevelFailInfoView(Clone)");
}

TEST_F(FlowTest, BoughtPropsAreOnTheBoardBeforePlay) {
    Enter("moves 9\nhealth 50", {1, 3});
    ChooseLevelFish(player);
    // The pieces are counted as soon as the preparation ends, before play begins. The two props
    // together give three specials, and a bomb is not among them.
    Await([this] { return Status() != GS_Prepare; });
    EXPECT_EQ(CountPieces<HorizontalPiece>(), 1);
    EXPECT_EQ(CountPieces<VerticalPiece>(), 1);
    EXPECT_EQ(CountPieces<SpecialFive>(), 1);
    EXPECT_EQ(CountPieces<BombPiece>(), 0);
}

template <class Panel>
int CountPanels() {
    return std::ranges::count_if(CurrentBoard().board, [](Board* cell) { return IsExactly<Panel>(cell->pnd()); });
}

TEST_F(FlowTest, AFishOfTheSecondRarityStrikesBackOnceAtHalf) {
    Play("moves 9\nhealth 40\nfish 9 1");
    // Nine pieces take 18 of the 40 health and leave 22, just above half, so nothing may happen
    // yet. The tenth brings it to exactly 20 and sets the strike off.
    Report(kBlue, 9);
    player.Wait(2);
    EXPECT_TRUE(CurrentBoard().canMove);

    Report(kBlue, 1);
    Await([] { return !CurrentBoard().canMove; });
    const SceneObject& camera = player.Until("FishTank Camera");
    // The strike moves the camera off its resting position, and input returns only afterwards. The
    // panels are counted then, when the throw is complete: three stones or six bubbles, never a
    // mix.
    Await([&] { return camera.LocalPosition() != Vec3(0); });
    Await([] { return CurrentBoard().canMove; });
    const std::pair thrown{CountPanels<StonePanel>(), CountPanels<BubblePanel>()};
    EXPECT_TRUE(thrown == std::pair(3, 0) || thrown == std::pair(0, 6));

    // Another 16 damage leaves 4, so the fish is still alive and below half, yet it must not
    // strike again.
    Report(kBlue, 8);
    player.Wait(2);
    EXPECT_TRUE(CurrentBoard().canMove);
}

TEST_F(FlowTest, ABossTakesNoMoreDamageInTheCascadeThatHalvesIt) {
    Play("moves 9\nhealth 40\nboss");
    // Thirty pieces would do 60 damage, more than the whole health of 40, but the boss stops at 20
    // until the cascade is over.
    Report(kBlue, 30);
    EXPECT_FLOAT_EQ(CurrentGoals().GetCurCollectRate(), 0.5f);
    // Tells the board to settle, which ends the cascade. From then on damage counts again, and ten
    // pieces take the remaining 20.
    CurrentBoard().notifyBoardHasChanged();
    Await([] { return CurrentBoard().checkedPossibleMove; });
    Report(kBlue, 10);
    EXPECT_TRUE(CurrentGoals().IsTargetMet());

    AwaitStatus(GS_Settlement);
    player.Wait(2);
    // The level is won, so nothing that ends during those two seconds may hand input back to the
    // player.
    EXPECT_FALSE(CurrentBoard().canMove);
}

}  // namespace
}  // namespace marlune
