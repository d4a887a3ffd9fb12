// The accounts' changes on their way to the disk. A commit is queued in memory, under the realm's lock, and a thread of
// the writer's own stores the queued commits, in their order, a batch at a time, each batch in one transaction: one
// sync of the disk for all the commits that came while the last batch was written. So one who changes a lot waits for
// the disk, and the others do not wait behind him. Safe on any thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "server/model/Storage.h"

namespace marlune::server {

class DiskWriter {
public:
    // Commits are numbered from 1 in their order; 0 is before the first.
    using Sequence = std::uint64_t;
    // What a commit changes: an account as it was stored before it, null for a new one, and as it is after it.
    struct Change {
        const Account* before = nullptr;
        const Account& after;
    };
    // The accounts as the disk has them, null for one that it does not have.
    using Stored = std::map<int, std::shared_ptr<const Account>>;
    // On the writer's thread, with none of its locks held. `stored` is told the last commit of each batch that is on
    // the disk; `failed` is told why a batch is not, and until it returns no other batch is written.
    struct Handlers {
        std::function<void(Sequence)> stored;
        std::function<void(std::exception_ptr)> failed;
    };

    DiskWriter(Storage& storage, std::size_t queueLimit, Handlers handlers);
    // Writes what is queued, then ends the thread.
    ~DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

    // These three are for the realm, under its lock.
    Sequence Queue(const std::vector<Change>& changes);
    // The last commit that changes one of the accounts and is not on the disk yet, or 0.
    Sequence Pending(const std::set<int>& ids);
    // Drops every commit that is not on the disk, after a batch failed, and answers the last of them and the
    // accounts that they changed, as the disk has them.
    std::pair<Sequence, Stored> Discard();

    // Whether what is queued is within the limit. When it is not, `then` is called on the writer's thread once it is
    // again.
    bool HasRoom(std::function<void()> then);

private:
    struct Commit {
        Sequence sequence = 0;
        std::vector<std::pair<int, std::string>> states;
        std::size_t bytes = 0;
    };

    void Run();
    // Under m_Lock: calls what waited for room, if there is room now.
    std::vector<std::function<void()>> TakeWaitersIfRoom();

    Storage& m_Storage;
    const std::size_t m_QueueLimit;
    const Handlers m_Handlers;

    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::deque<Commit> m_Queue;
    // What the thread is writing.
    std::deque<Commit> m_Batch;
    std::size_t m_Bytes = 0;
    Sequence m_Queued = 0;
    // Of each account that has a commit not on the disk: the last such commit, and the account as the disk has it.
    std::map<int, Sequence> m_PendingOf;
    Stored m_Stored;
    std::vector<std::function<void()>> m_AwaitingRoom;
    bool m_IsEnding = false;
    // Last, since it uses all of the above.
    std::jthread m_Thread;
};

}  // namespace marlune::server
