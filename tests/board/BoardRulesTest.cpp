// A bot plays at random on boards of every kind, and what must hold of a quiet board is checked after each move.
#include <map>
#include <numeric>
#include <random>

#include "board/QuorlRelay.h"
#include "board/types/PanelTypes.h"
#include "board/types/Portals.h"
#include "board/types/SubPanelTypes.h"
#include "engine/base/Random.h"
#include "engine/base/TypeName.h"
#include "engine/resource/Resources.h"
#include "engine/scene/World.h"
#include "pieces/GoalPieces.h"
#include "playtest/BoardBot.h"
#include "playtest/BoardRules.h"
#include "support/BoardTest.h"

namespace marlune {
namespace {

// Plays a table of boards with moves chosen by seeded dice. Begin loads a board and records its
// fixtures, the tests make moves, RunUntilPlayable waits for rest, and CheckQuietBoard compares
// the board with the record. Begin has to open each game, since it resets the baseline and the
// count of destructions that the check reads. A failed ASSERT leaves only the helper it stands in,
// so callers wrap helpers in ASSERT_NO_FATAL_FAILURE or ask HasFailure before going on.
struct Game {
    const char* name;
    std::string source;
    std::string settings;
    // Nothing blocks the fall, so every cell but a hole must fill.
    bool isOpen = false;
    // Lets MaybeThrow act. Only in a move with a throw may the durability of a wearing layer grow.
    bool isThrownAt = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Game;
// without it a failure would print the struct's bytes.
void PrintTo(const Game& game, std::ostream* stream) {
    *stream << game.name;
}

const std::string kPlain = R"(colours 5
board
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .)";

const std::string kHoles = R"(colours 5
board
# . * # . . #
# . . . . . .
. . . . # . .
. # . . # . .
. . . . . . .
. . . # . . .
# . _exit # . . #)";

const std::string kPowers = R"(colours 5
board
.  .  .  .    .  .  .
H  V! .  F    X  .  .
.  .  .  .    .  .  S
X! i+X . l+F  .  H! .
.  .  .  b2   .  X! .
.  F! .  i3   r2 .  .
.  .  D  g2   .  w2 V)";

constexpr int kSeeds = 3;
// With 14 moves, the hint is looked at in move 2, a useless swap is tried in moves 1, 5, 9 and 13,
// and the hint is followed in moves 0, 3, 6, 9 and 12.
constexpr int kMoves = 14;

class BoardRulesTest : public BoardTest, public testing::WithParamInterface<Game> {
protected:
    void Begin(int seed) {
        // The game's generator and the bot's dice are separate but share the seed, so a game can
        // be repeated and the bot's rolls take nothing from the game's sequence.
        Random::Seed(seed);
        m_Dice.seed(seed);
        const Game& game = GetParam();
        Load(game.source.empty() ? Resources::Require("Levels/9001", ".level") : game.source, game.settings);
        m_Fixtures = DescribeFixtures();
        m_ColourDestructions = 0;
        // Added after Load, as it is keyed by the game manager, and before Start, so that
        // destructions are counted from the beginning. Special pieces are left out because the
        // total is held against matchCount.
        QuorlRelay::dlgOnPieceDestory.Add(gm.Get(), [this](PieceDefinition* type, int, int, int) {
            m_ColourDestructions += type->isSpecial ? 0 : 1;
        });
        Start();
    }

    // Gives 0 to count - 1, so Roll(3) == 0 comes up about one time in three. The count must not
    // be zero, as it is a divisor.
    int Roll(std::size_t count) { return static_cast<int>(m_Dice() % count); }

    void SwipeAnywhere() {
        const Board& from = *gm->board.All()[Roll(gm->board.All().size())];
        Swipe(from.arrayRef, from.allNeighbourBoards[Roll(from.allNeighbourBoards.size())]->arrayRef);
    }

