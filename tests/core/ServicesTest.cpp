/*
 * Tests the services that live as long as an engine: singletons, the blackboard, resource loading,
 * the object pool and the held button, along with some geometry helpers that need no engine.
 * RestartEngine ends one engine and starts the next, which shows what is made anew and what is
 * forgotten. Waits are measured in frames or game seconds, and two tests change the time scale to
 * tell game time from real time or to make a long wait short.
 */
#include <thread>

#include "core/EnumUtils.h"
#include "core/Tools.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/resource/ImageResManager.h"
#include "core/resource/ObjectPool.h"
#include "core/ui/HoldToRepeat.h"
#include "engine/base/Time.h"
#include "engine/scene/Prefab.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

using ServicesTest = EngineTest;

struct Counter : Singleton<Counter> {
    static inline bool shouldFail = false;
    // Static, so the count outlasts each engine and the test has to reset it; atomic, because the
    // constructor may run on any of the test's threads.
    static inline std::atomic<int> made = 0;

    Counter() {
        if (shouldFail) {
            throw std::runtime_error("not now");
        }
        ++made;
    }
};

TEST_F(ServicesTest, APlainSingletonIsMadeOnceForAllThreadsAndAnewForTheNextEngine) {
    Counter::made = 0;
    Counter::shouldFail = true;
    // A constructor that throws must leave no half-made instance behind, so that a later call can
    // try again.
    EXPECT_THROW(Counter::Instance(), std::runtime_error);
    Counter::shouldFail = false;
    {
        // The threads join at the end of this block, so the count is read only after all eight
        // calls have returned.
        std::vector<std::jthread> threads;
        std::generate_n(std::back_inserter(threads), 8, [] { return std::jthread(Counter::Instance); });
    }
    EXPECT_EQ(Counter::made, 1);

    RestartEngine();
    Counter::Instance();
    EXPECT_EQ(Counter::made, 2);
}

struct Manager : SingletonComponent<Manager> {
    // Asks for the instance while it is still being set up; it must find itself, as making another
    // would call this again without end.
    void OnCreated() override { foundItself = &Instance() == this; }
    bool foundItself = false;
};

TEST_F(ServicesTest, AComponentSingletonIsFoundOrMadeAndMadeAgainOnceDestroyed) {
    Manager& placed = SceneObject::Create("Placed").AddComponent<Manager>();
    EXPECT_EQ(&Manager::Instance(), &placed);

    placed.Object().DestroyNow();
    EXPECT_FALSE(Manager::Existing());
    EXPECT_TRUE(Manager::Instance().foundItself);
    EXPECT_TRUE(Manager::Instance().Object().Name().starts_with("(singleton)"));
    // The repeated calls above must all have met the same new object.
    EXPECT_EQ(World::FindComponents<Manager>().size(), 1u);
}

TEST_F(ServicesTest, QuittingStillFindsAManagerButMakesNone) {
    // Asks for two managers while the engine is shutting down: one that exists, and one that was
    // never made.
    struct Straggler : Component {
        void OnDestroyed() override {
            Manager::Instance();
            ObjectPool::Instance();
        }
    };
    struct Unasked : Manager {
        // Does nothing, so that the first call to Instance comes from the straggler during the
        // shutdown and not from here.
        void OnCreated() override {}
    };
    SceneObject::Create("Manager").AddComponent<Unasked>();
    SceneObject::Create("Straggler").AddComponent<Straggler>();
    RestartEngine();
    // Only the pool, which would have to be made, gives an error; the manager already in the scene
    // is still found.
    EXPECT_EQ(errors.Take("SingletonComponent<ObjectPool> 添加错误！"), 1);
}

