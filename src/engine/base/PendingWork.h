// Marks work on another thread whose result the game is waiting for, such as a reply on its way. A virtual clock
// stands still while any is held, so that timing on other threads cannot change a scripted game. Safe on any thread.
#pragma once

#include <chrono>

namespace marlune {

class PendingWork {
public:
    PendingWork();
    ~PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;

    // Blocks until all work begun so far has ended. Work that outlasts the patience is never waited for again.
    static void WaitForAll(std::chrono::milliseconds patience);

private:
    long m_Id;
};

}  // namespace marlune