    // Answers whether there was a move to make.
    bool MakeAMove() {
        const std::vector<BoardMove> moves = FindBoardMoves();
        if (moves.empty()) {
            return false;
        }
        const BoardMove move = moves[Roll(moves.size())];
        // A move that ends where it began is made by tapping its cell twice.
        if (move.from == move.to) {
            Tap(move.from);
            Tap(move.from);
        } else {
            Swipe(move.from, move.to);
        }
        return true;
    }

    // Answers whether it threw.
    bool MaybeThrow() {
        // The dice are rolled only on boards that are thrown at; on the others the sequence of
        // moves is not disturbed.
        if (GetParam().isThrownAt && Roll(3) == 0) {
            gm->allFeedbackList[Roll(gm->allFeedbackList.size())]->FeedbackHandler(
                AllEnum::FishFeedbackType::FFBT_AHalf, 2);
            return true;
        }
        return false;
    }

    // For each kind of wearing layer, all its durability together: some layers travel with their pieces.
    std::map<const PanelDefinition*, int> Durabilities() const {
        std::map<const PanelDefinition*, int> all;
        for (const Board* cell : gm->board) {
            for (const auto& layer : cell->panel.pi) {
                if (layer->pnd->Has(PanelDefinition::kWears)) {
                    // Summed by definition and not by cell: layers of 2 and 3 give 5, and still
                    // give 5 after one of them has moved to another cell.
                    all[layer->pnd.Get()] += layer->durability;
                }
            }
        }
        return all;
    }

    // Two plain pieces whose swap the board must refuse, when there are such.
    std::optional<std::pair<CellPos, CellPos>> FindUselessSwap() {
        const std::vector<BoardMove> moves = FindBoardMoves();
        const auto isPlain = [](const Board* cell) { return cell->isFilled() && !cell->pd()->isSpecial; };
        for (const Board* cell : gm->board) {
            for (const Board* next : cell->allNeighbourBoards) {
                const bool isMove = std::ranges::any_of(moves, [&](const BoardMove& move) {
                    // A move is listed from one end, so the pair is compared both ways round.
                    return (move.from == cell->arrayRef && move.to == next->arrayRef) ||
                           (move.to == cell->arrayRef && move.from == next->arrayRef);
                });
                // Pieces with equal slotNum are passed over, since the board would look the same
                // whether or not their swap was undone.
                if (isPlain(cell) && isPlain(next) && !isMove && cell->piece()->slotNum != next->piece()->slotNum) {
                    return std::pair{cell->arrayRef, next->arrayRef};
                }
            }
        }
        return std::nullopt;
    }

    // A refused swap goes out and back, and leaves the board as it was.
    void CheckUselessSwap() {
        const auto swap = FindUselessSwap();
        if (!swap) {
            return;
        }
        std::vector<std::pair<const PieceDefinition*, int>> before;
        for (const Board* cell : gm->board) {
            // An empty cell is noted as -1, a value that keeps it apart from a filled one without
            // asking for its piece.
            before.emplace_back(cell->pd(), cell->isFilled() ? cell->piece()->slotNum : -1);
        }
        const int score = gm->score;
        const int moves = rules->movesUsed;
        Swipe(swap->first, swap->second);
        // The pieces must be back at rest before the second record is taken.
        ASSERT_TRUE(RunUntilQuiet());
        std::vector<std::pair<const PieceDefinition*, int>> after;
        for (const Board* cell : gm->board) {
            after.emplace_back(cell->pd(), cell->isFilled() ? cell->piece()->slotNum : -1);
        }
        EXPECT_EQ(after, before) << "a refused swap between " << swap->first << " and " << swap->second;
        EXPECT_EQ(gm->score, score);
        EXPECT_EQ(rules->movesUsed, moves);
        EXPECT_EQ(BrokenBoardRules(), std::vector<std::string>());
    }

    // Rest alone is not enough. While the search for possible moves is running it is waited for,
    // and then the board must come to rest again before anyone reads the suggestion or makes a
    // move.
    void RunUntilPlayable() {
        do {
            ASSERT_TRUE(RunUntilQuiet()) << "the board never came to rest";
        } while (gm->isCheckingPossibleMoves && RunUntil([&] { return !gm->isCheckingPossibleMoves; }));
    }

