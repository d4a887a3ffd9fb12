// What a board can be given when it is played outside the game's levels.
#include "baker/LevelSource.h"
#include "board/ClearRecords.h"
#include "board/WinningConditions.h"
#include "board/framework/AudioPlayer.h"
#include "board/framework/EditorVisuals.h"
#include "board/framework/FXToggle.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "pieces/BombPieces.h"
#include "pieces/GoalPieces.h"
#include "support/BoardTest.h"

namespace marlune {
namespace {

// Plays boards under WinningConditions, which hold their own goals, limits and result message.
// PlayFor builds the board with the goals in its description, starts the board and then the game,
// and returns the conditions for the test to watch. WaitForResult runs until the message appears,
// reads it and destroys it, so a second game in the same test cannot find the old one. The last
// tests use other parts by themselves: the piece records, the sound buttons and the editor's
// pictures.
class StandaloneTest : public BoardTest {
protected:
    WinningConditions& PlayFor(const std::string& goals, const std::string& rows) {
        // Doubled braces stand for single ones in the format, so the goals end up inside one JSON
        // object.
        Create("", fmt::format(R"("WinningConditions": {{{}}},)", goals));
        WinningConditions& conditions = gm->Object().Require<WinningConditions>();
        conditions.GameOverMessage =
            Prefab::Parse("Result", R"({"children": [{"name": "GameOverMsg", "TextMesh": {}}]})");
        // Done before OnInit, so that a treasure laid out with the board already has conditions to
        // report to.
        gm->PieceType<TreasurePiece>().wc = conditions;
        gm->OnInit(0, std::make_shared<LevelLayoutInfo>(LevelSource::Parse("test", 0, "board\n" + rows).layout));
        Start();
        conditions.StartGame();
        return conditions;
    }

