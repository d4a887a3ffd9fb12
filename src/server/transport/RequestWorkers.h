// A few threads that carry the branch's requests to the realm, away from the threads that serve the sockets, so that a
// slow request holds up no socket. The realm serves one request at a time anyway; what matters is which goes next,
// which `FairShare` decides from the time that each request took on its worker's thread. Beside that, it keeps each
// address's pace. Safe on any thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "server/transport/AddressPaces.h"
#include "server/transport/FairShare.h"

namespace marlune::server {

class RequestWorkers {
public:
    using Job = FairShare::Job;

    // With the pace of each address.
    RequestWorkers(int threads, int addressBurst, int addressPerSecond);
    // Runs what has been submitted, then ends the threads.
    ~RequestWorkers();
    RequestWorkers(const RequestWorkers&) = delete;
    RequestWorkers& operator=(const RequestWorkers&) = delete;

    void Submit(const FairShare::Party& party, Job job);
    // Ahead of every share: for what lets go of what a connection held.
    void SubmitFirst(Job job);

    AddressPaces& Paces() { return m_Paces; }
    // For tests: the jobs that wait for a thread.
    std::size_t Waiting();

private:
    void Work();
    // Under the lock; there must be a job.
    std::pair<std::optional<FairShare::Party>, Job> Next();

    AddressPaces m_Paces;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::deque<Job> m_First;
    FairShare m_Share;
    std::size_t m_Waiting = 0;
    bool m_IsEnding = false;
    // Last, because they use all of the above.
    std::vector<std::jthread> m_Threads;
};

}  // namespace marlune::server