    // The holes, portals and edges that never change.
    std::string DescribeFixtures() const {
        std::string text;
        for (const Board* cell : gm->board) {
            for (const auto& layer : cell->panel.pi) {
                if (IsExactly<EmptyPanel, PortalA, PortalB>(layer->pnd.Get())) {
                    text += fmt::format("{} {} panel {};", cell->arrayRef.x, cell->arrayRef.y, layer->durability);
                }
            }
            for (const SubBoardPanel* edge : cell->allSubPanels) {
                // An edge may have no definition, so that is asked first. Edges that wear are left
                // out, because play is allowed to change them.
                if (edge->spnd() != nullptr && !edge->spnd()->Has(SubPanelDefinition::kWears)) {
                    text += fmt::format("{} {} edge {};", cell->arrayRef.x, cell->arrayRef.y, edge->durability);
                }
            }
        }
        return text;
    }

    // Call it only on a board at rest. It uses EXPECT throughout, so one bad board reports
    // everything that is wrong with it.
    void CheckQuietBoard() const {
        EXPECT_EQ(BrokenBoardRules(), std::vector<std::string>());
        std::ptrdiff_t fodder = 0;
        for (const Board* cell : gm->board) {
            // An empty cell counts against an open board only where its panel has kGravity; a hole
            // may stay empty.
            EXPECT_FALSE(GetParam().isOpen && !cell->isFilled() && cell->pnd()->Has(PanelDefinition::kGravity))
                << "an open board has an empty cell at " << cell->arrayRef;
            fodder += IsExactly<FodderPiece>(cell->pd()) ? 1 : 0;
        }
        // The rules keep their own list of fodder, which is held against a fresh count of the
        // cells.
        EXPECT_EQ(std::ssize(rules->fodderOnBoard), fodder);
        EXPECT_EQ(DescribeFixtures(), m_Fixtures);
        // The per-colour counts must add up to the destructions the listener heard since Begin.
        EXPECT_EQ(std::accumulate(gm->matchCount.begin(), gm->matchCount.end(), 0), m_ColourDestructions);
        EXPECT_TRUE(gm->AcceptsSwipes() && gm->AcceptsClicks());
    }

    void PlayCalmly() {
        for (int move = 0; move < kMoves && !HasFailure(); ++move) {
            SCOPED_TRACE(testing::Message() << "move " << move);
            ASSERT_NO_FATAL_FAILURE(RunUntilPlayable());
            CheckQuietBoard();
            if (move == 2) {
                // Left alone, the board shows a hint that nudges its piece, and is no less quiet for it.
                RunSeconds(gm->suggestionTimer + 0.5);
                const Board& hinted = *gm->pickedSuggestion;
                // The nudge shows as the skin standing off the centre of its cell.
                const bool isNudged =
                    glm::distance(Vec2(hinted.PieceSkin()->Position()), Vec2(hinted.position)) > 0.01f;
                EXPECT_TRUE(isNudged || gm->IsHexagon());
                CheckQuietBoard();
            }
            if (move % 4 == 1) {
                ASSERT_NO_FATAL_FAILURE(CheckUselessSwap());
                // The refused swap set the board in motion, so it must settle again before the
                // score, the durabilities and the hint are read.
                ASSERT_NO_FATAL_FAILURE(RunUntilPlayable());
            }
            const int score = gm->score;
            std::map<const PanelDefinition*, int> durabilities = Durabilities();
            if (move % 3 == 0) {
                const Board& hinted = *gm->pickedSuggestion;
                Swipe(hinted.arrayRef, hinted.boardEnumToReference(gm->suggestionDir)->arrayRef);
            } else {
                ASSERT_TRUE(MakeAMove());
            }
            RunSeconds(0.25);
            // Exactly one move is charged per round, so a refused swap must have cost nothing:
            // after move 4 the count is 5.
            EXPECT_EQ(rules->movesUsed, move + 1);
            // Thrown a quarter of a second after the move, without waiting for the board to come
            // to rest first.
            const bool threw = MaybeThrow();
            ASSERT_TRUE(RunUntilQuiet());
            EXPECT_GE(gm->score, score);
            if (!threw) {
                for (const auto& [type, durability] : Durabilities()) {
                    // A kind that was not on the board before reads as 0 here, so a wearing layer
                    // that appears without a throw fails too.
                    EXPECT_LE(durability, durabilities[type]) << TypeName(typeid(*type)) << " grew without a throw";
                }
            }
        }
    }

private:
    std::mt19937_64 m_Dice;
    std::string m_Fixtures;
    int m_ColourDestructions = 0;
};

TEST_P(BoardRulesTest, HoldAfterEveryMove) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Begin(seed);
        PlayCalmly();
    }
}

