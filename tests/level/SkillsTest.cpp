// What each of the seventeen skills does to the board.
#include "board/QuorlRelay.h"
#include "core/ui/ScreenSlot.h"
#include "data/player/UserAllBattleFishData.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "level/GameCameraManager.h"
#include "level/LevelTest.h"
#include "level/magictower/MagicTowerLevelView.h"
#include "level/magictower/MagicTowerLevelViewControl.h"
#include "level/skills/SkillFactory.h"
#include "pieces/BombPieces.h"
#include "pieces/FivePieces.h"
#include "pieces/GoalPieces.h"
#include "pieces/LinePieces.h"
#include "pieces/NormalPiece.h"

namespace marlune {
namespace {

using Skill = std::shared_ptr<FishActiveSkillBase>;
using SkillType = AllEnum::FishActiveSkillType;
using enum AllEnum::FishActiveSkillType;

// The position also sets the colour that a skill works with: below, bombs are made out of red
// pieces and recolouring turns pieces red.
constexpr auto kPosition = AllEnum::FishBattlePositionType::FBPT_Red;

class SkillsTest : public LevelTest {
protected:
    // Builds the skill straight from the factory, so no line-up, gauge or tap on the bar is
    // involved and level and rarity can be chosen freely.
    static Skill Make(SkillType type, int level, int rarity = 1) {
        UserBattleFishInfo fish;
        fish.ActiveSkillType = type;
        fish.RareRatioLevel = rarity;
        const Skill skill = GetActiveSkillByType(fish, Vec3(0));
        skill->FishLevel = level;
        return skill;
    }

    // For skills that finish in a single call. Those that wait for a tap return false until they
    // have one, and go through Tap.
    static void Release(SkillType type, int level) { EXPECT_TRUE(Make(type, level)->SkillRelease(kPosition)); }

    // Whether that tap finished the skill.
    bool Tap(const Skill& skill, CellPos cell) {
        // The skill bar locks the board during a release, so the skill meets the same state here.
        CurrentBoard().SetBoardMoveAble(false);
        const Vec2 point =
            GameCameraManager::Instance().UICamera().WorldToScreen(CurrentBoard().getBoardPosition(cell));
        // Tap ends with the pointer down. It is lifted first so that the press below is a new one,
        // and the skill is asked in between to show that it still waits.
        InputFeed::ReleasePointer(point);
        player.RunFrames(2);
        EXPECT_FALSE(skill->SkillRelease(kPosition));
        InputFeed::PressPointer(point);
        player.RunFrames();
        return skill->SkillRelease(kPosition);
    }

    // Normal pieces in a pattern without matches: nine of blue and eight of each other colour.
    static void Repaint() {
        for (Board* cell : CurrentBoard().board) {
            // On the board of 7 by 7 the number grows by 1 up a column and by 7 along a row, which
            // is also 1 modulo 6. Neighbours therefore always differ, and 49 = 6 * 8 + 1 gives
            // colour 0 the extra piece.
            const int colour = (cell->arrayRef.x * CurrentBoard().boardHeight + cell->arrayRef.y) % 6;
            cell->convertToSpecialNoDestroy(CurrentBoard().PieceType<NormalPiece>(), colour);
            // Reset as well, so that no cell carries a mark from the skill before into the next
            // case.
            cell->isSettlementSelect = false;
        }
    }

    // Specials are left out even when they have the colour, so a converted piece lowers the count.
    static int CountColour(int colour) {
        return std::ranges::count_if(CurrentBoard().board, [=](Board* cell) {
            return IsExactly<NormalPiece>(cell->pd()) && cell->piece()->slotNum == colour;
        });
    }

    // The cells that a timed destruction holds.
    static int CountDoomed() { return std::ranges::count(CurrentBoard().board, true, &Board::isFalling); }

