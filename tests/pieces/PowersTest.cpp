// The shapes that make special pieces, their powers and their combinations, on an open 9 by 9 board.
#include <functional>

#include "engine/base/TypeName.h"
#include "engine/scene/World.h"
#include "pieces/BombPieces.h"
#include "pieces/FivePieces.h"
#include "pieces/GoalPieces.h"
#include "pieces/LinePieces.h"
#include "pieces/NormalPiece.h"
#include "pieces/effects/AnimControl.h"
#include "support/BoardTest.h"

namespace marlune {
namespace {

using Cells = std::vector<std::pair<CellPos, std::string>>;

constexpr CellPos kCentre{4, 4};
constexpr CellPos kAbove{4, 5};
constexpr CellPos kBeside{3, 4};
// A chain of waits ends on whole frames.
constexpr double kSlack = 0.04;

struct PowerCase {
    const char* dragged;
    // Null for a double tap.
    const char* target;
    std::size_t cells;
    // When the last of them goes.
    double seconds;
};

const PowerCase kPowerCases[] = {
    {"H", nullptr, 9, 0.3},    {"V", nullptr, 9, 0.3},    {"X", nullptr, 13, 0.1}, {"X!", nullptr, 21, 0.1},
    {"H!", nullptr, 25, 0.72}, {"V!", nullptr, 25, 0.72}, {"S", nullptr, 81, 0.4}, {"H", "V", 17, 0.5},
    {"V", "V", 17, 0.5},       {"X", "X", 25, 0.3},       {"X", "H", 45, 0.5},     {"V", "X", 45, 0.5},
    {"X!", "X", 37, 0.5},      {"X", "X!", 37, 0.5},      {"X!", "X!", 41, 0.3},   {"X!", "H", 65, 0.5},
    {"H!", "V", 33, 0.92},     {"H", "V!", 33, 0.92},     {"H!", "V!", 45, 0.92},  {"X", "H!", 65, 0.82},
    {"X!", "V!", 77, 0.82},    {"F", "F", 81, 0.6},       {"S", "F", 81, 1.25},
};

class PowersTest : public BoardTest {
protected:
    // Nothing falls, so each cell is destroyed once at most, and when the power reaches it.
    void PlayStill(const Cells& cells) {
        Play(Rows(9, cells), R"("noMoreMoveResetTime": 1000, "gravityDelayTime": 1000)");
    }

    void Fire(CellPos cell) {
        StartWatch();
        gm->OnPieceDoubleClick(cell.x, cell.y);
    }

    double SecondsAt(CellPos cell) const {
        const auto found = std::ranges::find(destroyed, cell, &Destruction::cell);
        return found == destroyed.end() ? -1 : found->seconds;
    }