TEST_P(BoardRulesTest, HoldAfterSwipesDuringCascades) {
    for (int seed = 1; seed <= kSeeds && !HasFailure(); ++seed) {
        Begin(seed);
        for (int flurry = 0; flurry < 4 && !HasFailure(); ++flurry) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", flurry " << flurry);
            for (int touch = 0; touch < 20; ++touch) {
                // About a third of the touches go anywhere, legal or not, and so does a touch for
                // which no move is found.
                if (Roll(3) == 0 || !MakeAMove()) {
                    SwipeAnywhere();
                }
                // Waits 0 to 11 frames and not until rest, so touches can land while earlier ones
                // are still playing out.
                RunFrames(Roll(12));
            }
            MaybeThrow();
            ASSERT_NO_FATAL_FAILURE(RunUntilPlayable());
            CheckQuietBoard();
        }
    }
}

// The replay test picks its board by position, so a row put in before "Powers" changes which game
// it plays.
const Game kGames[] = {
    {"Plain", kPlain, "", true},
    {"Holes", kHoles, "", true},
    {"Powers", kPowers},
    {"EveryObstacle", ""},
    {"CounterAttacks", kHoles, "", false, true},
    {"Unpooled", kPowers, R"("usingPoolManager": false, "gravityDelayTime": 0.3)"},
    {"Hexagon", kPowers, R"("boardType": "Hexagon")"},
    {"HexagonSideways", kPlain, R"("boardType": "Hexagon", "currentGravity": "LEFT")", true},
    {"Upward", kPlain, R"("currentGravity": "UP")", true},
    {"Rightward", kPowers, R"("currentGravity": "RIGHT")"},
    {"Appearing", kPlain, R"("newPieceMode": "Appear")", true},
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, BoardRulesTest, testing::ValuesIn(kGames), [](const auto& test) { return test.param.name; });

using BoardReplayTest = BoardRulesTest;

// The alias gives the same fixture a second suite name, so this test can be instantiated with one
// board and not the whole table.
TEST_P(BoardReplayTest, OneSeedPlaysOneGameAndLeavesNothingBehind) {
    std::vector<std::pair<int, std::array<int, BrizzGameManager::kColourSlots>>> results;
    std::vector<int> objects;
    for (int run = 0; run < 3; ++run) {
        Begin(7);
        PlayCalmly();
        // Gives short-lived objects time to go before they are counted.
        RunSeconds(2);
        results.emplace_back(gm->score, gm->matchCount);
        objects.push_back(World::ObjectCount());
    }
    // Equal scores and equal counts for each colour show that seed 7 led to the same game twice.
    // The third run serves the object count below.
    EXPECT_EQ(results[0], results[1]);
    // By the second run the pool holds all that this game needs, but for skins that were still resting in it.
    EXPECT_LE(objects[2], objects[1] + 20);
}

INSTANTIATE_TEST_SUITE_P(, BoardReplayTest, testing::Values(kGames[2]));

}  // namespace
}  // namespace marlune
