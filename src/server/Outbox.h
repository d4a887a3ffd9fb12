// What the realm's commits tell, held until the commits are on the disk: a reply that says a change was made, and the
// pushes that show it, reach no one before the change is stored. What a session is sent keeps its order, and what
// waits for nothing unstored goes at once. Safe on any thread; Session::Send is called under the outbox's lock.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "server/Pushes.h"
#include "server/Session.h"

namespace marlune::server {

class Outbox {
public:
    using Sequence = std::uint64_t;

    // Once the commit `after` and all before it are stored, and what the session was sent before.
    void Send(Sequence after, Session& session, Pushes pushes, std::optional<Reply> reply);
    // `done` is told whether the commit was stored.
    void Call(Sequence after, std::function<void(bool isStored)> done);

    // Those commits are on the disk.
    void Stored(Sequence upTo);
    // A reply that said the server failed in place of what it was to say: to whom, and to which request.
    struct Unsaid {
        Session* session = nullptr;
        int actionId = 0;
    };
    // Those commits were not stored, and the memory was set back: each reply that waits for one says that the server
    // failed, and the pushes are dropped. Answers those replies, for the memory to forget what they were to tell.
    std::vector<Unsaid> Refused(Sequence upTo);
    // The session is sent nothing more.
    void Forget(Session& session);

private:
    struct Waiting {
        Sequence after = 0;
        Session* session = nullptr;
        Pushes pushes;
        std::optional<Reply> reply;
        std::function<void(bool)> done;
    };
    // What waits for a session: how many, and the commit that the last of them waits for.
    struct Queued {
        int count = 0;
        Sequence after = 0;
    };

    // Under m_Lock.
    void Add(Waiting waiting);
    // Answers the replies that were refused.
    std::vector<Unsaid> Release(Sequence upTo, bool isStored);
    void Deliver(Waiting& waiting, bool isStored);

    std::mutex m_Lock;
    Sequence m_Stored = 0;
    // Of each session, in the order that it is sent them, and so waiting for commits in ascending order.
    std::deque<Waiting> m_Waiting;
    std::map<const Session*, Queued> m_Queued;
};

// What the player is told when the server could not do what was asked.
inline constexpr const char* kServerFailed = "服务器开小差了，请稍后再试";

}  // namespace marlune::server
