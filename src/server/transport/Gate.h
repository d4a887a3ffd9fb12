// What every request passes on its way in, on either server: it is parsed and noted, and an injected fault may strike.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "server/Realm.h"

namespace marlune::server {

// What a frame or an HTTP body may hold. The longest that the game sends, a full account's sync, is some 44 KB.
inline constexpr int kLargestRequest = 256 * 1024;

struct Admission {
    wire::Request request;
    std::optional<Fault::Kind> fault;
    // Set when the request must not be carried out, and is to be answered with this.
    std::optional<Reply> refusal;
};

class Gate {
public:
    // A delay is spent in here.
    Admission Admit(std::string_view payload);
    // Sleeps, but not past EndDelays.
    void Delay(std::chrono::milliseconds time);
    void EndDelays();

    void Inject(const Fault& fault);
    // Throws when a test has injected a fault of kind Throw for that address and place that has not struck yet.
    void ThrowIfInjected(const std::string& peer, int where);
    // From now on every request is dropped, unanswered and not carried out, as the servers stop.
    void Close();
    std::vector<ReceivedRequest> Received();

private:
    std::optional<Fault> NoteAndTakeFault(const wire::Request& request);

    std::mutex m_Lock;
    std::condition_variable m_Ending;
    bool m_HasEnded = false;
    std::atomic<bool> m_IsClosed = false;
    std::atomic<int> m_Throws = 0;
    std::vector<Fault> m_Faults;
    std::deque<ReceivedRequest> m_Received;
};

}  // namespace marlune::server
