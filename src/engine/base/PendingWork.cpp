/*
 * Each object enters its own id in one locked, process-wide set and takes it out when destroyed,
 * which wakes WaitForAll to check whether the set is empty.
 */
#include "engine/base/PendingWork.h"

#include <condition_variable>
#include <mutex>
#include <set>

namespace marlune {
namespace {

struct Ledger {
    std::mutex lock;
    std::condition_variable changed;
    std::set<long> open;
    long lastId = 0;
};

Ledger& TheLedger() {
    // Never destroyed: work may still end as the process does.
    static Ledger& ledger = *new Ledger;
    return ledger;
}

}  // namespace

PendingWork::PendingWork() {
    Ledger& ledger = TheLedger();
    const std::lock_guard guard(ledger.lock);
    m_Id = ++ledger.lastId;
    ledger.open.insert(m_Id);
}

PendingWork::~PendingWork() {
    Ledger& ledger = TheLedger();
    const std::lock_guard guard(ledger.lock);
    ledger.open.erase(m_Id);
    ledger.changed.notify_all();
}

void PendingWork::WaitForAll(std::chrono::milliseconds patience) {
    Ledger& ledger = TheLedger();
    std::unique_lock guard(ledger.lock);
    if (!ledger.changed.wait_for(guard, patience, [&] { return ledger.open.empty(); })) {
        // Forgets late work so that the next wait does not stall on it; ids are not reused, so its
        // destructor then erases nothing.
        ledger.open.clear();
    }
}

}  // namespace marlune