    template <class... Types>
    std::vector<Destruction> Destroyed() const {
        std::vector<Destruction> some = destroyed;
        std::erase_if(some, [](const Destruction& each) { return !IsExactly<Types...>(each.type); });
        return some;
    }
};

TEST_F(PowersTest, EachShapeMakesItsPieceOnTheSwappedCell) {
    // The blue piece comes from beside or above the centre, to complete these.
    const std::tuple<const char*, CellPos, std::vector<CellPos>> cases[] = {
        {"HorizontalPiece", kBeside, {{4, 3}, {4, 5}, {4, 6}}},
        {"VerticalPiece", kAbove, {{3, 4}, {5, 4}, {6, 4}}},
        {"BombPiece", kAbove, {{5, 4}, {6, 4}, {4, 3}, {4, 2}}},
        {"SpecialFive", kAbove, {{2, 4}, {3, 4}, {5, 4}, {6, 4}}},
        {"SpecialSix", kAbove, {{2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 4}}},
    };
    for (const auto& [kind, from, others] : cases) {
        SCOPED_TRACE(kind);
        PlayStill({});
        for (const CellPos cell : others) {
            gm->iBoard(cell).piece()->specialMe(0);
        }
        gm->iBoard(from).piece()->specialMe(0);
        Swipe(from, kCentre);
        RunSeconds(1.5);
        ASSERT_TRUE(gm->iBoard(kCentre).isFilled());
        EXPECT_EQ(TypeName(typeid(*gm->iBoard(kCentre).pd())), kind);
        EXPECT_EQ(destroyed.size(), others.size() + 1);
    }
}

TEST_F(PowersTest, EachPowerAndCombinationTakesItsArea) {
    for (const PowerCase& each : kPowerCases) {
        SCOPED_TRACE(testing::Message() << each.dragged << " onto " << (each.target ? each.target : "nothing"));
        if (each.target == nullptr) {
            PlayStill({{kCentre, each.dragged}});
            Fire(kCentre);
        } else {
            PlayStill({{kAbove, each.dragged}, {kCentre, each.target}});
            Swipe(kAbove, kCentre);
        }
        RunSeconds(2.5);
        EXPECT_EQ(rules->movesUsed, 1);
        ASSERT_EQ(destroyed.size(), each.cells);
        EXPECT_NEAR(destroyed.front().seconds, each.target ? 0.25 : 0, 0.07);
        EXPECT_NEAR(destroyed.back().seconds, each.seconds, kSlack);
        EXPECT_TRUE(World::FindComponents<AnimControl>().empty()) << "an effect stayed on";
    }
}

TEST_F(PowersTest, LinesGoOutwardATenthOfASecondACellAndStrengthenedOnesCrossTheirEnds) {
    const auto distance = [](CellPos from, CellPos to) { return std::abs(from.x - to.x) + std::abs(from.y - to.y); };
    // When each cell goes, from its place.
    const std::pair<const char*, std::function<double(CellPos)>> cases[] = {
        {"H", [&](CellPos cell) { return 0.1 * std::max(distance(cell, kCentre) - 1, 0); }},
        {"V", [&](CellPos cell) { return 0.1 * std::max(distance(cell, kCentre) - 1, 0); }},
        {"H!",
         [&](CellPos cell) {
             if (cell.y == kCentre.y) {
                 return 0.1 * std::max(distance(cell, kCentre) - 1, 0);
             }
             return 0.4 + 0.1 * (std::abs(cell.y - kCentre.y) - 1);
         }},
    };
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(kind);
        PlayStill({{kCentre, kind}});
        Fire(kCentre);
        RunSeconds(1.5);
        EXPECT_EQ(destroyed.size(), kind == std::string_view("H!") ? 25u : 9u);
        for (const Destruction& each : destroyed) {
            EXPECT_NEAR(each.seconds, expected(each.cell), kSlack) << each.cell;
        }
    }
}

// Now the pieces fall again, and every combination of a five with another kind is played too.
TEST_F(PowersTest, AfterEachPowerTheBoardRefillsSettlesAndShowsNoEffect) {
    std::vector<std::pair<const char*, const char*>> cases;
    for (const PowerCase& each : kPowerCases) {
        cases.emplace_back(each.dragged, each.target);
    }
    for (const char* partner : {"1", "H", "X", "H!", "X!"}) {
        cases.emplace_back("F", partner);
        cases.emplace_back("F!", partner);
    }
    cases.emplace_back("F!", "F!");
    for (const auto& [dragged, target] : cases) {
        SCOPED_TRACE(testing::Message() << dragged << " onto " << (target ? target : "nothing"));
        Play(Rows(9, target ? Cells{{kAbove, dragged}, {kCentre, target}} : Cells{{kCentre, dragged}}));
        if (target == nullptr) {
            Fire(kCentre);
        } else {
            Swipe(kAbove, kCentre);
        }
        RunSeconds(0.5);
        EXPECT_EQ(rules->movesUsed, 1);
        ASSERT_TRUE(RunUntilQuiet());
        EXPECT_TRUE(std::ranges::all_of(gm->board, &Board::isFilled));
        RunSeconds(1.5);
        EXPECT_TRUE(World::FindComponents<AnimControl>().empty()) << "an effect stayed on";
    }
}

TEST_F(PowersTest, ALinePassesHolesStopsAtRockAndSetsOffABomb) {
    PlayStill({{kCentre, "H"}, {{6, 4}, "r2"}, {{3, 4}, "#"}, {{0, 4}, "X"}});
    Fire(kCentre);
    RunSeconds(0.4);
    EXPECT_NEAR(SecondsAt({2, 4}), 0, kSlack);
    EXPECT_NEAR(SecondsAt({1, 4}), 0.1, kSlack);
    EXPECT_NEAR(SecondsAt({0, 6}), 0.3, kSlack);
    EXPECT_EQ(At(6, 4).panel.durability(), 1);
    EXPECT_TRUE(At(7, 4).isFilled());
    EXPECT_NEAR(World::Find("H_Right")->Position().x, At(6, 4).position.x, gm->size / 3);
    EXPECT_LT(World::Find("H_Left")->Position().x, At(0, 4).position.x);
}

TEST_F(PowersTest, AFiveSwappedWithAColourLightsAndClearsAllOfIt) {
    PlayStill({{kAbove, "F"}, {kCentre, "1"}, {{0, 0}, "1"}, {{8, 2}, "1"}, {{2, 7}, "1"}});
    Swipe(kAbove, kCentre);
    RunSeconds(2);
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(CountActive("ChangeSpecialPiece"), 3);
    RunSeconds(1);
    EXPECT_EQ(destroyed.size(), 5u);
    EXPECT_NEAR(SecondsAt(kAbove), 2.2, 0.02);
    EXPECT_NEAR(SecondsAt(kCentre), 2.2, 0.02);
    EXPECT_NEAR(SecondsAt({0, 0}), 2.25, 0.02);
    EXPECT_NEAR(SecondsAt({8, 2}), 2.25, 0.02);
}

TEST_F(PowersTest, AStrengthenedFiveTakesTwoColoursOrTheOnlyOne) {
    for (const int colours : {6, 1}) {
        PlayStill({{kAbove, "F!"}, {kCentre, "1"}, {{0, 0}, "1"}});
        gm->NumOfActiveType = colours;
        Swipe(kAbove, kCentre);
        RunSeconds(3);
        std::set<int> taken;
        for (const Destruction& each : Destroyed<NormalPiece>()) {
            taken.insert(each.colour);
        }
        EXPECT_EQ(std::ssize(taken), std::min(colours, 2));
    }
}

TEST_F(PowersTest, AFiveTurnsAColourIntoItsPartnersKindButSparesIce) {
    PlayStill({{kAbove, "H"}, {kCentre, "F"}, {{0, 0}, "1"}, {{8, 8}, "1"}, {{2, 7}, "1+i3"}});
    gm->NumOfActiveType = 1;
    Swipe(kAbove, kCentre);
    RunSeconds(1.5);
    EXPECT_TRUE(IsLinePiece(At(0, 0).pd()) && IsLinePiece(At(8, 8).pd()));
    EXPECT_TRUE(IsExactly<NormalPiece>(At(2, 7).pd()));
    RunSeconds(1);
    const std::vector<Destruction> lines = Destroyed<HorizontalPiece, VerticalPiece>();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[1].seconds, 1.7, 0.02);
    EXPECT_NEAR(lines[2].seconds, 1.75, 0.02);
}