    std::string WaitForResult() {
        if (!RunUntil([] { return bool(World::Find("GameOverMsg")); }, 90)) {
            // Returned as text, so the caller's comparison fails and shows what happened.
            return "no result";
        }
        SceneObject& message = *World::Find("GameOverMsg");
        const std::string text = message.Require<TextMesh>().text;
        message.DestroyNow();
        return text;
    }
};

TEST_F(StandaloneTest, AGameEndsByItsGoalSpendsItsLeftoversAndShowsTheResult) {
    WinningConditions& shaded =
        PlayFor(R"("isClearShadedGame": true, "isMaxMovesGame": true, "allowedMoves": 10, "scoreToReach": 50)",
                Rows(6, {{{0, 0}, "d2"}}));
    // The d2 needs two hits. The 2 seconds after the first show that one is not enough to end the
    // game.
    At(0, 0).panelHit();
    RunSeconds(2);
    EXPECT_FALSE(shaded.isGameOver);
    At(0, 0).panelHit();
    EXPECT_EQ(WaitForResult(), "~You Won~\nYou earned 1 star!");
    // By the time the result shows, the unused moves have been spent and the specials they left
    // have been fired.
    EXPECT_EQ(shaded.allowedMoves, 0);
    EXPECT_FALSE(shaded.hasRemainingSpecials());

    PlayFor(R"("isTimerGame": true, "TimeGiven": 3)", Rows(6));
    EXPECT_TRUE(WaitForResult().starts_with("~GAME OVER~"));
}

TEST_F(StandaloneTest, ColourGoalIconsAreOfOneSizeWhateverTheBoardsSpacing) {
    WinningConditions& conditions = PlayFor(R"("numToGet": [2, 0, 3])", Rows(6));
    conditions.placeholderPanel = Build(R"({"name": "Goals"})");
    // Set before setUpTypes, so an icon sized by the board's spacing would miss the 2.5 below.
    gm->spacingPercentage = 50;
    conditions.setUpTypes();
    const std::vector<Ref<SceneObject>> icons = conditions.placeholderPanel->Children();
    // The colour with a goal of 0 gets no icon and leaves no gap: the third colour takes the
    // second row, at -6.
    ASSERT_EQ(icons.size(), 2u);
    for (const auto& [icon, row] : {std::pair{icons[0], -3.0f}, {icons[1], -6.0f}}) {
        const Vec3 size = QuorlUtils::findObjectBounds(*icon).size;
        EXPECT_NEAR(std::max(size.x, size.y), 2.5f, 0.001f);
        EXPECT_EQ(icon->LocalPosition(), Vec3(1, row, 0));
    }
}

TEST_F(StandaloneTest, AGoalTextGoesBesideItsIconWhereverItCameFrom) {
    WinningConditions& conditions = PlayFor(R"("numToGet": [0, 0, 3])", Rows(6));
    conditions.placeholderPanel = Build(R"({"name": "Goals"})");
    // The text is built outside the placeholder, and setUpTypes has to move it there.
    conditions.desc[2] = Build(R"({"name": "Text", "TextMesh": {}})").Require<TextMesh>();
    conditions.setUpTypes();
    const SceneObject& text = conditions.desc[2]->Object();
    EXPECT_EQ(text.Parent(), conditions.placeholderPanel);
    // Colour 2 is the only goal, so it has the first row, -3. Its icon stands at x 1 and the text
    // at x 5.
    EXPECT_EQ(text.LocalPosition(), Vec3(5, -3, 0));
}

// A piece that its panel keeps is fired again until the panel is worn away.
TEST_F(StandaloneTest, TheLeftoverSpecialsAreFiredAlsoUnderIce) {
    for (const char* special : {"X+i3", "H+i3", "V+i3", "F+i3", "H!+i3", "S+i3", "X+l3", "H+l3"}) {
        SCOPED_TRACE(special);
        WinningConditions& conditions = PlayFor(
            R"("isMaxMovesGame": true, "allowedMoves": 0, "specialTheLeftovers": false)", Rows(6, {{{2, 2}, special}}));
        // With no moves allowed the game goes straight to its leftovers. A special that was never
        // freed would keep them from running out, and the wait would end after 90 seconds without
        // a result.
        EXPECT_NE(WaitForResult(), "no result");
        EXPECT_FALSE(conditions.hasRemainingSpecials());
    }
}

TEST_F(StandaloneTest, ATreasureIsListedOnceAndCollectedAtItsGoal) {
    WinningConditions& conditions = PlayFor(R"("isTreasureGame": true, "numOfTreasures": 1, "treasureGoal": [[0, 0]])",
                                            Rows(6, {{{0, 1}, "CHEST"}}));
    // Goes over the pieces again after the start, which must not list the treasure twice.
    gm->refreshPosition();
    EXPECT_EQ(conditions.treasureList.size(), 1u);
    // The chest at 0 1 falls into the emptied goal beneath it.
    At(0, 0).destroyBox();
    EXPECT_TRUE(RunUntil([&] { return conditions.isGameOver; }, 5));
    EXPECT_EQ(conditions.treasuresCollected, 1);
}

TEST_F(StandaloneTest, AHermitCrabClimbsPastBlockersAndLeavesAtTheTop) {
    WinningConditions& conditions = PlayFor("", ".\nr\nCRAB");
    const auto crab = At(0, 0).piece();
    conditions.AddHermibCrab(crab);
    // The single column has the crab at the bottom and a blocker above it, so this step must carry
    // it over the blocker to 0 2.
    conditions.HermibCrabMove();
    RunSeconds(0.3);
    EXPECT_EQ(At(0, 2).piece(), crab);
    conditions.HermibCrabMove();
    // The test still holds the crab after it has left the board; its missing definition shows that
    // it is gone.
    EXPECT_FALSE(crab->pd);
}

TEST_F(StandaloneTest, ACellIsRecordedOnceForEachPiece) {
    Play("1 2 3");
    BrizzDataInfo info;
    const auto group = info.addPiece(
        0, 0, {.linkedCubesX = {&At(1, 0), &At(2, 0)}, .linkedCubesY = {&At(2, 0)}, .linkedCubesXY = {&At(1, 0)}});
    // 1 0 and 2 0 are both named twice, in different directions. The list has 4 entries, the
    // fourth of them empty, and not one for each mention.
    ASSERT_EQ(group->brizzPiecesList.size(), 4u);
    EXPECT_TRUE(group->brizzPiecesList[3].isEmpty);
    EXPECT_EQ(group->brizzPiecesList[1].ToString(),
              "<piece> x=1,y=0,slotNum1,pos=(0.0, -5.0, 0.0),locPos=(0.0, 0.0, 0.0).");
    EXPECT_TRUE(info.PieceDataIsNotEmpty());

    At(0, 0).ExchangePieces(At(1, 0));
    // Counts the two cells that traded pieces and leaves out 2 0.
    EXPECT_EQ(BrizzDataInfo::ChangeBrizzPieces(gm->board.All()).size(), 2u);
}

TEST_F(StandaloneTest, TheSoundButtonsPauseAndResumeTheMusic) {
    SceneObject& root = Build(R"({"children": [
        {"name": "GameManagerPanel", "AudioSource": {},
         "AudioPlayer": {"player": ".", "bgm": ["Audio/Bgm/ShopScene/ShopBgm/1"]}},
        {"name": "Sound Buttons", "FXToggle": {}, "children": [
            {"name": "FX Button on"}, {"name": "FX Button off"},
            {"name": "Music Button on", "FXTracker": {"IamA": "MUSIC_ON"}},
            {"name": "Music Button off", "FXTracker": {"IamA": "MUSIC_OFF"}}]}]})");
    const AudioSource& music = root.Require<AudioSource>("GameManagerPanel");
    RunFrames(2);
    EXPECT_TRUE(music.IsPlaying());
    // The button named on is the one shown while music plays, so tapping it stops the music.
    World::Find("Music Button on")->Require<FXTracker>().OnPointerTap();
    // The pause is checked after a while, but the other button must bring the music back at once.
    RunSeconds(3);
    EXPECT_FALSE(music.IsPlaying());
    World::Find("Music Button off")->Require<FXTracker>().OnPointerTap();
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(StandaloneTest, TheEditorsPicturesFollowTheTypes) {
    SceneObject& editor = Build(
        R"({"EditorVisuals": {"subPanelTextures": [{"name": "WallSubPanel's", "texture": "Art/Board/Edges/Wall1"}]}})");
    const std::vector<TextureArray>& edges = editor.Require<EditorVisuals>().subPanelTextures;
    // One picture is given and seven entries result, in a fixed order: the blank edge comes first,
    // and the wall keeps its texture at index 1.
    ASSERT_EQ(edges.size(), 7u);
    EXPECT_EQ(edges[0].name, "BlankSubPanel's");
    EXPECT_TRUE(edges[1].texture);
}

}  // namespace
}  // namespace marlune
