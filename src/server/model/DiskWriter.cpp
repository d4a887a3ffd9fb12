/*
 * Holds commits in memory until one thread has written them, and keeps beside them what the disk
 * still has for each account that waits. Queue fills m_Queue and wakes Run, which takes the whole
 * queue as m_Batch, writes it without the lock, then settles the books under it. A failed batch is
 * not retried here: its bytes and pending marks stay until Discard clears them.
 */
#include "server/model/DiskWriter.h"

namespace marlune::server {

DiskWriter::DiskWriter(Storage& storage, std::size_t queueLimit, Handlers handlers)
    : m_Storage(storage), m_QueueLimit(queueLimit), m_Handlers(std::move(handlers)), m_Thread([this] { Run(); }) {}

DiskWriter::~DiskWriter() {
    {
        const std::lock_guard guard(m_Lock);
        m_IsEnding = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

DiskWriter::Sequence DiskWriter::Queue(const std::vector<Change>& changes) {
    // The states are turned into text before the lock is taken, so that the writer's thread is not
    // held up meanwhile.
    Commit commit;
    for (const Change& change : changes) {
        commit.bytes += commit.states.emplace_back(change.after.id, Storage::StateOf(change.after)).second.size();
    }
    Sequence sequence = 0;
    {
        const std::lock_guard guard(m_Lock);
        sequence = commit.sequence = ++m_Queued;
        for (const Change& change : changes) {
            // Only for an account with no commit waiting is `before` what the disk has. When
            // commits 3 and 4 change the same account, the state before 3 is the one kept.
            if (!m_Stored.contains(change.after.id)) {
                m_Stored[change.after.id] = change.before ? std::make_shared<Account>(*change.before) : nullptr;
            }
            m_PendingOf[change.after.id] = commit.sequence;
        }
        m_Bytes += commit.bytes;
        m_Queue.push_back(std::move(commit));
    }
    m_Changed.notify_all();
    return sequence;
}

DiskWriter::Sequence DiskWriter::Pending(const std::set<int>& ids) {
    const std::lock_guard guard(m_Lock);
    Sequence last = 0;
    for (const int id : ids) {
        const auto found = m_PendingOf.find(id);
        last = std::max(last, found == m_PendingOf.end() ? 0 : found->second);
    }
    return last;
}

std::pair<DiskWriter::Sequence, DiskWriter::Stored> DiskWriter::Discard() {
    std::vector<std::function<void()>> waiters;
    std::pair<Sequence, Stored> discarded;
    {
        const std::lock_guard guard(m_Lock);
        m_Queue.clear();
        m_Batch.clear();
        m_PendingOf.clear();
        m_Bytes = 0;
        discarded = {m_Queued, std::exchange(m_Stored, {})};
        waiters = TakeWaitersIfRoom();
    }
    for (const auto& then : waiters) {
        then();
    }
    return discarded;
}

bool DiskWriter::HasRoom(std::function<void()> then) {
    const std::lock_guard guard(m_Lock);
    // Queue itself refuses nothing, so the commit that goes past the limit is still taken, and it
    // is the next one to ask here who waits.
    if (m_Bytes <= m_QueueLimit) {
        return true;
    }
    m_AwaitingRoom.push_back(std::move(then));
    return false;
}

std::vector<std::function<void()>> DiskWriter::TakeWaitersIfRoom() {
    return m_Bytes <= m_QueueLimit ? std::exchange(m_AwaitingRoom, {}) : std::vector<std::function<void()>>();
}

// A batch is all that was queued while the last one was written. An account that changed more than once in it is
// written once, as its last commit left it, which the one transaction makes the same on the disk.
void DiskWriter::Run() {
    std::unique_lock lock(m_Lock);
    while (true) {
        m_Changed.wait(lock, [this] { return !m_Queue.empty() || m_IsEnding; });
        // The queue is empty here only when the thread is to end, so what was queued before that
        // is written first.
        if (m_Queue.empty()) {
            return;
        }
        m_Batch = std::exchange(m_Queue, {});
        std::map<int, const std::string*> latest;
        for (const Commit& commit : m_Batch) {
            for (const auto& [id, state] : commit.states) {
                // Points into m_Batch, which must stay untouched while Write runs without the
                // lock; Queue adds to m_Queue alone.
                latest[id] = &state;
            }
        }
        lock.unlock();

        std::exception_ptr failure;
        try {
            m_Storage.Write({latest.begin(), latest.end()});
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            m_Handlers.failed(failure);
            lock.lock();
            continue;
        }

        std::vector<std::function<void()>> waiters;
        Sequence last = 0;
        lock.lock();
        last = m_Batch.back().sequence;
        for (const Commit& commit : m_Batch) {
            m_Bytes -= commit.bytes;
        }
        for (const auto& [id, state] : latest) {
            // An account that changed again since the batch was taken stays pending. With its
            // commits 3 and 5 and a batch that ends at 4, the disk now has the state of 3, which
            // becomes its entry in m_Stored.
            if (m_PendingOf.at(id) <= last) {
                m_PendingOf.erase(id);
                m_Stored.erase(id);
            } else {
                m_Stored[id] = std::make_shared<Account>(Storage::AccountFrom(*state));
            }
        }
        m_Batch.clear();
        waiters = TakeWaitersIfRoom();
        lock.unlock();
        m_Handlers.stored(last);
        for (const auto& then : waiters) {
            then();
        }
        lock.lock();
    }
}

}  // namespace marlune::server
