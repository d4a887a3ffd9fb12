#include "engine/scene/World.h"
#include "pieces/effects/AnimPlayManager.h"
#include "pieces/effects/CameraEffectControl.h"
#include "pieces/effects/ChainLightning.h"
#include "pieces/effects/EffectControls.h"
#include "pieces/effects/EffectPlayManager.h"
#include "pieces/effects/PooledEffect.h"
#include "support/GameRootTest.h"

namespace marlune {
namespace {

using EffectsTest = GameRootTest;

constexpr Vec3 kFrom{-3, 2, 5};
constexpr Vec3 kTo{4, -6, 1};

TEST_F(EffectsTest, EachEffectReportsItsEndOnceAndIsReused) {
    using Action = AnimControl::Action;
    struct Case {
        const char* name;
        double seconds;
        Vec3 endsAt;
        void (*play)(Action onEnd);
    };
    const Case cases[] = {
        {"flight", 0.6, kTo + kTowardViewer,
         [](Action end) { EffectPlayManager::Instance().DoGWPropFlyAnim(kFrom, kTo, end, 0.6f); }},
        {"blast", 0.5, kTo, [](Action end) { EffectPlayManager::Instance().DoGWPropBlastAnim(kTo, 0.5f, end); }},
        {"change", 0.3, kTo, [](Action end) { AnimPlayManager::Instance().DoChangeSpecialPieceAnim(kTo, 0.3f, end); }},
        {"collect", 1.5, Vec3(4, -6, -15),
         [](Action end) { AnimPlayManager::Instance().CollectElemAnim(kFrom, kTo, nullptr, end); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Ref<AnimControl> first;
        for (int play = 0; play < 2; ++play) {
            int ends = 0;
            each.play([&] { ++ends; });
            const Ref<AnimControl> control = World::FindComponent<AnimControl>();
            EXPECT_EQ(std::exchange(first, control) == control, play == 1);
            RunSeconds(each.seconds - 0.1);
            EXPECT_EQ(ends, 0);
            RunSeconds(0.6);
            EXPECT_EQ(ends, 1);
            EXPECT_FALSE(control->Object().IsActive());
            EXPECT_LT(glm::distance(control->Object().Position(), each.endsAt), 0.01f);
        }
    }
}

// A flight keeps its end action after arrival, until its next play; a timed effect lets go of it once it has run.
TEST_F(EffectsTest, AFlightKeepsItsEndActionAndATimedEffectLetsItGo) {
    const auto heldAfterTheEnd = [this](float seconds, void (*play)(AnimControl::Action onEnd)) {
        auto token = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = token;
        play([token] { ++*token; });
        token.reset();
        RunSeconds(seconds + 0.2);
        const std::shared_ptr<int> kept = watch.lock();
        EXPECT_TRUE(!kept || *kept == 1);
        return kept != nullptr;
    };
    EXPECT_TRUE(heldAfterTheEnd(0.6f, [](AnimControl::Action end) {
        EffectPlayManager::Instance().DoGWPropFlyAnim(kFrom, kTo, std::move(end), 0.6f);
    }));
    EXPECT_FALSE(heldAfterTheEnd(0.5f, [](AnimControl::Action end) {
        EffectPlayManager::Instance().DoGWPropBlastAnim(kTo, 0.5f, std::move(end));
    }));
}

TEST_F(EffectsTest, AMissingEffectStillCallsBackAfterItsTime) {
    int ends = 0;
    PooledEffect effect(EffectPlayManager::Instance(), "Prefabs/Effect", "Nothing");
    effect.beforeRelease = [&] { ++ends; };
    effect.Play<GamePieceBlastControl>({}, 0.5f);
    EXPECT_EQ(errors.Take("Nothing"), 1);
    RunSeconds(0.4);
    EXPECT_EQ(ends, 0);
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(EffectsTest, AShakeStaysNearAndPutsTheCameraBack) {
    SceneObject& camera = Build(R"({"position": [1, 2, 3], "Camera": {}, "CameraEffectControl": {}})");
    camera.Require<CameraEffectControl>().OpenShake(camera.Require<Camera>(), 0.5f);
    RunSeconds(0.4);
    const float offset = glm::distance(camera.Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(offset > 0 && offset <= 0.5f) << offset;
    RunSeconds(0.2);
    EXPECT_EQ(camera.Position(), Vec3(1, 2, 3));
}

TEST_F(EffectsTest, LightningJoinsItsEndsInHalvedStretches) {
    SceneObject& bolt = Build(R"({"LineRenderer": {}, "children": [{"name": "End", "position": [9, 0, 0]}],
        "ChainLightning": {"EndPostion": "End", "displacement": 4, "yOffset": 1}})");
    RunSeconds(0.2);
    const std::vector<Vec3>& points = bolt.Require<LineRenderer>().points;
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points.front(), Vec3(0));
    EXPECT_EQ(points.back(), Vec3(9, 1, 0));
}

}  // namespace
}  // namespace marlune