TEST_F(ServicesTest, TheBlackboardSharesItsRecordsAndRefusesUnknownKeysAndTypes) {
    EXPECT_FALSE(PlayerprefsMg::Get(PlayerprefsStr::START_LEVEL_INFO));
    PlayerprefsMg::Set(PlayerprefsStr::START_LEVEL_INFO, {.LevelId = 3});
    // Require gives access to the stored record itself, so the increment is seen by the next Get:
    // 3 becomes 4.
    ++PlayerprefsMg::Require(PlayerprefsStr::START_LEVEL_INFO).LevelId;
    EXPECT_EQ(PlayerprefsMg::Get(PlayerprefsStr::START_LEVEL_INFO)->LevelId, 4);

    PlayerprefsMg::Set("GAME_CHOOSE_FISH_INFO", Payload(1));
    // An unknown key gives nothing, not even the payload passed along with it. The refused Set and
    // this Get log one error each.
    EXPECT_FALSE(PlayerprefsMg::Get("GAME_CHOOSE_FISH_INFO", Payload(2)));
    EXPECT_EQ(errors.Take("PlayerprefsStr 不存在对应的Key值GAME_CHOOSE_FISH_INFO"), 2);

    // The text of this key differs from the name of its constant, which is why the name was
    // refused above. Here the key is known, but an int is not the record it stands for.
    PlayerprefsMg::Set("CHOOSE_FISH_INFO", Payload(1));
    EXPECT_FALSE(PlayerprefsMg::Get(PlayerprefsStr::GAME_CHOOSE_FISH_INFO));
    EXPECT_EQ(errors.Take("ChooseFishRecord"), 2);

    RestartEngine();
    EXPECT_FALSE(PlayerprefsMg::Get(PlayerprefsStr::START_LEVEL_INFO));
}

TEST_F(ServicesTest, AMissingResourceOrOneOfAnotherKindGivesNothingAndOneError) {
    EXPECT_TRUE(ImageResManager::Instance().GetImage(ImageResType::IRT_GS_PieceColor, 1));
    EXPECT_FALSE(ImageResManager::Instance().GetImage(static_cast<ImageResType>(21), 1));
    EXPECT_EQ(errors.Take("<Resource> loadResource Fiald. ResPath=  ResName=1"), 1);
    // The image loaded above exists at this path, but the pool wants a scene object, so the wrong
    // kind counts as missing.
    EXPECT_FALSE(ObjectPool::Instance().GetGo("Images/GameScene/PieceColor", "1"));
    EXPECT_EQ(errors.Take("ResPath=Images/GameScene/PieceColor  ResName=1"), 1);
}

TEST_F(ServicesTest, APooledObjectRestsIsReusedAndAtLastExpires) {
    ObjectPool& pool = ObjectPool::Instance();
    const auto spark = Prefab::Parse("Spark", "{}");
    const Ref<SceneObject> first = pool.GetGoFromPfb(spark);
    pool.ReleaseGoFromPfb(PoolObjectType::POT_Effect, first);
    // Released twice on purpose: a pool that kept two entries would later hand the same object to
    // two users.
    pool.ReleaseGoFromPfb(PoolObjectType::POT_Effect, first);
    EXPECT_FALSE(first->IsActive());
    // A released object rests for a while before it is given out again, so this call has to make
    // another.
    EXPECT_NE(pool.GetGoFromPfb(spark), first);

    RunSeconds(0.3);
    EXPECT_EQ(pool.GetGoFromPfb(spark), first);
    EXPECT_TRUE(first->IsActive() && !first->Parent());
    // Would be the first object again if the double release had stored it twice.
    EXPECT_NE(pool.GetGoFromPfb(spark), first);

    pool.ReleaseGo(PoolObjectType::POT_Template, "Folder", "Spark", first);
    Time::SetTimeScale(600);
    // At 600 times the speed a frame of 1/60 s is 10 s of game time. The object is still there
    // after 1790 s and must be gone by 1810 s.
    RunFrames(179);
    EXPECT_TRUE(first);
    RunFrames(2);
    EXPECT_FALSE(first);
}

