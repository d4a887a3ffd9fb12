// The disk as the database reaches it, made slow or failing for a test: each write that the database makes waits
// first, and fails, as on a full disk, once a number of them have been let through. While one is alive it stands for
// every database of the process; the ordinary disk is back once it is gone.
#pragma once

#include <atomic>
#include <chrono>

namespace marlune::server {

class TestDisk {
public:
    TestDisk();
    ~TestDisk();
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;

    // Each write waits that long.
    static inline std::atomic<std::chrono::microseconds> delay{};
    // How many more writes succeed; the rest fail. Negative for no end.
    static inline std::atomic<long> writesLeft = -1;
};

}  // namespace marlune::server
