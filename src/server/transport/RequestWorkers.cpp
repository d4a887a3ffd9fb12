/*
 * Runs submitted jobs on a fixed set of threads that share one lock and one condition variable.
 * Jobs from `SubmitFirst` leave first, in their order, and the others as `m_Share` hands them out.
 * A worker runs its job outside the lock, then takes the lock again to charge the thread time
 * spent to the party that the job came from.
 */
#include "server/transport/RequestWorkers.h"

#include <time.h>

#include "engine/base/Log.h"

namespace marlune::server {
namespace {

// The processor's time that this thread has taken: what a job costs the realm, which it holds while it computes,
// leaving out the time that it waited for the realm's lock or for the disk.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

RequestWorkers::RequestWorkers(int threads, int addressBurst, int addressPerSecond)
    : m_Paces(addressBurst, addressPerSecond) {
    for (int thread = 0; thread < threads; ++thread) {
        m_Threads.emplace_back(&RequestWorkers::Work, this);
    }
}

// The flag is set under the lock, so a worker between its check and its wait cannot miss it.
// Clearing the vector joins the threads, and they leave only when both queues are empty.
RequestWorkers::~RequestWorkers() {
    {
        const std::lock_guard guard(m_Lock);
        m_IsEnding = true;
    }
    m_Changed.notify_all();
    m_Threads.clear();
}

void RequestWorkers::Submit(const FairShare::Party& party, Job job) {
    {
        const std::lock_guard guard(m_Lock);
        m_Share.Add(party, std::move(job));
        ++m_Waiting;
    }
    m_Changed.notify_one();
}

void RequestWorkers::SubmitFirst(Job job) {
    {
        const std::lock_guard guard(m_Lock);
        m_First.push_back(std::move(job));
        ++m_Waiting;
    }
    m_Changed.notify_one();
}

std::size_t RequestWorkers::Waiting() {
    const std::lock_guard guard(m_Lock);
    return m_Waiting;
}

// A job from `m_First` comes without a party, which tells `Work` to charge nobody for it.
std::pair<std::optional<FairShare::Party>, RequestWorkers::Job> RequestWorkers::Next() {
    --m_Waiting;
    if (!m_First.empty()) {
        Job job = std::move(m_First.front());
        m_First.pop_front();
        return {std::nullopt, std::move(job)};
    }
    FairShare::Taken taken = m_Share.Take();
    return {std::move(taken.party), std::move(taken.job)};
}

void RequestWorkers::Work() {
    for (;;) {
        std::unique_lock guard(m_Lock);
        m_Changed.wait(guard, [this] { return !m_First.empty() || !m_Share.IsEmpty() || m_IsEnding; });
        // Ending alone is no reason to leave: a worker woken by the destructor still takes a job
        // if one is queued.
        if (m_First.empty() && m_Share.IsEmpty()) {
            return;
        }
        auto [party, job] = Next();
        guard.unlock();
        const double start = ThreadSeconds();
        Guarded("the branch server's requests", job);
        const double cost = ThreadSeconds() - start;
        if (party) {
            guard.lock();
            m_Share.Charge(*party, cost);
        }
    }
}

}  // namespace marlune::server
