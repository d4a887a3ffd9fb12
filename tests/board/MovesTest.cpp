// Touches, swaps, the hint and the reshuffle.
#include "board/BoardGuide.h"
#include "board/HUDPopUp.h"
#include "board/PieceTracker.h"
#include "board/QuorlRelay.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "pieces/BombPieces.h"
#include "pieces/GoalPieces.h"
#include "support/BoardTest.h"

namespace marlune {
namespace {

// Plays boards the way a player does: a Tap, a Swipe or a pointer moved by hand goes in through
// the input feed, simulated time passes, and the cells, the score and rules->movesUsed are read.
// The waits matter, since many checks look at a swap while it is under way or on its way back.
// Listeners are added to QuorlRelay after Play, because a new board drops those of the last one.
// The hint and the reshuffle start by themselves once the board has been idle. kPerPiece is what
// one matched cell scores before a combo bonus.
constexpr int kPerPiece = 20;

// Swapping 2 0 and 2 1 lines up the bottom row.
const std::string kOneMove = R"(
. . . . .
. . . . .
. . . . .
. . 1 . .
1 1 . . .)";

using MovesTest = BoardTest;

TEST_F(MovesTest, TheBoardSlidesInWithoutAMatchAndTakesNoMoveUntilOpened) {
    Create();
    ASSERT_TRUE(gm->OnInit(9002));
    // OnInit builds the board hidden, and GamePrepare brings it in.
    EXPECT_FALSE(gm->Object().IsActive());
    gm->GamePrepare();
    RunSeconds(0.5);
    // Half a second in, the board is still on its way.
    EXPECT_NEAR(gm->Object().Position().y, -12.5f, 0.3f);
    RunSeconds(1);
    const Ref<SceneObject> skin = At(3, 3).PieceSkin();
    // GameStart alone doesn't open the board to moves. The swipe that follows is the one that
    // counts as a move after SetBoardMoveAble, so here it must leave the skin where it was.
    gm->GameStart();
    Swipe({3, 3}, {3, 4});
    RunSeconds(1);
    EXPECT_EQ(gm->score, 0);
    EXPECT_EQ(At(3, 3).PieceSkin(), skin);

    gm->SetBoardMoveAble(true);
    Swipe({3, 3}, {3, 4});
    RunSeconds(0.5);
    EXPECT_EQ(rules->movesUsed, 1);
    gm->GameOver();
    RunSeconds(1.1);
    EXPECT_FALSE(gm->Object().IsActive());
}

TEST_F(MovesTest, AUselessSwapGoesBackAndLeavesTheLevelsLockAlone) {
    Play(kOneMove);
    const auto piece = At(3, 3).piece();
    Swipe({3, 3}, {4, 3});
    // The cells trade their pieces before the return begins, so at this moment 4 3 holds the
    // piece.
    RunSeconds(0.15);
    EXPECT_EQ(At(4, 3).piece(), piece);
    EXPECT_TRUE(gm->AcceptsSwipes());
    RunSeconds(0.1);
    EXPECT_EQ(At(3, 3).piece(), piece);
    EXPECT_FALSE(gm->AcceptsSwipes());
    // The lock comes while the piece is still travelling back. The end of the return must not open
    // the board again, as it would if it simply set canMove to true.
    gm->SetBoardMoveAble(false);
    RunSeconds(0.2);

    // The cell owned its piece again earlier; now the drawn piece has arrived too.
    EXPECT_TRUE(Approximately(piece->thisPiece->Position(), At(3, 3).position));
    EXPECT_FALSE(gm->canMove);
    EXPECT_EQ(rules->movesUsed, 0);
    EXPECT_EQ(gm->score, 0);
}

TEST_F(MovesTest, AMatchScoresEachCellAndACascadeAddsTheComboBonus) {
    Play(R"(
. . . . .
. . . . .
. . . . .
. 6 1 . .
1 1 6 6 2)");
    StopCascades();
    // The swap makes the bottom row 1 1 1 6 2, with 6 6 left above its second and third cells.
    // When the three 1s go, those two drop beside the 6 at 3 0 and match with it.
    Swipe({2, 1}, {2, 0});
    ASSERT_TRUE(RunUntil([&] { return gm->score > 0; }));
    // The first match has no bonus: 3 * 20 = 60, scored for its three cells together.
    EXPECT_EQ(gm->score, 3 * kPerPiece);
    const TextMesh& popup = At(0, 0).scoreHUD->Object().Require<TextMesh>();
    EXPECT_EQ(popup.text, "+20");
    RunSeconds(0.35);
    EXPECT_TRUE(popup.IsEnabled());
    RunSeconds(0.1);
    EXPECT_FALSE(popup.IsEnabled());

    ASSERT_TRUE(RunUntilQuiet());
    // The cascade adds 10 to each of its cells: 60 + 3 * 30 = 150.
    EXPECT_EQ(gm->score, 3 * kPerPiece + 3 * (kPerPiece + 10));
    EXPECT_EQ(gm->maxCombo, 2);
    EXPECT_EQ(rules->movesUsed, 1);
}

TEST_F(MovesTest, OnlyTheLastScoreSubscriberCountsAndANewBoardDropsThem) {
    Play(kOneMove);
    QuorlRelay::dlgOnScoreIssue.Add([](int, int, int, int& bonus) { bonus = 7; });
    QuorlRelay::dlgOnScoreIssue.Add([](int gain, int, int, int& bonus) { bonus = gain / 2; });
    // The second subscriber overwrites the first one's 7 with 100 / 2, so the result is 150 and
    // not 107 or 157.
    EXPECT_EQ(QuorlRelay::onScoreIssue(100, 0, 0), 150);
    Play(kOneMove);
    EXPECT_EQ(QuorlRelay::onScoreIssue(100, 0, 0), 100);
}

TEST_F(MovesTest, ABroadcastCallsItsListAsItStoodButNeverAGoneOwner) {
    Play(kOneMove);
    std::string heard;
    SceneObject& doomed = SceneObject::Create("Doomed");
    // Declared ahead of the first listener, which captures it by reference before the second
    // listener has an id.
    ListenerId removed = 0;
    QuorlRelay::dlgOnCombo.Add(gm.Get(), [&](int) {
        heard += "1";
        QuorlRelay::dlgOnCombo.Remove(removed);
        doomed.DestroyNow();
    });
    removed = QuorlRelay::dlgOnCombo.Add(gm.Get(), [&](int) { heard += "2"; });
    QuorlRelay::dlgOnCombo.Add(&doomed, [&](int) { heard += "3"; });
    QuorlRelay::onCombo(2);
    QuorlRelay::onCombo(3);
    // The first broadcast gives "12": the second listener is still called although it was just
    // removed, and the third is passed over because its owner is gone. The next broadcast finds
    // the first listener alone and adds "1".
    EXPECT_EQ(heard, "121");
}

TEST_F(MovesTest, ATapSelectsAndATapOnANeighbourSwaps) {
    Play(kOneMove);
    Tap({4, 4});
    // 2 1 is no neighbour of 4 4, so the selection moves there instead of a swap starting.
    Tap({2, 1});
    EXPECT_TRUE(Approximately(World::Find("Selection(Clone)")->Position(), At(2, 1).position));
    EXPECT_TRUE(gm->IsSettled());

    Tap({2, 0});
    RunSeconds(0.25);
    EXPECT_EQ(rules->movesUsed, 1);
    EXPECT_EQ(CountActive("Selection"), 0);

    // Leaves a selection standing while the next board is built.
    Tap({4, 4});
    Play("1 2\n3 4");
    Tap({1, 1});
    EXPECT_TRUE(gm->IsSettled()) << "the selection on the old board is forgotten";
}

TEST_F(MovesTest, ASlideThatEndsOnItsOwnPieceSelectsNothing) {
    Play(kOneMove);
    InputFeed::PressPointer(PointOf({2, 1}));
    RunFrames();
    InputFeed::MovePointer(PointOf({2, 0}));
    // Long enough for the pressed piece to have changed cells, so the pointer is released over the
    // piece it pressed. That must not pass for a tap.
    RunSeconds(0.18);
    InputFeed::ReleasePointer(PointOf({2, 0}));
    RunFrames();
    EXPECT_EQ(CountActive("Selection"), 0);
}

TEST_F(MovesTest, ATouchThatMadeNoMoveIsATapWhereverItWentOnTheWay) {
    enum Hold { kNone, kClicks, kSwaps };
    struct Touch {
        const char* what;
        std::string rows;
        std::vector<CellPos> path;
        Hold hold;
    };
    const std::string railed = Rows(5, {{{0, 4}, ".+]rail"}});
    const Touch touches[] = {
        {"back from a piece two cells away", kOneMove, {{0, 4}, {2, 4}, {0, 4}}, kNone},
        {"pressed while the board was busy", kOneMove, {{0, 4}}, kClicks},
        {"back from a neighbour behind a rail", railed, {{0, 4}, {1, 4}, {0, 4}}, kNone},
        {"back from a neighbour while the board took no swaps", kOneMove, {{0, 4}, {1, 4}, {0, 4}}, kSwaps},
    };
    for (const Touch& touch : touches) {
        Play(touch.rows);
        // Clicks are shut for the press alone and opened again before the pointer moves, while
        // swaps stay shut for the whole touch.
        gm->canClick = touch.hold != kClicks;
        gm->canMove = touch.hold != kSwaps;
        InputFeed::PressPointer(PointOf(touch.path.front()));
        RunFrames();
        gm->canClick = true;
        for (const CellPos cell : touch.path) {
            InputFeed::MovePointer(PointOf(cell));
            // A frame for each stop, or the cells between press and release would go unseen.
            RunFrames();
        }
        InputFeed::ReleasePointer(PointOf(touch.path.back()));
        RunFrames();
        EXPECT_EQ(CountActive("Selection"), 1) << touch.what;
        EXPECT_EQ(rules->movesUsed, 0) << touch.what;
    }
}

TEST_F(MovesTest, TwoQuickTapsFireASpecialAndSlowOnesAreClicks) {
    Play(Rows(5, {{{2, 2}, "H"}}));
    int clicks = 0;
    QuorlRelay::dlgOnPieceClick.Add(gm.Get(), [&](int, int) { ++clicks; });
    Tap({2, 2});
    // Lets the wait for a second tap run out, so the first tap becomes a click.
    RunSeconds(0.6);
    Tap({2, 2});
    RunSeconds(0.3);
    EXPECT_EQ(rules->movesUsed, 0);
    // Comes 0.3 seconds after the tap before it, which makes the two a pair: the special fires and
    // neither is reported as a click.
    Tap({2, 2});
    EXPECT_EQ(rules->movesUsed, 1);
    RunSeconds(0.6);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MovesTest, DuringATutorialOnlyASlideOfOpenedPiecesMoves) {
    Play(kOneMove);
    std::vector<CellPos> heard;
    // These hooks are static and outlive the test, so they are kept and put back at the end. The
    // checks in between are EXPECTs because a failed ASSERT would return early and leave in place
    // a lambda that refers to the local heard.
    const auto isGuiding = std::exchange(BoardGuide::IsGuiding, [] { return true; });
    const auto judge = std::exchange(BoardGuide::PieceSlidingGuideJudge, [&](CellPos from, CellPos to) {
        heard = {from, to};
    });
    gm->SetBoardGuide(false);
    Swipe({2, 1}, {2, 0});
    EXPECT_TRUE(gm->IsSettled());

    gm->SetBoardGuide(true);
    // The pieces are open now, yet two taps that would swap them outside a tutorial do nothing.
    Tap({2, 1});
    Tap({2, 0});
    EXPECT_TRUE(gm->IsSettled());
    Swipe({2, 1}, {2, 0});
    EXPECT_FALSE(gm->IsSettled());
    EXPECT_EQ(heard, (std::vector<CellPos>{{2, 1}, {2, 0}}));
    BoardGuide::IsGuiding = isGuiding;
    BoardGuide::PieceSlidingGuideJudge = judge;
}

TEST_F(MovesTest, APieceDestroyedInMidSwapCostsNoMoveAndHangsNothing) {
    Play(kOneMove);
    StopCascades();
    Swipe({2, 1}, {2, 0});
    RunSeconds(0.15);
    // Takes away one of the two pieces while the swap is running. The swap must neither count as a
    // move nor wait for the lost piece, which would keep the board from going quiet.
    At(2, 1).destroyBox();
    RunSeconds(0.05);
    EXPECT_EQ(rules->movesUsed, 0);
    EXPECT_TRUE(RunUntilQuiet());
}

TEST_F(MovesTest, TheHintNudgesAfterSixIdleSecondsAndEndsWithTheMove) {
    Play(kOneMove);
    ASSERT_EQ(gm->pickedSuggestion, &At(2, 1));
    const auto piece = At(2, 1).piece();
    // How far the drawn piece hangs below its cell. It asks the piece for its present cell, so it
    // stays right after a swap.
    const auto nudge = [&] { return piece->master->position.y - piece->thisPiece->Position().y; };
    gm->IsUsingProp = true;
    // Longer than the hint's six seconds, yet the time spent with a prop must not count: 4.5
    // seconds later there is still no nudge.
    RunSeconds(7);
    gm->IsUsingProp = false;
    RunSeconds(4.5);
    EXPECT_NEAR(nudge(), 0, 0.001f);
    float furthest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        furthest = std::max(furthest, nudge());
    }
    EXPECT_NEAR(furthest, gm->size / 3, 0.01f);

