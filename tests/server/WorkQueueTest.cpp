// What becomes of a work queue's work as it stops, while a worker is still inside a job: that job is finished, and what
// waits behind it never runs, since what it would use may be gone by then.
#include <gtest/gtest.h>
#include <atomic>
#include <future>
#include <optional>
#include <thread>

#include "server/transport/WorkQueue.h"

namespace marlune::server {
namespace {

using namespace std::chrono_literals;

// Only a queue that runs what waits ever waits this long; a stop takes the waiting work at once.
constexpr auto kGiveUpAfter = 60s;

TEST(WorkQueueTest, AStopFinishesTheJobInHandAndRunsNoneOfThoseThatWait) {
    constexpr int kWaiting = 3;
    for (const bool isDestroyed : {false, true}) {
        SCOPED_TRACE(isDestroyed ? "destroyed" : "stopped");
        std::optional<WorkQueue> queue(std::in_place, 1, kWaiting);
        // Its job reaches it while it is being destroyed too.
        WorkQueue* const stopping = &*queue;
        std::promise<void> started;
        std::promise<void> queuedBehind;
        std::atomic<bool> isFinished = false;
        std::atomic<int> waitingRan = 0;
        // Held until the work behind it has come and the stop has begun, which it sees once that work is no longer
        // in the queue.
        ASSERT_TRUE(queue->TryPost([&, behind = queuedBehind.get_future().share()] {
            started.set_value();
            behind.wait();
            const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
            while (stopping->Waiting() == kWaiting && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(1ms);
            }
            isFinished = true;
        }));
        started.get_future().wait();
        for (int index = 0; index < kWaiting; ++index) {
            EXPECT_TRUE(queue->TryPost([&] { ++waitingRan; }));
        }
        EXPECT_FALSE(queue->TryPost([&] { ++waitingRan; })) << "no more may wait";
        queuedBehind.set_value();

        std::size_t handedBack = kWaiting;
        if (isDestroyed) {
            queue.reset();
        } else {
            handedBack = queue->Stop().size();
            EXPECT_FALSE(queue->TryPost([&] { ++waitingRan; })) << "nothing is taken once it has stopped";
            queue.reset();
        }
        EXPECT_TRUE(isFinished) << "the job in hand is done by the time the stop returns";
        EXPECT_EQ(waitingRan, 0);
        EXPECT_EQ(handedBack, kWaiting) << "the waiting work is handed back, for its owner to let go of";
    }
}

}  // namespace
}  // namespace marlune::server