// The wait before the first step is game time, and slows with it; the steps keep to real time.
TEST_F(ServicesTest, AHeldSpinnerStepsAfterASecondTenTimesASecondAndFromTheFifthInEveryFrame) {
    struct Case {
        float timeScale;
        double heldSeconds;
        int steps;
    };
    // At normal speed the first step comes at 1 s and ten more by 2 s, which makes 11. At half
    // speed the first second of game time lasts 2 s, but the next ten steps still take only one,
    // so 11 are reached at 3 s.
    const Case cases[] = {
        {1, 0.95, 0},   {1, 1.05, 1},   {1, 2.02, 11},
        {1, 4.98, 40},  {1, 5.02, 43},  // the step at 5 s, and one for each of the frames from then on
        {0.5, 1.95, 0}, {0.5, 2.05, 1}, {0.5, 3.02, 11},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "x" << test.timeScale << " for " << test.heldSeconds << " s");
        Time::SetTimeScale(test.timeScale);
        HoldToRepeat& spinner = SceneObject::Create("Spinner").AddComponent<HoldToRepeat>();
        int steps = 0;
        spinner.onStep.Add([&] { ++steps; });
        spinner.OnPointerDown({});
        RunFrames(static_cast<int>(test.heldSeconds * Time::kFramesPerSecond));
        spinner.OnPointerUp({});
        // Frames after the release must add no step.
        RunFrames(3);
        EXPECT_EQ(steps, test.steps);
        spinner.Object().Destroy();
    }
    Time::SetTimeScale(1);
}

TEST_F(ServicesTest, ThePoolPassesOverAnObjectThatWasDestroyedInIt) {
    ObjectPool& pool = ObjectPool::Instance();
    SceneObject& model = SceneObject::Create("Model");
    const Ref<SceneObject> lost = pool.GetGoFromPfb(model);
    pool.ReleaseGoFromPfb(PoolObjectType::POT_Template, lost);
    lost->Destroy();
    // Waits out the rest, so that the destroyed object would be next in line if the pool did not
    // check it.
    RunSeconds(0.3);
    EXPECT_EQ(pool.GetGoFromPfb(model)->Name(), "Model");
}

TEST(ToolsTest, ControlPointsLieWhereTheirKindSays) {
    // One row for each kind, in the order of the enum's values: first the point for ends that rise
    // from left to right, then for ends that fall. A kind without a row makes at() throw.
    const std::vector<std::pair<Vec2, Vec2>> sameWayAndCrosswise = {
        {{0, 1}, {2, 2}}, {{0, 2}, {4, 2}}, {{2, 2}, {4, 1}}, {{2, 0}, {0, 1}}, {{4, 0}, {0, 0}}, {{4, 1}, {2, 0}}};
    for (const auto kind : AllEnum::EnumUtils::GetEnumValues<AllEnum::MiddlePosType>()) {
        const auto& [sameWay, crosswise] = sameWayAndCrosswise.at(static_cast<int>(kind));
        // The ends differ in depth, 5 and 9, to show that the result keeps that of the first.
        EXPECT_EQ(Tools::GetMiddlePos({0, 0, 5}, {4, 2, 9}, kind), Vec3(sameWay, 5)) << EnumName(kind);
        EXPECT_EQ(Tools::GetMiddlePos({0, 2, 5}, {4, 0, 9}, kind), Vec3(crosswise, 5)) << EnumName(kind);
    }
    // Halfway along, the ends weigh a quarter each and the control point a half: x = 2 + 2, y = 4,
    // z = 1.
    EXPECT_EQ(Tools::Bezier({0, 0, 0}, {4, 8, 0}, {8, 0, 4}, 0.5f), Vec3(4, 4, 1));

    const Vec3 diagonal = Normalized(Vec3(1, 1, 0));
    EXPECT_TRUE(Approximately(Tools::GetCZPFLine({0, 0, 0}, {2, 2, 0}, 1), diagonal));
    EXPECT_TRUE(Approximately(Tools::GetCZPFLine({0, 0, 0}, {2, 2, 0}, 0), -diagonal));
    // Two equal points have no direction to normalize, so a fixed one stands in.
    EXPECT_EQ(Tools::GetCZPFLine(Vec3(0), Vec3(0), 0), kUp);
}

}  // namespace
}  // namespace marlune
