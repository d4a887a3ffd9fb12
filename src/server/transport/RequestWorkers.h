// A few threads that carry the branch's requests to the realm, away from the threads that serve the sockets, so that a
// slow request holds up no socket. The realm serves one request at a time anyway; what matters is which goes next.
// Each connection has at most one job waiting, and the one that has asked least of late goes first: a player who asks
// now and then is answered ahead of a flood, and among flooders each gets its share. Safe on any thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace marlune::server {

class RequestWorkers {
public:
    using Job = std::function<void()>;

    explicit RequestWorkers(int threads);
    // Runs what has been submitted, then ends the threads.
    ~RequestWorkers();
    RequestWorkers(const RequestWorkers&) = delete;
    RequestWorkers& operator=(const RequestWorkers&) = delete;

    // The lowest standing goes first, and of equal ones the earliest.
    void Submit(double standing, Job job);

private:
    struct Waiting {
        double standing;
        std::uint64_t order;
        Job job;

        bool operator<(const Waiting& other) const;
    };

    void Work();

    std::mutex m_Lock;
    std::condition_variable m_Changed;
    // A heap.
    std::vector<Waiting> m_Jobs;
    std::uint64_t m_Submitted = 0;
    bool m_IsEnding = false;
    // Last, because they use all of the above.
    std::vector<std::jthread> m_Threads;
};

}  // namespace marlune::server