    void SettleAndRepaint() {
        // The flag may still be true from before the destruction began, so some time has to pass
        // before it is awaited.
        player.Wait(1);
        Await([] { return CurrentBoard().checkedPossibleMove; });
        Repaint();
    }
};

TEST_F(SkillsTest, ConversionsMakeTheirKindOfSpecial) {
    Play("moves 9\nhealth 900");
    // With no special on the board, FAST_RandomIntensify_HV depends on the level: at 9 nothing
    // happens and all 49 pieces stay normal, at 15 one ordinary special appears, and at 30 one
    // that is already intensified.
    const struct {
        SkillType type;
        int level;
        int (*count)();
        int expected;
    } cases[] = {
        {FAST_ChangePiece_HV, 9, CountPieces<HorizontalPiece, VerticalPiece>, 1},
        {FAST_ChangePiece_TL, 30, CountPieces<BombPiece>, 2},
        {FAST_ChangePiece_Five, 30, CountPieces<SpecialFive>, 2},
        {FAST_RandomIntensify_HV, 9, CountPieces<NormalPiece>, 49},
        {FAST_RandomIntensify_HV, 15, CountPieces<HorizontalPiece, VerticalPiece, BombPiece, SpecialFive>, 1},
        {FAST_RandomIntensify_HV, 30, CountPieces<IntensifyHorizontalPiece, IntensifyVerticalPiece>, 1},
        {FAST_RandomIntensify_TL, 30, CountPieces<IntensifyBombPiece>, 1},
        {FAST_RandomIntensify_Five, 30, CountPieces<IntensifySpecialFive>, 1},
    };
    for (const auto& test : cases) {
        Repaint();
        Release(test.type, test.level);
        EXPECT_EQ(test.count(), test.expected) << EnumName(test.type) << " at level " << test.level;
    }

    Repaint();
    Release(FAST_ChangePiece_TL, 30);
    // Two of the eight red pieces became bombs.
    EXPECT_EQ(CountColour(kRed), 6);
    Board& corner = CurrentBoard().board(0, 0);
    // Once there is a line piece to work on, level 1 is enough, and the piece keeps its direction.
    corner.convertToSpecialNoDestroy(CurrentBoard().PieceType<VerticalPiece>(), 0);
    Release(FAST_RandomIntensify_HV, 1);
    EXPECT_TRUE(IsExactly<IntensifyVerticalPiece>(corner.pd()));
}

TEST_F(SkillsTest, ClearingSkillsReachMorePiecesAsTheFishGrows) {
    Play("moves 9\nhealth 9000");
    // A full cross on this board is 7 + 7 - 1 = 13 cells. No colour has more than nine pieces, so
    // the 13 of FAST_BrizzPiece_Color at level 35 must reach beyond a single colour.
    const struct {
        SkillType type;
        int level;
        int doomed;
    } cases[] = {
        {FAST_BrizzPiece_Color, 9, 5},
        {FAST_BrizzPiece_Color, 15, 8},
        {FAST_BrizzPiece_Color, 35, 13},
        {FAST_Random_CrossBrizz, 9, 13},
    };
    for (const auto& test : cases) {
        // Cells still held by the previous case would be counted again, so its destruction has to
        // end first.
        SettleAndRepaint();
        Release(test.type, test.level);
        EXPECT_EQ(CountDoomed(), test.doomed) << EnumName(test.type) << " at level " << test.level;
    }
}

TEST_F(SkillsTest, RecolouringTakesTheScarcestOtherColourAndTheLowestOfATie) {
    Play("moves 9\nhealth 900");
    Repaint();
    Release(FAST_ChangePiece_Color, 1);
    // Yellow, 2, 4 and 5 tie at eight pieces, and blue has nine. Yellow is the lowest of the tie,
    // and its eight join the eight red ones.
    EXPECT_EQ(CountColour(kYellow), 0);
    EXPECT_EQ(CountColour(kRed), 16);
}

TEST_F(SkillsTest, TheHammerGoesForWhatIsStillToCollect) {
    Play("moves 9\ncollect weeds 2\nboard\n. . . . .\n. w . . .\n1 . . w .\n. 1 1 . .");
    Release(FAST_Random_Himor, 30);
    // Both weeds count as collected within the call itself. The wait below is for the 5 by 4 board
    // to fill up with 20 normal pieces.
    EXPECT_TRUE(CurrentGoals().IsTargetMet());
    Await([] { return CountPieces<NormalPiece>() == 20; });
}

TEST_F(SkillsTest, AppointSkillsWorkOnTheTappedPiece) {
    Play("moves 9\nhealth 900");
    // The reference is to the cell, which stays while Repaint and the skills change the piece in
    // it.
    const Board& tapped = CurrentBoard().board(2, 3);
    Repaint();
    ASSERT_TRUE(Tap(Make(FAST_Appoint_HV, 5), tapped.arrayRef));
    EXPECT_TRUE((IsExactly<HorizontalPiece, VerticalPiece>(tapped.pd())));
    EXPECT_EQ(CountPieces<NormalPiece>(), 48);

    Repaint();
    ASSERT_TRUE(Tap(Make(FAST_Appoint_Five, 45), tapped.arrayRef));
    EXPECT_EQ(CountPieces<SpecialFive>(), 2);

    Repaint();
    ASSERT_TRUE(Tap(Make(FAST_Appoint_TL, 55), tapped.arrayRef));
    // Three pieces change, 49 - 46. At least two become bombs, and the third may be a special of
    // another kind.
    EXPECT_GE(CountPieces<BombPiece>(), 2);
    EXPECT_EQ(CountPieces<NormalPiece>(), 46);
}

TEST_F(SkillsTest, ACrossEndsAtARock) {
    Play("moves 9\nhealth 900\nboard\n. . . . .\n. r . . .\n1 . . . .\n. 1 1 . .");
    // The text lists rows from the top while y counts from the bottom, so the rock is at (1, 2).
    // The cross takes the 4 cells of column 3 and, in row 2, the cells 4, 2 and 1: 7 with the rock
    // itself, and nothing behind it.
    ASSERT_TRUE(Tap(Make(FAST_Appoint_CrossBrizz, 1), {3, 2}));
    EXPECT_EQ(CountDoomed(), 7);
    EXPECT_FALSE(CurrentBoard().board(0, 2).isFalling);
}

TEST_F(SkillsTest, TheSwapNeedsTwoNeighboursButNoMatchAndNoMove) {
    Play("moves 9\nhealth 900");
    Repaint();
    const Skill swap = Make(FAST_Transposition_Piece, 1);
    const std::shared_ptr<GamePiece> piece = CurrentBoard().board(4, 4).piece();
    EXPECT_FALSE(Tap(swap, {0, 0}));
    // This cell is no neighbour of the first, so it becomes the new first choice instead of ending
    // the skill. The next tap then completes the pair.
    EXPECT_FALSE(Tap(swap, {4, 4}));
    EXPECT_TRUE(Tap(swap, {4, 5}));
    player.Wait(1);
    EXPECT_EQ(CurrentBoard().board(4, 5).piece(), piece);
    EXPECT_EQ(CurrentGoals().GetGameCondition(), 9);
}

TEST_F(SkillsTest, FodderThatIsConvertedMakesRoomForMoreAndIsNotCollected) {
    Play("moves 9\ncollect fodder 2\nboard\n. * . . .\n. O . . .\n1 . . . .\n. _exit 1 . .\n. 1 . 1 .");
    // The spawner at (1, 4) is held back while the one fodder piece is on the board.
    EXPECT_FALSE(CurrentGoals().CanSpawnFodden(1, 4));
    ASSERT_TRUE(Tap(Make(FAST_Appoint_TL, 1), {1, 3}));
    EXPECT_EQ(CountPieces<FodderPiece>(), 0);
    CurrentBoard().notifyBoardHasChanged();
    Await([] { return CurrentBoard().checkedPossibleMove; });
    EXPECT_TRUE(CurrentGoals().CanSpawnFodden(1, 4));
    EXPECT_FALSE(CurrentGoals().CanSpawnFodden(2, 4));
    // Two are still to collect, so the conversion did not count as a delivery. Cell (2, 4) has no
    // spawner and stays without one.
    EXPECT_EQ(CurrentGoals().GetCurCollectNumArr().at(0), 2);
}

TEST_F(SkillsTest, TheScoreBoostLastsThreeMovesFromItsLatestRelease) {
    Play("moves 9\nhealth 900");
    const Skill boost = Make(FAST_AddBrizz_Scores, 12);
    boost->SkillRelease(kPosition);
    QuorlRelay::onBoardStabilize(true);
    // One move of the first release is used up by now, and this release starts the count at three
    // again instead of adding to it.
    boost->SkillRelease(kPosition);
    // The middle call stands for a board that settled without a move by the player, and uses
    // nothing up. Two of the three moves are gone afterwards.
    for (const bool isPlayerMoved : {true, false, true}) {
        QuorlRelay::onBoardStabilize(isPlayerMoved);
    }
    EXPECT_EQ(QuorlRelay::onScoreIssue(50, 0, 0), 110);
    // At level 12 the factor is 2.2: 50 becomes 110, and 7 becomes 15.4, of which the whole 15
    // count.
    EXPECT_EQ(QuorlRelay::onScoreIssue(7, 0, 0), 15);
    QuorlRelay::onBoardStabilize(true);
    EXPECT_EQ(QuorlRelay::onScoreIssue(50, 0, 0), 50);
}

TEST_F(SkillsTest, ExtraMovesDependOnRarityAndLevel) {
    Play("moves 9\nhealth 900");
    const struct {
        int rarity;
        int level;
        double average;
    } cases[] = {{1, 5, 1.3}, {1, 40, 1.6}, {2, 15, 1.8}, {2, 20, 2.3}, {3, 25, 2.4}, {3, 30, 2.6}, {4, 0, 3}};
    // The number of moves is drawn at random, so the average is what can be checked. If single
    // releases spread by about half a move, the average of 4000 spreads by 0.5 / 63, or 0.008,
    // well inside the margin of 0.04.
    constexpr int kReleases = 4000;
    for (const auto& test : cases) {
        const Skill skill = Make(FAST_AddBrizz_Moves, test.level, test.rarity);
        // Read anew for each case, because the moves pile up in the same level.
        const int before = CurrentGoals().GetGameCondition();
        for (int i = 0; i < kReleases; ++i) {
            skill->SkillRelease(kPosition);
        }
        const double average = double(CurrentGoals().GetGameCondition() - before) / kReleases;
        EXPECT_NEAR(average, test.average, 0.04) << "rarity " << test.rarity << ", level " << test.level;
    }
}

TEST_F(SkillsTest, TheMagicTowersThirdStarMakesAColourBombAndNoStarMakesNothing) {
    Play("moves 9\nhealth 900");
    auto& tower = ScreenSlot(ScreenFolder::kGame, UIViewName::UIVN_GAME_MAGIC_TOWER_LEVEL_VIEW)
                      .Show()
                      ->Require<MagicTowerLevelView>();
    // Both routines run side by side. If the one for no star made anything, fewer than 48 normal
    // pieces would be left at the end.
    tower.StartRoutine(tower.Control().UpgradeConvertProp(0));
    tower.StartRoutine(tower.Control().UpgradeConvertProp(3));
    EXPECT_NEAR(Await([] { return CountPieces<SpecialFive>() == 1; }), 1.9, 0.1);
    EXPECT_EQ(CountPieces<NormalPiece>(), 48);
}

}  // namespace
}  // namespace marlune