    // The hinted piece is carried off by another move.
    At(3, 1).convertToSpecialNoDestroy(gm->PieceType<AddStepPiece>(), 0);
    gm->StartSwitchPositionNoCheck(At(2, 1), At(3, 1));
    RunSeconds(1.3);
    // The hint's movement must not draw the piece back to the cell where it was suggested, and no
    // tween may be left on it.
    EXPECT_TRUE(Approximately(piece->thisPiece->Position(), At(3, 1).position));
    EXPECT_EQ(Tween::CountOf(*piece->thisPiece), 0);
}

TEST_F(MovesTest, TheHintIsDueSixSecondsAfterTheBoardSettlesThoughAHintedPieceIsBeingSwapped) {
    Play(kOneMove);
    ASSERT_TRUE(RunUntil([&] { return gm->checkedPossibleMove; }));
    const auto suggests = [&] { return At(2, 1).piece()->thisPiece->Require<Animator>().GetBool("IsPlaySuggest"); };
    // Stops 0.2 seconds short of the hint, so the useless swap is still running when the hint
    // falls due 0.1 seconds before the check.
    RunSeconds(gm->suggestionTimer - 0.2);
    Swipe({0, 0}, {0, 1});
    ASSERT_TRUE(At(0, 0).isFalling);
    RunSeconds(0.3);
    ASSERT_TRUE(At(0, 0).isFalling) << "the useless swap goes back";
    EXPECT_TRUE(suggests());
}

