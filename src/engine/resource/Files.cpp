#include "engine/resource/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"

namespace marlune {
namespace {

namespace fs = std::filesystem;

using namespace std::chrono_literals;

std::atomic<FileCallGuard> fileCallGuard{nullptr};

constexpr std::size_t kReadChunk = 64 * 1024;
// The pauses before each new try of a call that failed for a shortage: about a tenth of a second in all, time enough
// for a burst that held every descriptor to give some back.
constexpr std::chrono::milliseconds kShortagePauses[] = {1ms, 2ms, 4ms, 8ms, 16ms, 32ms, 64ms};

std::string TooLarge(std::uintmax_t size) {
    return fmt::format("it holds {} bytes, far more than any such file of the game's", size);
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

struct OpenFile {
    int handle;
    ~OpenFile() { ::close(handle); }
};

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool IsMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// Calls again when the call was interrupted, and after a pause when it failed for a shortage; answers what the last
// call answered, with its errno. A shortage that outlasts the tries throws UnreadableFile.
template <class Call>
auto Tried(const fs::path& path, Call call) {
    for (std::size_t pause = 0;;) {
        const auto result = GuardedFileCall(call);
        if (result >= 0 || (errno != EINTR && !IsShortage(errno))) {
            return result;
        }
        if (errno == EINTR) {
            continue;
        }
        if (pause == std::size(kShortagePauses)) {
            throw UnreadableFile(path, errno);
        }
        std::this_thread::sleep_for(kShortagePauses[pause++]);
    }
}

// Answers the size that the file claims.
std::size_t CheckedSize(const fs::path& path, const struct stat& facts, std::uintmax_t largest) {
    if (!S_ISREG(facts.st_mode)) {
        throw DamagedFile(path, "it is no plain file");
    }
    const auto size = static_cast<std::uintmax_t>(facts.st_size);
    if (size > largest) {
        throw DamagedFile(path, TooLarge(size));
    }
    return static_cast<std::size_t>(size);
}

// Reads on past the size that the file claimed: it can still grow, and some files claim none.
std::string ReadWhole(const fs::path& path, int file, std::size_t size, std::uintmax_t largest) {
    std::string bytes(size + 1, '\0');
    std::size_t length = 0;
    while (true) {
        if (length == bytes.size()) {
            bytes.resize(length + kReadChunk);
        }
        const ssize_t count = Tried(path, [&] { return ::read(file, bytes.data() + length, bytes.size() - length); });
        if (count == 0) {
            break;
        }
        if (count < 0) {
            throw DamagedFile(path, "it cannot be read: " + Reason(errno));
        }
        length += static_cast<std::size_t>(count);
        if (length > largest) {
            throw DamagedFile(path, TooLarge(length));
        }
    }
    bytes.resize(length);
    return bytes;
}

// Writes of one file take turns, since they share its draft. A file is known by its folder, found through any links,
// and its name; a few locks serve all files, so two that share one only wait for each other now and then.
std::mutex& WriteLockOf(const fs::path& path) {
    static std::array<std::mutex, 64> locks;
    const fs::path given = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    fs::path folder = fs::weakly_canonical(given, error);
    if (error) {
        folder = fs::absolute(given, error).lexically_normal();
    }
    return locks[fs::hash_value(folder / path.filename()) % locks.size()];
}

}  // namespace

void SetFileCallGuard(FileCallGuard guard) {
    fileCallGuard.store(guard, std::memory_order_release);
}

FileCallGuard CurrentFileCallGuard() {
    return fileCallGuard.load(std::memory_order_acquire);
}

bool IsShortage(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == ENOBUFS || error == EAGAIN;
}

bool IsReadableFile(const fs::path& path) {
    struct stat facts {};
    if (Tried(path, [&] { return ::stat(path.c_str(), &facts); }) != 0) {
        if (IsMissing(errno)) {
            return false;
        }
        throw DamagedFile(path, "it cannot be looked at: " + Reason(errno));
    }
    CheckedSize(path, facts, kMaxFileSize);
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path, std::uintmax_t largest) {
    // Not blocking, so that a pipe in the file's place is turned down rather than waited on.
    const int file = Tried(path, [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (file < 0) {
        if (IsMissing(errno)) {
            return std::nullopt;
        }
        throw DamagedFile(path, "it cannot be opened: " + Reason(errno));
    }
    const OpenFile closer{file};
    struct stat facts {};
    if (Tried(path, [&] { return ::fstat(file, &facts); }) != 0) {
        throw DamagedFile(path, "it cannot be looked at: " + Reason(errno));
    }
    return ReadWhole(path, file, CheckedSize(path, facts, largest), largest);
}

std::optional<std::string> ReadIntactFile(const fs::path& path, std::uintmax_t largest) {
    try {
        return ReadFile(path, largest);
    } catch (const DamagedFile& error) {
        LogDamagedFile(path.string(), error.Damage());
        return std::nullopt;
    }
}

void LogDamagedFile(std::string_view file, std::string_view damage) {
    Console::Error(fmt::format("{} is damaged and counts as missing: {}", file, damage));
}

void ClearPlaceOf(const fs::path& path) {
    struct stat facts {};
    if (Tried(path, [&] { return ::stat(path.c_str(), &facts); }) != 0 || S_ISREG(facts.st_mode)) {
        return;
    }
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
        aside = path.parent_path() /
                fmt::format("{}-damaged-{}{}", path.stem().string(), number, path.extension().string());
    }
    LogDamagedFile(path.string(), "it is no plain file; it is kept as " + aside.string());
    fs::rename(path, aside);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    const std::lock_guard turn(WriteLockOf(path));
    ClearPlaceOf(path);
    const std::string draft = path.string() + ".tmp";
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    ::unlink(draft.c_str());
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    bool written = file >= 0 && WriteAll(file, bytes);
    written = file >= 0 && ::close(file) == 0 && written;
    if (!written || ::rename(draft.c_str(), path.c_str()) != 0) {
        const std::error_code error(errno, std::generic_category());
        ::unlink(draft.c_str());
        throw std::system_error(error, "cannot write " + path.string());
    }
}

}  // namespace marlune
