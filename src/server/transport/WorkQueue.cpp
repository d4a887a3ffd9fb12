#include "server/transport/WorkQueue.h"

#include "engine/base/Log.h"

namespace marlune::server {

WorkQueue::WorkQueue(int workers, int mostWaiting) : m_MostWaiting(mostWaiting) {
    for (int worker = 0; worker < workers; ++worker) {
        m_Workers.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
}

WorkQueue::~WorkQueue() {
    for (std::jthread& worker : m_Workers) {
        worker.request_stop();
    }
    m_Workers.clear();
}

bool WorkQueue::TryPost(std::function<void()> work) {
    {
        const std::lock_guard guard(m_Lock);
        if (m_Waiting.size() >= m_MostWaiting) {
            return false;
        }
        m_Waiting.push_back(std::move(work));
    }
    m_Arrival.notify_one();
    return true;
}

void WorkQueue::Work(std::stop_token stop) {
    while (true) {
        std::function<void()> work;
        {
            std::unique_lock guard(m_Lock);
            if (!m_Arrival.wait(guard, stop, [this] { return !m_Waiting.empty(); })) {
                return;
            }
            work = std::move(m_Waiting.front());
            m_Waiting.pop_front();
        }
        Guarded("a worker", work);
    }
}

}  // namespace marlune::server
