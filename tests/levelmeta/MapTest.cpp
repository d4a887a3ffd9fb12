/*
 * Plays the level map by touch and checks which levels it shows, where the camera comes to rest,
 * and how the player passes between the two sea areas. A test enters the map with an account
 * described in a string, waits out the camera's arrival, then drags or taps and compares the
 * camera's z with the map's own limits. The fixture's helpers look up the manager and the camera
 * anew on each call, so they stay usable after a scene change.
 */
#include <limits>
#include <tuple>

#include "core/blackboard/PlayerprefsMg.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "levelmeta/map/SceneLevelManager.h"
#include "levelmeta/map/SeaAreas.h"
#include "support/SeaMapTest.h"

namespace marlune {
namespace {

class LevelMap : public SeaMapTest {
protected:
    static SceneLevelManager& Map() { return *SceneLevelManager::Existing(); }
    static SceneObject& Item(int place) { return Map().Object().Child(std::to_string(place)); }
    static SceneObject& CameraObject() { return Camera::Main()->Object(); }
    static float Depth() { return CameraObject().Position().z; }
    static int MapId() { return PlayerprefsMg::Require(PlayerprefsStr::INTO_MAIN_SCENE_INFO).MapId; }

    // Waits out the arrival first, which would pull the camera back.
    void StandAt(float depth) {
        player.Wait(1.1);
        CameraObject().SetPosition({0, CameraObject().Position().y, depth});
        player.RunFrames();
    }
    // Projected through the camera as it stands now, so it must be asked for again after each move
    // of the camera.
    static Vec2 GatePoint() { return Camera::Main()->WorldToScreen(World::Find("Gate")->ToWorld(kUp * 1.5f)); }
    // A drag from y 1300 to y 500 raises the camera's z, and the reverse drag lowers it.
    void PushOn() { player.Drag({540, 1300}, {540, 500}); }
    void PullBack() { player.Drag({540, 500}, {540, 1300}); }
    // From the second area back to the first, and on again by its gate.
    void GoBackAndThroughTheGate();
};

TEST(SeaAreas, LevelsFromAnywhereStayInRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(std::tuple(SeaAreaOfLevel(1), SeaAreaOfLevel(30), SeaAreaOfLevel(31), MapPlaceOfLevel(31)),
              std::tuple(1, 1, 2, 1));
    // Taking one off the level before dividing would overflow at the lowest int, so the expected
    // values divide that int itself.
    EXPECT_EQ(SeaAreaOfLevel(kMin), kMin / kLevelsPerSeaArea + 1);
    EXPECT_EQ(MapPlaceOfLevel(kMin), kMin % kLevelsPerSeaArea + 1);
    // The true last level of such an area lies outside int, so the result is held at the nearer
    // limit.
    EXPECT_EQ(std::pair(LastLevelOfSeaArea(kMax), LastLevelOfSeaArea(kMin)), std::pair(kMax, kMin));
}

TEST_F(LevelMap, ShowsWonReachedAndLockedLevelsAndKeepsTheGateShut) {
    EnterMap("midgame level=33");
    player.Wait(1.1);
    for (int place = 1; place <= 30; ++place) {
        SCOPED_TRACE(place);
        const SceneObject& item = Item(place);
        // Level 33 is place 3 of the second area, whose places 1 to 30 carry levels 31 to 60.
        // Places 1 and 2 are won, place 3 is reached and has the pin, and the rest are locked.
        EXPECT_EQ(item.Require<Text>("Image/Text").GetText(), std::to_string(30 + place));
        EXPECT_EQ(item.Child("Image/One/Yes").IsActive(), place <= 2);
        EXPECT_EQ(item.Require<Button>("Image").IsInteractable(), place <= 3);
        EXPECT_EQ(item.Child("Pin").IsActive(), place == 3);
    }
    EXPECT_FLOAT_EQ(Item(3).LocalScale().x, Map().Canvas_scale());
    EXPECT_EQ(Item(30).LocalScale().x, 0);

    // Just short of the far end, neither the gate nor a push may lead on from the last area. The
    // push ends exactly on the limit.
    StandAt(Map().Camera_z_max() - 0.1f);
    player.TapAt(GatePoint());
    PushOn();
    player.Wait(1);
    EXPECT_FALSE(Map().LoadNextMap());
    EXPECT_FLOAT_EQ(Depth(), Map().Camera_z_max());
}

void LevelMap::GoBackAndThroughTheGate() {
    StandAt(0);
    PullBack();
    Play("scene 03.MainScene_1 \n gone LoadingView_V(Clone) \n wait 1.1");
    EXPECT_NEAR(Depth(), Item(30).Position().z - 3.5f, 0.001f);

    // Asked twice, it must not count on to a third sea area.
    const Ref<SceneLevelManager> first = Map();
    player.TapAt(GatePoint());
    first->LoadMap(true);
    Play("scene 03.MainScene_2 \n gone LoadingView_V(Clone) \n wait 1.1");
    EXPECT_EQ(MapId(), 2);
    EXPECT_NEAR(Depth(), Item(1).Position().z - 3.5f, 0.001f);
    // A tap on a level stores its choice here, so going through the gate must leave it unset.
    EXPECT_FALSE(PlayerprefsMg::Get(PlayerprefsStr::START_LEVEL_INFO));
    // Both end places rest strictly inside the limits, so arriving at one does not already put the
    // camera at an edge.
    EXPECT_GT(Item(1).Position().z - 3.5f, Map().Camera_z_min());
    EXPECT_LT(Item(30).Position().z - 3.5f, Map().Camera_z_max());
}

// There is no level 61 to show, and its place would be the first of the second area.
TEST_F(LevelMap, WhoeverHasWonEveryLevelArrivesAtTheLast) {
    EnterMap("level61");
    player.Wait(1.1);
    EXPECT_EQ(MapId(), 2);
    EXPECT_NEAR(Depth(), Item(30).Position().z - 3.5f, 0.001f);
}

TEST_F(LevelMap, PushingPastTheNearEndGoesBackAndTheGateLeadsOn) {
    EnterMap("level61");
    GoBackAndThroughTheGate();
}

// The first level of the second area is the least that opens the gate.
TEST_F(LevelMap, TheGateLeadsOnAsSoonAsTheNextAreaIsReached) {
    EnterMap("midgame level=31");
    GoBackAndThroughTheGate();
}

TEST_F(LevelMap, FollowsDragsOnTheMapButNotOnAScreen) {
    EnterMap("midgame level=3");
    player.Wait(1.1);
    const float start = Depth();
    PushOn();
    player.Wait(2);
    EXPECT_GT(Depth(), start + 3);

    // Two pulls outweigh the one push, so the camera runs into its near limit. The first area has
    // none before it to load.
    PullBack();
    PullBack();
    player.Wait(2);
    EXPECT_FLOAT_EQ(Depth(), Map().Camera_z_min());
    EXPECT_FALSE(Map().LoadTopMap());

    Play("tap Grid/Setting \n wait 1");
    PushOn();
    player.Wait(1);
    EXPECT_FLOAT_EQ(Depth(), Map().Camera_z_min());
}

TEST_F(LevelMap, ATapOpensItsLevelAndAPopupEndsTheDrag) {
    EnterMap("midgame level=3");
    Play("wait 1.1 \n tap Levels/2/Image \n sent 19801 EventId=Level2icon_Click");
    EXPECT_EQ(PlayerprefsMg::Require(PlayerprefsStr::START_LEVEL_INFO).LevelId, 2);

    // The popup opened before the map saw the release.
    EXPECT_FALSE(Map().IsEnable());
    EXPECT_FALSE(Map().IsMove());
}

}  // namespace
}  // namespace marlune
