#include "engine/resource/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <fstream>

#include "engine/base/Log.h"

namespace marlune {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunk = 64 * 1024;

std::string TooLarge(std::uintmax_t size) {
    return fmt::format("it holds {} bytes, far more than any of the game's files", size);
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

}  // namespace

bool IsReadableFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return false;
    }
    if (error) {
        throw DamagedFile(path, "it cannot be looked at: " + error.message());
    }
    if (status.type() != fs::file_type::regular) {
        throw DamagedFile(path, "it is no plain file");
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        throw DamagedFile(path, "its size cannot be found: " + error.message());
    }
    if (size > kMaxFileSize) {
        throw DamagedFile(path, TooLarge(size));
    }
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    if (!IsReadableFile(path)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw DamagedFile(path, "it cannot be opened");
    }
    // The size was looked at before, but a file can still grow, and some report none.
    std::string bytes;
    std::size_t length = 0;
    do {
        bytes.resize(length + kReadChunk);
        file.read(bytes.data() + length, kReadChunk);
        length += static_cast<std::size_t>(file.gcount());
        if (length > kMaxFileSize) {
            throw DamagedFile(path, TooLarge(length));
        }
    } while (file);
    if (file.bad()) {
        throw DamagedFile(path, "it cannot be read");
    }
    bytes.resize(length);
    return bytes;
}

void LogDamagedFile(std::string_view file, std::string_view damage) {
    Console::Error(fmt::format("{} is damaged and counts as missing: {}", file, damage));
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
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
