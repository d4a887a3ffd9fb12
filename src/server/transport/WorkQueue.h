// A few threads that carry out work in the order it came, with a bound on the work that may wait for them, so that a
// flood of work is turned away at once rather than kept waiting without end. Safe on any thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace marlune::server {

class WorkQueue {
public:
    WorkQueue(int workers, int mostWaiting);
    // Stops, unless it has already.
    ~WorkQueue();

    // False, and the work dropped, when as much is waiting as may, or once it has stopped.
    bool TryPost(std::function<void()> work);
    // Takes no more, and returns once the work under way is done, with the work that was still waiting, which has not
    // run, for its owner to let go of where what it holds may be let go.
    std::deque<std::function<void()>> Stop();
    // For tests: the work that waits for a worker.
    std::size_t Waiting();

private:
    void Work();

    const std::size_t m_MostWaiting;
    std::mutex m_Lock;
    std::condition_variable m_Arrival;
    std::deque<std::function<void()>> m_Waiting;
    bool m_IsStopping = false;
    // Last, because they use all of the above.
    std::vector<std::jthread> m_Workers;
};

}  // namespace marlune::server
