/*
 * Checks that clips described in JSON pose scene objects, fire events and change state as
 * simulated time passes. The tests build an object, advance the clock with RunSeconds and read
 * back transforms, component fields or the current clip. Elapsed time adds up within a test, so
 * expected values depend on the calls before them.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/JsonFields.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

using AnimationTest = EngineTest;

// Records event calls in order and, on "!", destroys its own object from inside the callback. The
// call is appended first, and no member is touched after DestroyNow.
class Listener : public Component, public AnimationEventHandler {
public:
    void OnAnimationEvent(const std::string& call) override {
        *heard += call;
        if (call == "!") {
            Object().DestroyNow();
        }
    }

    // Shared, so a test can keep a copy of the pointer and read the record after the component is
    // gone.
    std::shared_ptr<std::string> heard = std::make_shared<std::string>();
};

TEST_F(AnimationTest, TracksDrivePosesAndComponentFields) {
    SceneObject& object =
        Build(R"({"position": [1, 2, 3], "ClipPlayer": {"animation": {"clips": [{"name": "all", "tracks": [
        {"field": "position.y", "relative": true, "keys": [[0, 0], [1, 10]]},
        {"field": "scale", "keys": [[0, 0], [1, 4, "InQuad"]]},
        {"path": "Dot", "field": "SpriteRenderer.color", "keys": [[0, "#000000"], [1, "#FF0000"]]},
        {"path": "Dot", "field": "SpriteRenderer.picture", "keys": [[0, ""], [0.25, "Art/UI/White"]]},
        {"path": "Dot", "field": "active", "keys": [[0, true], [0.75, false]]}]}]}},
        "children": [{"name": "Dot", "SpriteRenderer": {}}]})");
    const SpriteRenderer& dot = object.Require<SpriteRenderer>("Dot");
    EXPECT_EQ(object.LocalScale(), Vec3(0));

    RunSeconds(0.5);
    // Halfway, the relative track adds 5 to the built y of 2, and InQuad gives 4 * 0.5 * 0.5 = 1
    // for the scale.
    EXPECT_TRUE(Approximately(object.LocalPosition(), {1, 7, 3}));
    EXPECT_NEAR(object.LocalScale().z, 1, 1e-4);
    EXPECT_NEAR(dot.color.r, 0.5f, 1e-4);
    EXPECT_EQ(dot.picture, Picture::Load("Art/UI/White"));
    EXPECT_TRUE(dot.Object().IsActive());

    RunSeconds(0.5);
    EXPECT_EQ(object.LocalScale(), Vec3(4));
    EXPECT_FALSE(dot.Object().IsActive());
    EXPECT_FALSE(object.Require<ClipPlayer>().IsPlaying());
}

TEST_F(AnimationTest, CrossFadeBlendsAndHandsBackWhatTheNewClipLeavesAlone) {
    SceneObject& fish = Build(R"({"scale": 2, "ClipPlayer": {"animation": {"clips": [
        {"name": "swim", "loop": true, "tracks": [{"field": "position.x", "keys": [[0, 10], [1, 10]]}]},
        {"name": "beHit", "length": 2, "tracks": [{"field": "scale", "relative": true, "keys": [[0, 3]]}]}]}}})");
    ClipPlayer& player = fish.Require<ClipPlayer>();
    EXPECT_EQ(player.ClipNames(), (std::vector<std::string>{"swim", "beHit"}));
    EXPECT_EQ(player.ClipLength("swim"), 1);
    EXPECT_THROW(player.Play("fly"), ContentError);

    player.CrossFade("beHit", 0.2f);
    RunSeconds(0.1);
    player.CrossFade("beHit", 0.2f);
    // Halfway through the fade, x is between 10 and the built 0, as beHit has no position track.
    // Scale is between 2 and 2 * 3 = 6, because a relative scale multiplies. The repeated
    // CrossFade leaves this pose as it is.
    EXPECT_NEAR(fish.LocalPosition().x, 5, 1e-3);
    EXPECT_NEAR(fish.LocalScale().x, 4, 1e-3);
    RunSeconds(0.2);
    EXPECT_EQ(fish.LocalPosition().x, 0);

    fish.SetActive(false);
    fish.SetActive(true);
    RunSeconds(3);
    EXPECT_TRUE(player.IsPlaying("swim"));
    EXPECT_EQ(fish.LocalScale(), Vec3(2));
}

TEST_F(AnimationTest, EventsFireOnceALapAndMayDestroyTheirObject) {
    SceneObject& object = Build(R"({"ClipPlayer": {"animation": {"clips": [
        {"name": "loop", "loop": true, "length": 1, "events": [{"time": 0, "call": "a"}, {"time": 0.5, "call": "b"}]},
        {"name": "end", "events": [{"time": 1, "call": "!"}, {"time": 1, "call": "late"}]}]}}})");
    const Ref<SceneObject> alive = object;
    const auto heard = object.AddComponent<Listener>().heard;
    RunSeconds(1.9);
    // Events fall at 0, 0.5, 1 and 1.5; stopping at 1.9 keeps out the "a" of the third lap.
    EXPECT_EQ(*heard, "abab");
    object.Require<ClipPlayer>().Play("end");
    RunSeconds(1);
    // "late" shares its time with "!" but is not delivered, as the object is gone by then.
    EXPECT_EQ(*heard, "abab!");
    EXPECT_FALSE(alive);
}

TEST_F(AnimationTest, AnAnimatorFollowsItsParametersAndForgetsThemWhenDeactivated) {
    Animator::RegisterHook("Done", [](Animator& animator, float time) { animator.SetBool("Busy", time < 1); });
    SceneObject& object = Build(R"({"Animator": {"animation": {
        "clips": [{"name": "Idle"}, {"name": "Pop", "length": 0.5}, {"name": "Work", "length": 1, "hooks": ["Done"]}],
        "transitions": [{"to": "Pop", "when": "Go"}, {"from": "Pop", "to": "Idle", "atEnd": true},
                        {"from": "Idle", "to": "Work", "when": "Busy"}, {"from": "Work", "to": "Idle", "when": "!Busy"}]}}})");
    Animator& animator = object.Require<Animator>();
    const auto stateAfter = [&](double seconds) {
        RunSeconds(seconds);
        return animator.CurrentClip();
    };
    animator.SetTrigger("Go");
    EXPECT_EQ(stateAfter(0.4), "Pop");
    animator.SetTrigger("Go");
    animator.SetBool("Busy", true);
    // 0.8 s have passed and Pop lasts 0.5, so the second Go must have started it anew; otherwise
    // Busy would already have led through Idle to Work.
    EXPECT_EQ(stateAfter(0.4), "Pop");
    EXPECT_EQ(stateAfter(0.5), "Work");
    animator.speed = 0;
    EXPECT_EQ(stateAfter(2), "Work");
    animator.speed = 2;
    // 0.4 s at speed 2 is 0.8 s of clip time, enough to take Work to its end, where the hook
    // clears Busy and opens the way to Idle.
    EXPECT_EQ(stateAfter(0.4), "Idle");

    animator.SetBool("Busy", true);
    EXPECT_EQ(stateAfter(0.1), "Work");
    object.SetActive(false);
    object.SetActive(true);
    // Had Busy outlasted the deactivation, Idle would have given way to Work again.
    EXPECT_EQ(stateAfter(0.1), "Idle");
}

TEST_F(AnimationTest, FaultsAreNamed) {
    for (const char* json : {R"({"clips": []})", R"({"clips": [{"name": "a"}], "transitions": [{"to": "b"}]})",
                             R"({"clips": [{"tracks": [{"field": "scale", "keys": [[1, 0], [0, 1]]}]}]})"}) {
        EXPECT_THROW(AnimationSet::Load(json), ContentError) << json;
    }
    SceneObject& object = Build(R"({"ClipPlayer": {"animation": {"clips": [{"name": "a", "tracks": [
        {"field": "Lamp.glow", "keys": [[0, 1]]}, {"field": "scale", "keys": [[0, 3]]}]}]}}})");
    RunSeconds(1);
    // The field that cannot be found is reported, and the scale track after it still applies.
    EXPECT_EQ(errors.Take("Lamp.glow"), 1);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
}

}  // namespace
}  // namespace marlune
