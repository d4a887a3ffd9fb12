#include "engine/resource/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace marlune {
namespace {

// Left in place when the process ends: removing it could part two processes that wait on the same name.
constexpr const char* kLockName = "lock";

std::runtime_error CannotHold(const std::filesystem::path& folder, int error) {
    return std::runtime_error(
        fmt::format("The data folder {} cannot be held: {}", folder.string(), std::strerror(error)));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kLockName;
    // Not inherited by a child, which would hold the folder after this process has gone.
    m_File = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_File < 0) {
        throw CannotHold(folder, errno);
    }
    // The lock belongs to this open file, so a second one in this same process is refused too.
    if (flock(m_File, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(m_File);
        if (error == EWOULDBLOCK) {
            throw FolderInUse(
                fmt::format("The data folder {} is in use by another game or server. Close that one "
                            "first, or start this one with another folder.",
                            folder.string()));
        }
        throw CannotHold(folder, error);
    }
}

FolderLock::~FolderLock() {
    close(m_File);
}

}  // namespace marlune