TEST_F(PowersTest, EachFiveConvertsIntoItsPartnersKindWhereTheCellAllowsIt) {
    using Kind = bool (*)(const PieceDefinition*);
    const auto isBomb = [](const PieceDefinition* type) { return IsExactly<BombPiece>(type); };
    const auto isStrongBomb = [](const PieceDefinition* type) { return IsExactly<IntensifyBombPiece>(type); };
    struct Case {
        const char* five;
        const char* partner;
        Kind kind;
        // A plain five with a plain partner spares only ice; otherwise every panel that forbids a change is spared.
        bool convertsUnderBubble;
    };
    const Case cases[] = {
        {"F", "H", IsLinePiece, true},
        {"F", "X", isBomb, true},
        {"F", "H!", IsIntensifyLinePiece, false},
        {"F", "X!", isStrongBomb, false},
        {"F!", "H", IsLinePiece, false},
        {"F!", "X", isBomb, false},
        {"F!", "V!", IsIntensifyLinePiece, false},
        {"F!", "X!", isStrongBomb, false},
    };
    constexpr CellPos kOpen{0, 0};
    constexpr CellPos kUnderIce{2, 7};
    constexpr CellPos kUnderBubble{6, 1};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.partner << " onto " << each.five);
        PlayStill(
            {{kAbove, each.partner}, {kCentre, each.five}, {kOpen, "1"}, {kUnderIce, "1+i3"}, {kUnderBubble, "1+b1"}});
        gm->NumOfActiveType = 1;
        Swipe(kAbove, kCentre);
        RunSeconds(1.3);
        EXPECT_TRUE(each.kind(At(0, 0).pd()));
        EXPECT_TRUE(IsExactly<NormalPiece>(At(2, 7).pd()));
        EXPECT_EQ(each.kind(At(6, 1).pd()), each.convertsUnderBubble);
        EXPECT_EQ(IsExactly<NormalPiece>(At(6, 1).pd()), !each.convertsUnderBubble);
        EXPECT_EQ(rules->movesUsed, 1);
    }
}

