/*
 * Checks when coroutines started on a component resume, in which order, and what ends them. The
 * fixture's coroutines append to one shared string, so its final text shows which of them got past
 * a wait and in what order. They belong to the fixture and not to the component, so they can still
 * write after the owner is destroyed.
 */
#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

class RoutineTest : public EngineTest {
protected:
    Routine NoteAfter(double seconds, std::string note) {
        co_await WaitSeconds(seconds);
        trace += note;
    }

    Routine Tick(std::function<void()> action) {
        while (true) {
            co_await NextFrame();
            action();
            trace += "t";
        }
    }

    Routine Outer() {
        trace += "begin ";
        co_await NoteAfter(0.5, "inner ");
        co_await owner.StartRoutine(NoteAfter(0.25, "other "));
        co_await WaitUntil([this] { return released; });
        co_await EndOfFrame();
        trace += "end";
    }

    Component& owner = SceneObject::Create("Owner").AddComponent<Component>();
    std::string trace;
    bool released = false;
};

TEST_F(RoutineTest, AWaitEndsInTheFirstFrameAtWhichItsTimeHasPassed) {
    // A wait rounds up to whole frames of 1/60 s and takes at least one, even for zero or less.
    // 1/59.9 is just over one frame and takes 2, while 0.05f, as a float a hair above 3 frames,
    // must still take 3.
    const std::pair<double, int> cases[] = {{-1, 1},    {0, 1},  {1 / 60.0f, 1}, {1 / 59.9, 2},
                                            {0.05f, 3}, {1, 60}, {0.2f, 12},     {30.1f, 1806}};
    for (const auto& [seconds, frames] : cases) {
        const std::int64_t start = Time::FrameCount();
        const RoutineHandle routine = owner.StartRoutine(NoteAfter(seconds, ""));
        ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 60));
        EXPECT_EQ(Time::FrameCount() - start, frames) << seconds;
    }
}

TEST_F(RoutineTest, EarlierTimesResumeFirstAndEqualOnesInStartOrder) {
    owner.StartRoutine(NoteAfter(0.1, "b"));
    owner.StartRoutine(NoteAfter(0.1f, "c"));
    // 0.09 s is 5.4 frames, so this too ends in frame 6, and only the order within that frame puts
    // it first.
    owner.StartRoutine(NoteAfter(0.09, "a"));
    RunFrames(6);
    EXPECT_EQ(trace, "abc");
}

TEST_F(RoutineTest, ItRunsAtOnceAndCanWaitForOthersAndForConditions) {
    owner.StartRoutine(Outer());
    EXPECT_EQ(trace, "begin ");
    RunSeconds(2);
    EXPECT_EQ(trace, "begin inner other ");
    released = true;
    RunFrames();
    EXPECT_EQ(trace, "begin inner other end");
}

TEST_F(RoutineTest, ItStopsByHandleByNameAndForGoodWithItsObject) {
    owner.StartRoutine(NoteAfter(0, "handle")).Stop();
    owner.StartRoutine(NoteAfter(0, "first"), "twins");
    owner.StartRoutine(NoteAfter(0, "second"), "twins");
    owner.StartRoutine(NoteAfter(0, "kept"));
    owner.StartRoutine(NoteAfter(1, "late"));
    owner.StopRoutine("twins");
    owner.SetEnabled(false);
    RunFrames();
    // Disabling the component let "kept" finish, but switching the object off ends "late", and
    // switching it on again does not revive it.
    owner.Object().SetActive(false);
    owner.Object().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(trace, "kept");
}

TEST_F(RoutineTest, OneStoppedFromInsideRunsOnToItsNextWaitOnly) {
    owner.StartRoutine(Tick([this] { owner.StopAllRoutines(); }));
    RunFrames(3);
    owner.StartRoutine(Tick([this] { owner.Object().DestroyNow(); }));
    RunFrames(3);
    EXPECT_EQ(trace, "tt");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutine) {
    // The throw comes before the "t" is added, so all three letters are the other routine's.
    owner.StartRoutine(Tick([] { throw std::runtime_error("broken"); }));
    owner.StartRoutine(Tick([] {}));
    RunFrames(3);
    EXPECT_EQ(trace, "ttt");
    EXPECT_EQ(errors.Take("broken"), 1);
}

}  // namespace
}  // namespace marlune
