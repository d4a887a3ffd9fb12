// Level sources, the layouts they become, and the boards that are built from those.
#include "baker/LevelSource.h"
#include "board/BoardLayout.h"
#include "board/BorderManager.h"
#include "board/types/PanelTypes.h"
#include "board/types/SubPanelDefinition.h"
#include "board/types/SubPanelTypes.h"
#include "engine/base/TypeName.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/Resources.h"
#include "support/BoardTest.h"

namespace marlune {
namespace {

using LayoutTest = BoardTest;

// Follows a level from its text to a built board: LevelSource::Parse turns text into conditions
// and a layout, and gm->OnInit builds cells from a layout or refuses it. The tests then read gm's
// type lists, cells, edges and frame directly. Refusals are seen through the false result and
// through errors.Take, while Parse reports a fault by throwing. ExpectSameOrder asserts equal
// sizes before its loop, so the index stays within both lists.
template <class Definition>
void ExpectSameOrder(const std::vector<Ref<Definition>>& types, std::span<const LevelSource::Code> codes) {
    ASSERT_EQ(types.size(), codes.size());
    for (std::size_t index = 0; index < types.size(); ++index) {
        EXPECT_EQ(TypeName(typeid(*types[index])), codes[index].typeName);
    }
}

// A layout stores a piece or panel as a number, not a name, so a code that stood at another index
// than its type on the board would build the wrong thing.
TEST_F(LayoutTest, SourcesNumberTheTypesAsTheBoardDoes) {
    Create();
    ExpectSameOrder(gm->pieceTypes, LevelSource::PieceCodes());
    ExpectSameOrder(gm->panelTypes, LevelSource::PanelCodes());
    ExpectSameOrder(gm->subPanelTypes, LevelSource::EdgeCodes());
}

TEST_F(LayoutTest, EveryBakedLevelStartsAtRest) {
    for (const std::string& key : Resources::List("Levels", ".level")) {
        SCOPED_TRACE(key);
        // A new board for each level keeps what the level before left out of the next one.
        Create();
        // The part after the last slash is read as the level number, so "Levels/12" gives 12. A
        // name that doesn't begin with a number makes stoi throw, which fails the test.
        ASSERT_TRUE(gm->OnInit(std::stoi(key.substr(key.rfind('/') + 1))));
        Start();
        EXPECT_EQ(gm->score, 0);
    }
}

TEST(LevelSourceTest, ReadsTheConditions) {
    const LevelConditionInfo rules = LevelSource::Parse("a", 7, R"(
        area 2  // the deep
        seconds 90
        boss
        collect ice 4
        collect fodder 2
        fish 12 3
        diamonds 5
        stars 1 2 3
        board
        . *
        _exit .)")
                                         .conditions;
    // The 7 comes from Parse's argument and the rest from the text. The third star is the last
    // number of "stars 1 2 3", and the remark after "area 2" is skipped.
    EXPECT_EQ(std::tie(rules.LevelID, rules.SeaAreaID, rules.TimeGiven, rules.ThirdStarScore), std::tuple(7, 2, 90, 3));
    EXPECT_EQ(rules.ConditionType, AllEnum::GameConditionType::GCT_TimeGame);
    EXPECT_EQ(rules.TargetType, AllEnum::GameTargetType::GTT_CollectObject);
    // The amounts keep the order of the collect lines.
    EXPECT_EQ(rules.CollectNumList, (std::vector{4, 2}));
    EXPECT_TRUE(rules.IsBoosLevel && rules.IsAppointFish && rules.IsSpecialReward);
    // Rows are written from the top down while y counts up from the bottom. The * is second in the
    // upper of two rows, hence 1 1, and _exit opens the lower one, hence 0 0.
    EXPECT_EQ(rules.CollectSpawnPosList.at(0), Vector2IntSerializer(1, 1));
    EXPECT_EQ(rules.CollectSuccessPosList.at(0), Vector2IntSerializer(0, 0));
}

TEST(LevelSourceTest, AFaultNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"moves many\nboard\n.", "a:1: many is not a count"},
        {"\nspeed 3\nboard\n.", "a:2: cannot read the setting speed"},
        {"board\n. .\n.", "a:3: this row is not as long"},
        {"board\nq2", "a:2: there is no such thing as q2"},
        {"board\n]rail [wall", "a:2: wall is on an edge"},
        {"board\nr9+i5", "a:2: i5 is stronger than its break effects go, 4"},
        {"colours 4\ncollect orange 3\nboard\n.", "a: a colour to collect is not in play"},
        {"collect fodder 3\nboard\n*", "a: fodder needs an exit"},
        {"moves 3", "a: the level has no board"},
    };
    for (const auto& [source, message] : cases) {
        try {
            LevelSource::Parse("a", 1, source);
            // Reached when Parse accepts the text.
            ADD_FAILURE() << source;
        } catch (const std::runtime_error& error) {
            // A prefix is enough, so the rest of a message may be reworded without touching this
            // table.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

TEST_F(LayoutTest, StacksColourGroupsAndWeightsAreLaidOut) {
    Load("colours 3\nweights 0 100000 0\nboard\n1 4 2 ?\ns2+w1 r+X . .");
    // With 3 colours in play, 4 falls into the same group as 1, while 2 stays apart.
    EXPECT_EQ(ColourAt(0, 1), ColourAt(1, 1));
    EXPECT_NE(ColourAt(0, 1), ColourAt(2, 1));
    // The ? is drawn by weight. Only the middle weight is above 0, so the colour must be 1,
    // counted from 0.
    EXPECT_EQ(ColourAt(3, 1), 1);
    // One more than the two layers written, as a base layer lies beneath them. The last one
    // written, w1, is on top and is what pnd() gives.
    ASSERT_EQ(At(0, 0).panel.pi.size(), 3u);
    EXPECT_TRUE(IsExactly<WeedsHeapPanel>(At(0, 0).pnd()));
    EXPECT_FALSE(At(1, 0).isFilled());

    // Equal numbers must get equal colours, so no choice of colours can break up this row of
    // three.
    Load("board\n1 1 1");
    EXPECT_EQ(errors.Take("failed to eliminate pre-start match..."), 1);
}

TEST_F(LayoutTest, AnUnsoundRecordBuildsNothing) {
    // Each entry spoils one thing in a default record. A height of 2000000000 overflows a 32-bit
    // int as soon as it is multiplied by 2 or more. Panel types run from 0 to 15, so 16 is the
    // first number past the end. The pop_back entries leave a list one short.
    const std::function<void(LevelLayoutInfo&)> faults[] = {
        [](auto& layout) { layout.BoardWidth = 0; },
        [](auto& layout) { layout.BoardHeight = 2000000000; },
        [](auto& layout) { layout.NumOfActiveType = 7; },
        [](auto& layout) { layout.PanelArray[5] = 16; },
        [](auto& layout) { layout.multiPanelArray[5].panelArray = {4}; },
        [](auto& layout) { layout.PieceArray[5] = -1; },
        [](auto& layout) { layout.ColorWeight.pop_back(); },
        [](auto& layout) { layout.spLRStrength.pop_back(); },
    };
    Create();
    for (const auto& spoil : faults) {
        LevelLayoutInfo layout;
        spoil(layout);
        EXPECT_FALSE(gm->OnInit(0, std::make_shared<LevelLayoutInfo>(layout)));
        // The count is 1 in each round, so Take has to remove the messages it counts.
        EXPECT_EQ(errors.Take("cannot be used"), 1);
    }
    EXPECT_TRUE(gm->board.All().empty());
    // The unspoiled record is accepted, so the refusals above came from the one change made, and
    // they left gm fit to build.
    EXPECT_TRUE(gm->OnInit(0, std::make_shared<LevelLayoutInfo>()));

    // Now the record is sound and the board's own setting is at fault.
    Create(R"("boardType": 2)");
    EXPECT_FALSE(gm->OnInit(0, std::make_shared<LevelLayoutInfo>()));
    EXPECT_EQ(errors.Take("the board is of no known type"), 1);
    EXPECT_TRUE(gm->board.All().empty());
}

// The edges on the grid line beyond the last column belong to no cell. A type with a skin still shows one there, which
// a horizontal edge only turns, having no cell to be placed beside.
TEST_F(LayoutTest, AnEdgeThatNoCellOwnsStillGetsItsSkin) {
    Load("board\n" + Rows(3));
    const Ref<WallSubPanel> wall = gm->subPanelManager->GetComponent<WallSubPanel>();
    SubBoardPanel& edge = gm->subPanelV(gm->boardWidth, 0);
    ASSERT_EQ(edge.masters, (std::array<Board*, 2>{}));
    // Set before setType, which makes the skin and has to know which way to turn it.
    edge.spt = SubPanelType::Horizontal;
    edge.setType(wall.Get(), 1);
    ASSERT_TRUE(edge.subPanel);
    EXPECT_EQ(edge.subPanel->Parent(), &gm->Object());
    EXPECT_EQ(edge.subPanel->LocalPosition(), wall->skin.at(0)->LocalPosition());
    EXPECT_NEAR(edge.subPanel->LocalEulerAngles().z, 90, 0.01);
}

TEST_F(LayoutTest, NeighboursShareTheirEdgeAndLieOneStepApart) {
    for (const char* shape : {R"("boardType": "Square")", R"("boardType": "Hexagon")"}) {
        Load("board\n" + Rows(5), shape);
        for (const Board* cell : gm->board) {
            // The search counts the cell itself, hence the 1 added to its neighbours.
            EXPECT_EQ(gm->GetBoardsByDistance(*cell, 1).size(), cell->allNeighbourBoards.size() + 1);
            for (const Board* neighbour : cell->allNeighbourBoards) {
                // Both sides must reach the same edge object, or damage done from one side would
                // be missing on the other.
                EXPECT_EQ(cell->getSubPanelBetween(neighbour), neighbour->getSubPanelBetween(cell));
                EXPECT_NEAR(glm::distance(cell->position, neighbour->position), gm->size, 0.01f);
            }
        }
        // From 2 2 no cell within two steps is cut off by the rim: 1 + 6 + 12 = 19 on hexagons and
        // 1 + 4 + 8 = 13 on squares.
        EXPECT_EQ(gm->GetBoardsByDistance(At(2, 2), 2).size(), gm->IsHexagon() ? 19u : 13u);
    }
}

TEST_F(LayoutTest, TheFrameFollowsTheOutline) {
    Load("board\n" + Rows(5, {{{2, 2}, "#"}}));
    gm->Object().SetActive(true);
    // The parent's name is needed as well, because a name such as LeftTop occurs under Interior,
    // Line and OutLine alike.
    const auto shownAt = [&](int x, int y) {
        std::set<std::string> names;
        const GameBorder& border = *gm->Object().Require<BorderManager>("BorderManager").m_GamBorderArr[x][y];
        for (const Ref<SpriteRenderer>& sprite : border.Object().GetComponentsInChildren<SpriteRenderer>()) {
            names.insert(sprite->Object().Parent()->Name() + "/" + sprite->Object().Name());
        }
        return names;
    };
    // The bottom left cell has its corner at LeftBottom and interior pieces at the other three.
    EXPECT_EQ(shownAt(0, 0),
              (std::set<std::string>{"Corner/LeftBottom", "Interior/LeftTop", "Interior/RightTop",
                                     "Interior/RightBottom", "Line/LeftTop", "OutLine/LeftTop", "Line/BottomRight",
                                     "OutLine/BottomRight_W", "kuang/LeftBottom_W"}));
    // The hole lies inside the outline and still gets a frame of its own.
    EXPECT_EQ(shownAt(2, 2).size(), 12u);
    EXPECT_TRUE(shownAt(2, 2).contains("kuang/RightTop_N"));
}

TEST_F(LayoutTest, EditingWrapsRoundAndRandomPanelsKeepToTheirLimits) {
    Create();
    const auto record = std::make_shared<LevelLayoutInfo>();
    // One entry for each panel type, or some types would have no limit to look up.
    record->randomPanelLimit.assign(gm->panelTypes.size(), {.randomLimit = 1});
    BoardLayout layout(*gm);
    layout.ReadBoardLayoutParms(record);
    // A step back from 0 wraps to the last type, 15.
    layout.togglePanel(0, -1);
    EXPECT_EQ(record->PanelArray[0], 15) << "the edit reaches the record";
    layout.togglePanel(0, -1);
    // Changing the type also resets the strength to the default of the type reached, here the
    // stone.
    EXPECT_EQ(record->PStrength[0], gm->PanelType<StonePanel>().defaultStrength);

    layout.randomize();
    EXPECT_LT(std::ranges::count(record->PanelArray, 0), 64);
    // Type 0 is left out because it fills the rest: with at most one cell for each of the 15
    // others, at least 49 of the 64 stay 0.
    for (int type = 1; type < 16; ++type) {
        EXPECT_LE(std::ranges::count(record->PanelArray, type), 1);
    }
    layout.resetMe();
    EXPECT_EQ(std::ranges::count(record->PanelArray, 0), 64);
}

}  // namespace
}  // namespace marlune
