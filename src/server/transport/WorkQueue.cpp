/*
 * Hands posted work to a fixed set of threads, with one lock over both the waiting work and the
 * stop flag. Work runs outside that lock, so it may itself post more.
 */
#include "server/transport/WorkQueue.h"

#include "engine/base/Log.h"

namespace marlune::server {

WorkQueue::WorkQueue(int workers, int mostWaiting) : m_MostWaiting(mostWaiting) {
    for (int worker = 0; worker < workers; ++worker) {
        m_Workers.emplace_back([this] { Work(); });
    }
}

WorkQueue::~WorkQueue() {
    Stop();
}

bool WorkQueue::TryPost(std::function<void()> work) {
    {
        const std::lock_guard guard(m_Lock);
        if (m_IsStopping || m_Waiting.size() >= m_MostWaiting) {
            return false;
        }
        m_Waiting.push_back(std::move(work));
    }
    m_Arrival.notify_one();
    return true;
}

// A second call finds no threads and nothing waiting, so the destructor may follow an explicit
// stop. Posted work must not call this, since a thread cannot join itself.
std::deque<std::function<void()>> WorkQueue::Stop() {
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard guard(m_Lock);
        m_IsStopping = true;
        dropped.swap(m_Waiting);
    }
    m_Arrival.notify_all();
    m_Workers.clear();
    return dropped;
}

std::size_t WorkQueue::Waiting() {
    const std::lock_guard guard(m_Lock);
    return m_Waiting.size();
}

void WorkQueue::Work() {
    while (true) {
        // Declared inside the loop, so that what the work captured is let go before the thread
        // waits again.
        std::function<void()> work;
        {
            std::unique_lock guard(m_Lock);
            m_Arrival.wait(guard, [this] { return m_IsStopping || !m_Waiting.empty(); });
            if (m_IsStopping) {
                return;
            }
            work = std::move(m_Waiting.front());
            m_Waiting.pop_front();
        }
        Guarded("a worker", work);
    }
}

}  // namespace marlune::server
