// Panels, edges and portals, and how pieces fall among them.
#include "board/types/PanelTypes.h"
#include "board/types/SubPanelTypes.h"
#include "core/resource/ObjectPool.h"
#include "data/tables/LevelLayoutInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "pieces/GoalPieces.h"
#include "pieces/effects/AnimPlayManager.h"
#include "support/BoardTest.h"

namespace marlune {
namespace {

using enum AllEnum::FishFeedbackType;

// Wears down panels, edges and portals by matches, direct hits and throws, and watches what
// becomes of the piece, the layer beneath and the cells that refill. PlayAMatchWith puts one cell
// of content in or near a sure match and returns as soon as the score rises, so its callers see
// the damage of a single match. Tests of falling pieces empty one cell by hand and then follow a
// piece they noted beforehand. Effects are found by counting active objects of a name, so those
// checks must come while the effect is still playing.
class ObstaclesTest : public BoardTest {
protected:
    // Three blue pieces in the bottom row, which match as the board starts.
    void PlayAMatchWith(CellPos cell, const std::string& content) {
        Play(Rows(5, {{cell, content}}));
        StopCascades();
        for (int x = 0; x < 3; ++x) {
            // Colour 0 makes these three alike whatever the board gave them.
            At(x, 0).piece()->specialMe(0);
        }
        // The pieces were recoloured without a move, so a cell of the row is marked to have the
        // match noticed.
        At(0, 0).isActive = true;
        // Stops at the first score, before anything that falls can do more damage.
        ASSERT_TRUE(RunUntil([&] { return gm->score > 0; }));
    }

