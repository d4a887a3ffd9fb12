#include "server/TestDisk.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace marlune::server {
namespace {

using Write = ssize_t (*)(int, const void*, size_t);
using WriteAt = ssize_t (*)(int, const void*, size_t, off_t);

Write g_Write = nullptr;
WriteAt g_WriteAt = nullptr;
WriteAt g_WriteAt64 = nullptr;

std::mutex g_CommitsLock;
std::vector<TestDisk::Clock::time_point> g_Commits;

// The write-ahead log writes each page after a head of its own. The head of a transaction's last page holds, after the
// page's number, the size of the database once the transaction is in, where every other page's head holds 0.
constexpr std::size_t kFrameHead = 24;
constexpr std::size_t kAtCommitSize = 4;
constexpr std::size_t kCommitSize = 4;

bool IsLog(int file) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", file), error);
    return !error && path.native().ends_with("-wal");
}

bool IsCommit(int file, const void* bytes, size_t count) {
    if (count != kFrameHead) {
        return false;
    }
    const auto* size = static_cast<const unsigned char*>(bytes) + kAtCommitSize;
    return std::any_of(size, size + kCommitSize, [](unsigned char byte) { return byte != 0; }) && IsLog(file);
}

// Whether the write may go ahead, once it has waited.
bool Admit() {
    std::this_thread::sleep_for(TestDisk::delay.load());
    long left = TestDisk::writesLeft.load();
    while (left >= 0) {
        if (left == 0) {
            errno = ENOSPC;
            return false;
        }
        if (TestDisk::writesLeft.compare_exchange_weak(left, left - 1)) {
            break;
        }
    }
    return true;
}

ssize_t Noted(ssize_t written, int file, const void* bytes, size_t count) {
    if (written == static_cast<ssize_t>(count) && IsCommit(file, bytes, count)) {
        const TestDisk::Clock::time_point now = TestDisk::Clock::now();
        const std::lock_guard guard(g_CommitsLock);
        g_Commits.push_back(now);
    }
    return written;
}

ssize_t SlowWrite(int file, const void* bytes, size_t count) {
    return Admit() ? Noted(g_Write(file, bytes, count), file, bytes, count) : -1;
}

ssize_t SlowWriteAt(int file, const void* bytes, size_t count, off_t offset) {
    return Admit() ? Noted(g_WriteAt(file, bytes, count, offset), file, bytes, count) : -1;
}

ssize_t SlowWriteAt64(int file, const void* bytes, size_t count, off_t offset) {
    return Admit() ? Noted(g_WriteAt64(file, bytes, count, offset), file, bytes, count) : -1;
}

}  // namespace

TestDisk::TestDisk() {
    sqlite3_initialize();
    sqlite3_vfs* disk = sqlite3_vfs_find(nullptr);
    g_Write = reinterpret_cast<Write>(disk->xGetSystemCall(disk, "write"));
    g_WriteAt = reinterpret_cast<WriteAt>(disk->xGetSystemCall(disk, "pwrite"));
    g_WriteAt64 = reinterpret_cast<WriteAt>(disk->xGetSystemCall(disk, "pwrite64"));
    if (!g_Write && !g_WriteAt && !g_WriteAt64) {
        throw std::runtime_error("The database's disk lets no test reach its writes");
    }
    {
        const std::lock_guard guard(g_CommitsLock);
        g_Commits.clear();
    }
    if (g_Write) {
        disk->xSetSystemCall(disk, "write", reinterpret_cast<sqlite3_syscall_ptr>(SlowWrite));
    }
    if (g_WriteAt) {
        disk->xSetSystemCall(disk, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(SlowWriteAt));
    }
    if (g_WriteAt64) {
        disk->xSetSystemCall(disk, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(SlowWriteAt64));
    }
}

TestDisk::~TestDisk() {
    sqlite3_vfs* disk = sqlite3_vfs_find(nullptr);
    disk->xSetSystemCall(disk, nullptr, nullptr);
    delay = std::chrono::microseconds(0);
    writesLeft = -1;
}

std::vector<TestDisk::Clock::time_point> TestDisk::Commits() const {
    const std::lock_guard guard(g_CommitsLock);
    return g_Commits;
}

}  // namespace marlune::server