TEST_F(PowersTest, WavesReachTheFarCornerInTimeAndStrengthenedOnesRepeat) {
    PlayStill({{{1, 0}, "S"}});
    Swipe({1, 0}, {0, 0});
    RunSeconds(1.2);
    EXPECT_NEAR(SecondsAt({8, 8}), 1.0, 0.02);

    // Each wave takes a point from the rock beside it.
    for (const auto& [partner, waves] : {std::pair{"F", 2}, {"F!", 3}}) {
        PlayStill({{kAbove, partner}, {kCentre, "F!"}, {kBeside, "r9"}});
        Swipe(kAbove, kCentre);
        RunSeconds(1.6);
        EXPECT_EQ(At(3, 4).panel.durability(), 8);
        RunSeconds(4);
        EXPECT_EQ(At(3, 4).panel.durability(), 9 - waves);
    }
}

TEST_F(PowersTest, AFiveWhosePartnerIsDestroyedOnTheWayStillLetsTheBoardSettle) {
    Play(Rows(9, {{kAbove, "F"}}));
    Swipe(kAbove, kCentre);
    RunSeconds(0.15);
    gm->iBoard(kAbove).destroyBox();
    EXPECT_TRUE(RunUntilQuiet());
    EXPECT_TRUE(std::ranges::all_of(gm->board, &Board::isFilled));
}

TEST_F(PowersTest, ADoomedPieceThatItsIceSavesCanBeTouchedAgain) {
    PlayStill({{kCentre, "i1"}});
    gm->destroyInTimeMarked(kCentre, 0.1f, 0);
    EXPECT_FALSE(gm->iBoard(kCentre).piece()->IsTouchable());
    RunSeconds(0.2);
    EXPECT_TRUE(BrizzGameManager::CanSwitch(gm->iBoard(kCentre), gm->iBoard(kAbove)));
}

TEST_F(PowersTest, DuckweedGoesWithAMatchBesideIt) {
    Play("D . 1 .\n1 1 . .");
    StopCascades();
    Swipe({2, 1}, {2, 0});
    RunSeconds(0.5);
    EXPECT_EQ(Destroyed<LemnaMinorPiece>().size(), 1u);
    EXPECT_EQ(CountActive("duckweed_boom"), 1);
    EXPECT_EQ(gm->matchCount[0], 3);
}

TEST_F(PowersTest, FodderOutlastsPowersLeavesByItsExitAndComesAgain) {
    Play("* .\nO H\n_exit .");
    gm->refreshPosition();
    EXPECT_EQ(rules->fodderOnBoard.size(), 1u);
    Fire({1, 1});
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(rules->fodderCollected, 0);

    At(0, 0).destroyBox();
    ASSERT_TRUE(RunUntil([&] { return IsExactly<FodderPiece>(At(0, 0).pd()) && !At(0, 0).isFalling; }));
    RunSeconds(0.2);
    EXPECT_EQ(Destroyed<FodderPiece>().size(), 1u);
    EXPECT_TRUE(RunUntil([&] { return rules->fodderOnBoard.size() == 1; }, 2));
}

TEST_F(PowersTest, WeightsShareOutTheColoursAndTheTopDrawGoesToTheFirst) {
    Load("colours 3\nboard\n.");
    NormalPiece& normal = gm->PieceType<NormalPiece>();
    normal.weights = {0, 3, 1, 50};
    Start();
    std::array<int, 6> drawn{};
    for (int draw = 0; draw < 4000; ++draw) {
        ++drawn.at(normal.skinToUseDuringSpawn(0, 0));
    }
    EXPECT_NEAR(drawn[0], 1000, 120);
    EXPECT_NEAR(drawn[1], 2000, 120);
    EXPECT_NEAR(drawn[2], 1000, 120);
    EXPECT_EQ(drawn[3], 0);
}

}  // namespace
}  // namespace marlune
