// While it lives the process can open no more files, as when a burst of connections holds every descriptor that it
// may have.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <vector>

namespace marlune {

class DescriptorShortage {
public:
    // The undefined-behaviour checks of the sanitized build look at an object's type through a pipe of their own,
    // which a process that may open no more files cannot make, and they would report the shortage as a fault of the
    // code under test.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kMisleadsTheChecks = true;
#else
    static constexpr bool kMisleadsTheChecks = false;
#endif

    DescriptorShortage() {
        ::getrlimit(RLIMIT_NOFILE, &m_Limit);
        // A low limit, so that filling it is quick.
        const int highest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(highest);
        rlimit lowered = m_Limit;
        lowered.rlim_cur = std::min<rlim_t>(m_Limit.rlim_cur, static_cast<rlim_t>(highest) + 64);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        for (int file; (file = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            m_Held.push_back(file);
        }
        EXPECT_EQ(errno, EMFILE);
    }
    ~DescriptorShortage() {
        for (const int file : m_Held) {
            ::close(file);
        }
        ::setrlimit(RLIMIT_NOFILE, &m_Limit);
    }
    DescriptorShortage(const DescriptorShortage&) = delete;
    DescriptorShortage& operator=(const DescriptorShortage&) = delete;

private:
    rlimit m_Limit{};
    std::vector<int> m_Held;
};

}  // namespace marlune
