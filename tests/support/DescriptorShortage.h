// While it lives, the process has no descriptor to spare at each of the game's file calls, as when a burst of
// connections holds every one that it may have. The descriptors are taken as each call starts and given back as it
// ends: the sanitized build's own checks, which run between the calls, need some of their own.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>

#include "engine/resource/Files.h"

namespace marlune {

class DescriptorShortage {
public:
    DescriptorShortage() {
        ::getrlimit(RLIMIT_NOFILE, &s_Limit);
        // A low limit, so that filling it is quick.
        const int highest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(highest);
        rlimit lowered = s_Limit;
        lowered.rlim_cur = std::min<rlim_t>(s_Limit.rlim_cur, static_cast<rlim_t>(highest) + kSpare);
        ::setrlimit(RLIMIT_NOFILE, &lowered);

        Hold(true);
        const int spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        const int error = errno;
        Hold(false);
        EXPECT_LT(spare, 0);
        EXPECT_EQ(error, EMFILE);
        SetFileCallGuard(&Hold);
    }
    ~DescriptorShortage() {
        SetFileCallGuard(nullptr);
        ::setrlimit(RLIMIT_NOFILE, &s_Limit);
    }
    DescriptorShortage(const DescriptorShortage&) = delete;
    DescriptorShortage& operator=(const DescriptorShortage&) = delete;

private:
    static constexpr std::size_t kSpare = 64;

    // Takes every descriptor that is left, or gives them back.
    static void Hold(bool isStarting) {
        if (isStarting) {
            for (int file; s_Count < s_Held.size() && (file = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
                s_Held[s_Count++] = file;
            }
        } else {
            while (s_Count > 0) {
                ::close(s_Held[--s_Count]);
            }
        }
    }

    static inline rlimit s_Limit{};
    static inline std::array<int, 4 * kSpare> s_Held{};
    static inline std::size_t s_Count = 0;
};

}  // namespace marlune