    void MakeAMove() {
        gm->playerMadeAMove();
        ASSERT_TRUE(RunUntilQuiet());
    }
};

TEST_F(ObstaclesTest, EachPanelTakesAMatchInItsOwnWay) {
    struct Case {
        const char* content;
        // On the match, or just above it.
        int row;
        // What is left of the 3 that each case begins with. Most cases lose 1 or nothing, but t3
        // in the match loses 2.
        int durability;
        // Can be 0 although the layer wore down, as for f3 and r3.
        int reportedHits;
        // In row 0 this tells whether the layer saved its piece from the match, as i3 and l3 do.
        // In row 1, r3 and g3 hold no piece at all.
        bool keepsPiece;
        // Its number is the durability before the hit, so a w3 worn to 2 plays cao_boom_3. Left
        // empty, no effect is looked for.
        const char* effect = "";
    };
    // The same layer can differ by row: w3 and i3 wear when they lie in the match but not when it
    // happens beside them, whereas b3, k3, p3, f3, r3 and g3 wear from beside it.
    const Case cases[] = {
        {"w3", 0, 2, 1, false, "cao_boom_3"},
        {"d3", 0, 2, 1, false},
        {"i3", 0, 2, 1, true, "icecube_boom_3"},
        {"l3", 0, 2, 1, true},
        {"t3", 0, 1, 1, false},
        {"w3", 1, 3, 0, true},
        {"i3", 1, 3, 0, true},
        {"s3", 1, 3, 0, true},
        {"b3", 1, 2, 1, true},
        {"k3", 1, 2, 1, true},
        {"p3", 1, 2, 1, true},
        {"f3", 1, 2, 0, true},
        {"r3", 1, 2, 0, false},
        {"g3", 1, 2, 1, false, "refuse_boom_3"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.content << " in row " << each.row);
        PlayAMatchWith({1, each.row}, each.content);
        EXPECT_EQ(At(1, each.row).panel.durability(), each.durability);
        EXPECT_EQ(panelHits, each.reportedHits);
        EXPECT_EQ(At(1, each.row).isFilled(), each.keepsPiece);
        if (*each.effect != '\0') {
            RunSeconds(0.3);
            EXPECT_EQ(CountActive(each.effect), 1);
        }
    }
}

// A level may make a layer stronger than its three looks.
TEST_F(ObstaclesTest, ABreakingLayerPlaysTheEffectOfItsOwnDurability) {
    for (const auto& [code, effect] : {std::pair{"i", "icecube_boom_"}, {"w", "cao_boom_"}, {"g", "refuse_boom_"}}) {
        for (int durability = 1; durability <= LevelLayoutInfo::kMostPanelStrength; ++durability) {
            const std::string name = effect + std::to_string(durability);
            SCOPED_TRACE(name);
            Play(Rows(5, {{{1, 2}, code + std::to_string(durability)}}));
            // Called directly, so the effect is seen without a match or a hit.
            AnimPlayManager::Instance().PanelDestoryAnim(At(1, 2).panel);
            RunFrames();
            EXPECT_EQ(CountActive(name), 1);
        }
    }
}

// Sea garbage breaks by its clip, which lasts until its pieces have fallen: pieces that fell for longer are cut short.
TEST_F(ObstaclesTest, TheClipOfASeaGarbageBreakTimesItWhateverItsPiecesDo) {
    Play(Rows(5, {{{1, 2}, "g1"}}));
    constexpr const char* kFolder = "Prefabs/Effect/GameScene/PanelDestoryEff";
    // The effect is borrowed, altered and handed back so that the break below plays this same
    // object.
    const Ref<SceneObject> effect = ObjectPool::Instance().GetGo(kFolder, "refuse_boom_1");
    const float clip = effect->Require<ClipPlayer>().ClipLength("Break");
    for (const Ref<ParticleSystem>& particles : effect->GetComponentsInChildren<ParticleSystem>()) {
        EXPECT_LE(particles->TotalSeconds(), clip);
        // Makes the pieces outlast the clip, which must still decide when the effect ends.
        particles->lifetime = Vec2(3);
    }
    // The pool lends it again once it has rested.
    ObjectPool::Instance().ReleaseGo(PoolObjectType::POT_Effect, kFolder, "refuse_boom_1", effect);

    RunSeconds(0.35);
    AnimPlayManager::Instance().PanelDestoryAnim(At(1, 2).panel);
    // The two checks stand 0.05 seconds before and after the end of the clip.
    RunSeconds(clip - 0.05);
    EXPECT_TRUE(effect->IsActive());
    RunSeconds(0.1);
    EXPECT_FALSE(effect->IsActive());
}

TEST_F(ObstaclesTest, AWornOutLayerUncoversTheNextAndAClearedCellRefills) {
    PlayAMatchWith({1, 0}, "w2+i1");
    EXPECT_TRUE(IsExactly<WeedsHeapPanel>(At(1, 0).pnd()));
    // The match wore away i1, the upper layer, and its damage went no deeper: the weeds still have
    // their full 2.
    EXPECT_EQ(At(1, 0).panel.durability(), 2);

    PlayAMatchWith({1, 1}, "g1");
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_TRUE(IsExactly<BasicPanel>(At(1, 1).pnd()));
    EXPECT_TRUE(std::ranges::all_of(gm->board, &Board::isFilled));
}

TEST_F(ObstaclesTest, AMatchHitsAWallTwiceAndARailRefusesSwapsForGood) {
    PlayAMatchWith({1, 0}, "^wall3");
    // Two hits from one match take the wall from 3 to 1.
    EXPECT_EQ(At(1, 0).subPanelTop()->durability, 1);
    // The hit comes from the cell above, which shares this edge, and takes the last 1.
    At(1, 1).panelHit();
    EXPECT_EQ(At(1, 0).subPanelTop()->spnd(), nullptr);

    Play(". 1+]rail+_rail .\n1 . 1");
    At(1, 1).panelHit();
    // Without the rail below it, this swipe would complete 1 1 1 in the bottom row. The hit before
    // it has not opened the rails, and neither swipe counts as a move.
    Swipe({1, 1}, {1, 0});
    Swipe({1, 1}, {2, 1});
    EXPECT_EQ(CountActive("langan_boom_1"), 1);
    EXPECT_EQ(CountActive("langan_boom"), 1);
    RunSeconds(1);
    EXPECT_EQ(rules->movesUsed, 0);
    EXPECT_EQ(CountActive("langan_boom"), 0);
}

TEST_F(ObstaclesTest, PiecesSlideRoundBlockersAndDropThroughHolesWithTheirIce) {
    struct Case {
        const char* rows;
        // The cell that the numbered piece comes to, once it has been emptied.
        CellPos emptied;
    };
    // The piece marked 1 comes down diagonally past a blocker or a rail, from the left if both
    // sides are free and from the right if the left is blocked. Over holes it drops straight
    // through, one or two at a time. With i2 on it, the ice comes along.
    const Case cases[] = {
        {"1 r 2\n. . .", {1, 0}},           {"r r 1\n. . .", {1, 0}},
        {"1 _rail 2\n. . .", {1, 0}},       {". 1 .\n. # .\n. # .\n. . .", {1, 0}},
        {". 1+i2 .\n. # .\n. . .", {1, 0}}, {". . .\n. 1+i2 .\n. # .\n. # .\n. . .\n. . .", {1, 1}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.rows);
        Play(each.rows);
        StopCascades();
        // Filled is asked first because a blocked cell or a hole has no piece to read slotNum
        // from.
        const auto isNumbered = [](const Board* cell) { return cell->isFilled() && cell->piece()->slotNum == 0; };
        // The first star takes the cell pointer from the iterator and the second the cell itself.
        const Board& origin = **std::ranges::find_if(gm->board, isNumbered);
        const auto piece = origin.piece();
        const PanelDefinition* layer = origin.pnd();
        gm->iBoard(each.emptied).destroyBox();
        ASSERT_TRUE(RunUntilQuiet());
        EXPECT_EQ(piece->master->arrayRef, each.emptied);
        // Ice must have arrived with its piece; in the plain cases both cells have the same basic
        // panel.
        EXPECT_EQ(piece->master->pnd(), layer);
        EXPECT_FALSE(
            std::ranges::any_of(gm->board, [](const Board* cell) { return cell->isFilled() && cell->IsEmptyType(); }));
    }
}

TEST_F(ObstaclesTest, APortalsEmptiedExitTakesThePieceOfItsOwnEntry) {
    for (const char* rows : {"in2 in1 .\n. . .\n. . out1", "_in2 _in1 .\n. . .\n. . ^out1"}) {
        SCOPED_TRACE(rows);
        Play(rows);
        StopCascades();
        const auto piece = At(1, 2).piece();
        // out1 lies at 2 0, so the piece comes from in1 at 1 2, not from in2 and not from the cell
        // right above the exit. The second layout does the same with portals on edges.
        At(2, 0).destroyBox();
        RunSeconds(0.25);
        EXPECT_EQ(At(2, 0).piece(), piece);
        EXPECT_TRUE(Approximately(piece->position, At(2, 0).position));
    }
}

// A layer that travels with the pieces may lie on an entry when the portals pair up.
TEST_F(ObstaclesTest, AnEntryUnderABubbleKeepsItsChannel) {
    Play("in1+b1 . .\n. . .\n. . out1");
    StopCascades();
    const auto piece = At(0, 2).piece();
    At(2, 0).destroyBox();
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(At(2, 0).piece(), piece);
    // The bubble passes through the portal together with its piece.
    EXPECT_TRUE(IsExactly<BubblePanel>(At(2, 0).pnd()));
}

TEST_F(ObstaclesTest, AThrownStoneCrumblesOverTheThreeMovesThatFollow) {
    Play("1 1 2 1");
    // The throw happens while this move is under way, and that move must not wear the stone.
    gm->playerMadeAMove();
    gm->PanelType<StonePanel>().FeedbackHandler(FFBT_OneThird, 1);
    const Board& cell = **std::ranges::find_if(gm->board, [](const Board* each) { return each->panel.isSolid(); });
    // It may have taken the only move away.
    gm->noMoreMoveResetTime = 0;
    gm->NumOfActiveType = 2;
    gm->pieceTypes[0]->createdByMatch = false;
    ASSERT_TRUE(RunUntil([&] { return !gm->IsPlayerMoved; }));
    // The checks find 3 after no further move, 2 after one and 1 after two. The third move clears
    // the stone, and the cell refills.
    for (const int durability : {3, 2, 1}) {
        EXPECT_EQ(cell.panel.durability(), durability);
        gm->playerMadeAMove();
        ASSERT_TRUE(RunUntil([&] { return !gm->IsPlayerMoved; }));
    }
    EXPECT_TRUE(IsExactly<BasicPanel>(cell.pnd()));
    EXPECT_TRUE(cell.isFilled());
}

// Under weeds, where a throw may land, lies a layer of the thrown kind. A stone has no break effects to run out of.
TEST_F(ObstaclesTest, AThrowStrengthensALayerOfItsKindButNoFurtherThanItsBreakEffectsGo) {
    const std::pair<const char*, int> cases[] = {
        {"i3+w1", 4}, {"i4+w1", LevelLayoutInfo::kMostPanelStrength}, {"s3+w1", 6}};
    // Ice ends at its limit whether it began at 3 or 4, while the stone goes on from 3 to 6.
    for (const auto& [cell, strength] : cases) {
        Play(cell);
        // Index 0 is the base layer, so 1 is the layer under the weeds.
        PanelDefinition& kind = *At(0, 0).panel.pi.at(1)->pnd;
        // A cast to a reference throws if this kind cannot be thrown, which would fail the test
        // instead of reading a null pointer.
        dynamic_cast<ThrownPanel&>(kind).FeedbackHandler(FFBT_AHalf, 1);
        const auto& layers = At(0, 0).panel.pi;
        // The layer is looked up again by its kind, so its place in the stack may change in the
        // throw.
        const auto layer = std::ranges::find(layers, &kind, [](const auto& each) { return each->pnd.Get(); });
        ASSERT_NE(layer, layers.end()) << cell;
        EXPECT_EQ((*layer)->durability, strength) << cell;
    }
}

TEST_F(ObstaclesTest, ThrowsLandOnEachFitCellOnlyOnce) {
    Play("w2 X in1 . r");
    // The r cell is left out of the list.
    EXPECT_EQ(gm->allFeedbackList.size(), 4u);
    gm->PanelType<SeaGarbagePanel>().FeedbackHandler(None, 5);
    EXPECT_TRUE(At(0, 0).isFilled());
    gm->PanelType<SeaGarbagePanel>().FeedbackHandler(FFBT_AHalf, 5);
    // Five are thrown but two cells are fit: the special at 1 0 and the portal at 2 0 are passed
    // over, and r was not listed.
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(IsExactly<SeaGarbagePanel>(At(x, 0).pnd()), x == 0 || x == 3) << x;
    }
    EXPECT_FALSE(At(0, 0).isFilled());
    At(3, 0).panelHit();
    ASSERT_TRUE(RunUntilQuiet());
    // The hit cell has settled again, yet getRandomBoard doesn't offer it a second time, while
    // GetGwRandomBoard still does.
    EXPECT_EQ(gm->getRandomBoard(), nullptr);
    EXPECT_EQ(gm->GetGwRandomBoard(), &At(3, 0));
}

}  // namespace
}  // namespace marlune
