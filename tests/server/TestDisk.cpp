#include "server/TestDisk.h"

#include <sqlite3.h>
#include <unistd.h>
#include <cerrno>
#include <stdexcept>
#include <thread>

namespace marlune::server {
namespace {

using Write = ssize_t (*)(int, const void*, size_t);
using WriteAt = ssize_t (*)(int, const void*, size_t, off_t);

Write g_Write = nullptr;
WriteAt g_WriteAt = nullptr;
WriteAt g_WriteAt64 = nullptr;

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

ssize_t SlowWrite(int file, const void* bytes, size_t count) {
    return Admit() ? g_Write(file, bytes, count) : -1;
}

ssize_t SlowWriteAt(int file, const void* bytes, size_t count, off_t offset) {
    return Admit() ? g_WriteAt(file, bytes, count, offset) : -1;
}

ssize_t SlowWriteAt64(int file, const void* bytes, size_t count, off_t offset) {
    return Admit() ? g_WriteAt64(file, bytes, count, offset) : -1;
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

}  // namespace marlune::server
