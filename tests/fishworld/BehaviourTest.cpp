/*
 * Checks how fish choose directions, keep to their range and react to neighbours, along with the
 * state machine and the two simpler movers. The flock tests add fish through AddFish and then
 * drive the manager directly with Swim, one update per frame, without running the engine. The
 * remaining tests build their object alone and compare its results with worked numbers. Fish made
 * by the fixture share one config, so a change to it reaches them all.
 */
#include "engine/physics/RigidBody.h"
#include "fishworld/behaviour/BGFishManager.h"
#include "fishworld/behaviour/BoundaaryManager.h"
#include "fishworld/behaviour/FAIManager.h"
#include "fishworld/behaviour/MoveMentControl.h"
#include "fishworld/behaviour/StateMachine.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

class BehaviourTest : public EngineTest {
protected:
    std::shared_ptr<BorderRange> Range(Vec3 size) {
        SceneObject& marker = SceneObject::Create("Marker");
        marker.SetLocalScale(size);
        return std::make_shared<BorderRange>(marker, 1);
    }

    FMovementCtrl& AddFish(Vec3 position) {
        SceneObject& object = SceneObject::Create("Fish");
        object.SetPosition(position);
        FMovementCtrl& fish = object.AddComponent<FMovementCtrl>();
        fish.Oninit(config, 10, Range({200, 40, 60}));
        // The fish keeps a position of its own beside that of its object, and both have to start
        // at the same place.
        fish.position = position;
        flock.AddFIsh(fish);
        return fish;
    }

    void Swim(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            flock.AIUpdate();
        }
    }

    std::shared_ptr<FAIConfig> config = std::make_shared<FAIConfig>();
    FAIManager flock;
};

TEST_F(BehaviourTest, AMachineFiresOnlyTheFirstTransitionAndThenTicksTheNewState) {
    std::string trace;
    const auto state = [&](std::string name) {
        auto made = std::make_shared<FSM::State>(name);
        // The name is copied because the callbacks run after this helper has returned; the trace
        // is shared by reference.
        made->OnEnter.Add([&, name](const FSM::StatePtr& from) { trace += from->Name() + ">" + name + " "; });
        made->OnUpdate.Add([&, name](float) { trace += name + " "; });
        return made;
    };
    const auto a = state("a");
    const auto b = state("b");
    const auto c = state("c");
    FSM::StateMachine machine("machine", a);
    for (const auto& [from, to] : {std::pair(a, b), std::pair(a, c), std::pair(b, c)}) {
        const auto transition = std::make_shared<FSM::Transition>("", from, to);
        // Every condition holds, so order alone decides: a goes to b because that transition was
        // added first, and b does not go on to c within the same update.
        transition->OnCheck.emplace_back([] { return true; });
        from->AddTransition(transition);
        machine.AddState(to);
    }
    machine.OnUpdateCallBack(0);
    EXPECT_EQ(trace, "a>b b ");

    // The current state is b at this point. Removing it leaves the machine in c, the one state
    // that remains.
    machine.RemoveState(a);
    machine.RemoveState(b);
    EXPECT_EQ(machine.CurrentState(), c);
}

TEST_F(BehaviourTest, ARangeHoldsTheLayersOfItsKey) {
    BoundaaryManager ranges(Build(R"({"children": [{"position": [0, 10, 0], "scale": [200, 40, 60]},
                                                   {"position": [0, 50, 0], "scale": [100, 20, 20]}]})"));
    // A range is 0.9 of its marker: half of 40 is 20, shrunk to 18, which around y = 10 gives -8
    // to 28.
    EXPECT_EQ(ranges.GetBorderRangeByIndex(1)->Min(), Vec3(-90, -8, -27));
    // The key is a set of bits, one per layer, so 3 joins layers 1 and 2. The top at 59 comes from
    // the second marker: 50 + 0.9 * 10.
    EXPECT_EQ(ranges.GetBorderRangeByIndex(3)->Max(), Vec3(90, 59, 27));
    EXPECT_EQ(ranges.GetBorderRangeByIndex(1)->Max(), Vec3(90, 28, 27)) << "a union leaves its layers alone";
    // The bit of a third layer, for which there is no marker: the result is null and one error is
    // logged.
    EXPECT_EQ(ranges.GetBorderRangeByIndex(4), nullptr);
    EXPECT_EQ(errors.Take("key值[4]"), 1);
}

TEST_F(BehaviourTest, RecentMovesShiftTheWeights) {
    struct Case {
        std::vector<std::pair<int, int>> moves;
        DirectionWeights expected;
    };
    // Directions count from 1, so the first weight stays 0. A turn from 2 to 1 lowers the backward
    // directions 2, 7 and 8 to 1. Three moves in a row with the same target send the fish the
    // other way: after 1, 1, 1 the whole weight is on 2.
    const Case cases[] = {
        {{{2, 1}}, {0, 50, 1, 0, 0, 5, 5, 1, 1}},
        {{{1, 5}}, {0, 70, 1, 0, 0, 5, 5, 1, 1}},
        {{{3, 3}}, {0, 50, 50, 10, -4, 5, 1, 5, 1}},
        {{{1, 1}, {1, 1}, {1, 1}}, {0, 0, 100, 0, 0, 0, 0, 0, 0}},
        {{{1, 8}, {8, 8}, {8, 8}}, {0, 0, 0, 0, 0, 50, 50, 0, 0}},
    };
    for (const auto& [moves, expected] : cases) {
        MovementWeight weights;
        weights.OnInit({0, 50, 50, 0, 0, 5, 5, 5, 5});
        for (const auto& [current, target] : moves) {
            weights.AddMoveRecord(Vec3(0), current, Vec3(0), target);
        }
        EXPECT_EQ(weights.CalWeight(), expected);
    }
}

