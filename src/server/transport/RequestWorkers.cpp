#include "server/transport/RequestWorkers.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace marlune::server {

bool RequestWorkers::Waiting::operator<(const Waiting& other) const {
    // A heap puts its greatest first.
    return standing != other.standing ? standing > other.standing : order > other.order;
}

RequestWorkers::RequestWorkers(int threads) {
    for (int thread = 0; thread < threads; ++thread) {
        m_Threads.emplace_back(&RequestWorkers::Work, this);
    }
}

RequestWorkers::~RequestWorkers() {
    {
        const std::lock_guard guard(m_Lock);
        m_IsEnding = true;
    }
    m_Changed.notify_all();
}

void RequestWorkers::Submit(double standing, Job job) {
    {
        const std::lock_guard guard(m_Lock);
        m_Jobs.push_back({standing, m_Submitted++, std::move(job)});
        std::push_heap(m_Jobs.begin(), m_Jobs.end());
    }
    m_Changed.notify_one();
}

void RequestWorkers::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock guard(m_Lock);
            m_Changed.wait(guard, [this] { return !m_Jobs.empty() || m_IsEnding; });
            if (m_Jobs.empty()) {
                return;
            }
            std::pop_heap(m_Jobs.begin(), m_Jobs.end());
            job = std::move(m_Jobs.back().job);
            m_Jobs.pop_back();
        }
        Guarded("the branch server's requests", job);
    }
}

}  // namespace marlune::server
