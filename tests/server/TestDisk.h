// The disk as the database reaches it, made slow or failing for a test: each write that the database makes waits
// first, and fails, as on a full disk, once a number of them have been let through. It also notes when each of the
// database's transactions was written. While one is alive it stands for every database of the process; the ordinary
// disk is back once it is gone.
#pragma once

#include <atomic>
#include <chrono>
#include <vector>

namespace marlune::server {

class TestDisk {
public:
    using Clock = std::chrono::steady_clock;

    TestDisk();
    ~TestDisk();
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;

    // Each write waits that long.
    static inline std::atomic<std::chrono::microseconds> delay{};
    // How many more writes succeed; the rest fail. Negative for no end.
    static inline std::atomic<long> writesLeft = -1;

    // When each transaction since this disk was made wrote its commit to the write-ahead log, in their order: the
    // last of its writes, which only the sync of the log follows.
    std::vector<Clock::time_point> Commits() const;
};

}  // namespace marlune::server