TEST_F(MovesTest, ABoardWithoutAMoveIsRecolouredForFree) {
    // The two bombs would combine, but for the rail.
    Play(Rows(5, {{{0, 0}, "O"}, {{3, 3}, "X+]rail"}, {{4, 3}, "X"}}), R"("noMoreMoveResetTime": 2)");
    int resets = 0;
    QuorlRelay::dlgOnBoardReset.Add(gm.Get(), [&] { ++resets; });
    // The reset is due after 2 seconds: none by 1.8, then one within the next 0.3.
    RunSeconds(1.8);
    EXPECT_EQ(resets, 0);
    // Several cells are compared because a single one might get its old colour back by chance.
    const auto colours = [&] { return std::vector{ColourAt(1, 1), ColourAt(2, 2), ColourAt(1, 2), ColourAt(2, 1)}; };
    const std::vector<int> before = colours();
    ASSERT_TRUE(RunUntil([&] { return resets == 1; }, 0.3));
    EXPECT_NE(colours(), before);
    EXPECT_EQ(rules->movesUsed, 0);
    // The fodder and the bombs keep their kind; the reshuffle is for plain pieces.
    EXPECT_TRUE(IsExactly<FodderPiece>(At(0, 0).pd()));
    EXPECT_TRUE(IsExactly<BombPiece>(At(3, 3).pd()));
}

}  // namespace
}  // namespace marlune