TEST_F(BehaviourTest, AStepStaysInItsSectorAndInTheRange) {
    constexpr Vec3 kHeadings[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0},  {0, -1, 0},
                                  {1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}};
    MovementTargetPostion steps;
    steps.OnInit(Range(Vec3(1000)), 50, 200, 15);
    // Each of the eight directions gets 50 draws. A sector is 45 degrees wide, so a step may stray
    // 22.5 degrees from its heading, with a little room for rounding.
    for (int draw = 0; draw < 400; ++draw) {
        const Vec3 step = steps.GetMovementTargetPosition(Vec3(0), 1 + draw % 8);
        EXPECT_LE(AngleBetween({step.x, step.y, 0}, kHeadings[draw % 8]), 22.6f);
        EXPECT_LE(std::abs(step.z), 7.5f);
    }
    // The range of 1000 ends at 500, so a step forward from its edge gains nothing in x.
    EXPECT_EQ(steps.GetMovementTargetPosition({500, 0, 0}, moveDirection::front).x, 500);
}

TEST_F(BehaviourTest, NeighboursAreSummedAndOneInTheSameSpotAddsNoPush) {
    const FMovementCtrl& fish = AddFish(Vec3(0));
    AddFish({0.5f, 0, 0});
    AddFish(Vec3(0));
    AddFish({0, 10, 0});
    Swim(1);
    // The fish half a unit away and the one on the same spot are seen; the one ten units away is
    // not.
    EXPECT_EQ(fish.numPerceivedFlockmates, 2);
    // The push is the offset divided by the squared distance: -0.5 / 0.25 = -2. For the fish on
    // the same spot that would be zero divided by zero.
    EXPECT_EQ(fish.avgAvoidanceHeading, Vec3(-2, 0, 0));
}

TEST_F(BehaviourTest, AFishWandersNearItsRangeAndLeavesOnCommand) {
    FMovementCtrl& fish = AddFish(Vec3(0));
    fish.SetCanMove(true);
    for (int second = 0; second < 120; ++second) {
        Swim(60);
        // The box is 15 larger than the range on each side, as a fish may swim a little past the
        // edge before it turns.
        ASSERT_TRUE((Bounds{Vec3(0), {230, 70, 90}}.Contains(fish.position)));
        ASSERT_NEAR(glm::length(fish.velocity), 10, 2.01);
    }
    fish.Object().SetPosition({10, 0, 0});
    fish.SetTargetPos({40, 0, 0}, nullptr);
    fish.MoveOutOfFishTank();
    // The way out lies on the side of the target it was given, well past the range's edge at 100.
    EXPECT_EQ(fish.targetPos->x, 280);
}

TEST_F(BehaviourTest, AFishSwimsRoundAnObstacleToItsTarget) {
    config->obstacleMask = LayerMask::All();
    // The box stands squarely on the straight line from the fish to its target, so a fish that did
    // not steer round it would fail the check below.
    Build(R"({"position": [0, 0, 40], "BoxCollider": {"size": 12}})");
    FMovementCtrl& fish = AddFish(Vec3(0));
    bool arrived = false;
    fish.SetCanMove(true);
    // A target set by command may lie outside the range, which ends at 30 in z.
    fish.SetTargetPos({0, 0, 90}, [&] { arrived = true; });
    for (int frame = 0; frame < 1200 && !arrived; ++frame) {
        Swim(1);
        ASSERT_FALSE((Bounds{{0, 0, 40}, Vec3(12)}.Contains(fish.position)));
    }
    EXPECT_TRUE(arrived);
}

TEST_F(BehaviourTest, TheSimplerMoverTakesItsNextTargetEvenWhileStopped) {
    SceneObject& fish = SceneObject::Create("Fish");
    MoveMentControl mover(Range({400, 40, 60}), fish, 10, fish);
    const Vec3 first = mover.TargetPos();
    fish.SetPosition(first);
    // Standing on its target, the mover picks a new one but does not move, since it has not been
    // started.
    mover.OnUpdate(0.1f);
    EXPECT_NE(mover.TargetPos(), first);
    EXPECT_EQ(fish.Position(), first);

    mover.StartMovement();
    mover.OnUpdate(0.1f);
    // A speed of 10 for 0.1 seconds is one unit.
    EXPECT_NEAR(glm::distance(fish.Position(), first), 1, 1e-4);
}

TEST_F(BehaviourTest, MapFishTurnAtTheirBounds) {
    SceneObject& school =
        Build(R"({"children": [{"name": "Fish", "position": [-3, 0, 0], "RigidBody2D": {"drag": 1}}]})");
    BGFishManager& manager = school.AddComponent<BGFishManager>();
    manager.Left = -5;
    manager.Right = 5;
    // Equal limits leave no chance in the force, so the fish swims the same way on each run.
    manager.MinForce = manager.MaxForce = 1;
    const SceneObject& fish = school.Child("Fish");
    EXPECT_TRUE(RunUntil([&] { return fish.Position().x > 5; }));
    EXPECT_TRUE(RunUntil([&] { return fish.Position().x < -5; }));
    // It still faces left as it passes the left bound, which shows that it was turned round at the
    // right one.
    EXPECT_LT(fish.Right().x, 0);
}

}  // namespace
}  // namespace marlune
