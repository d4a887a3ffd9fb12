// What the test's process holds on its heap while an attack goes on, for the flood tests that bound what a server
// holds: both ends of every connection are counted, though the strangers' end holds little. Freed memory that the
// allocator keeps, or that a sanitizer holds back, is not.
#pragma once

#include <malloc.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' own count, which their runtimes have but the compiler's headers do not declare.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace marlune::server {

inline std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// The most that the heap held beyond where it was when this began.
class HeapWatch {
public:
    HeapWatch()
        : m_Thread([this](std::stop_token stop) {
              for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
                  m_Peak = std::max(m_Peak.load(), HeapInUse());
              }
          }) {}

    std::size_t Growth() const { return m_Peak > m_Start ? m_Peak - m_Start : 0; }

private:
    const std::size_t m_Start = HeapInUse();
    std::atomic<std::size_t> m_Peak = m_Start;
    std::jthread m_Thread;
};

}  // namespace marlune::server
