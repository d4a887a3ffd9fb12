// Whole files in and out. Safe on any thread.
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace marlune {

enum class FileAccess { Anyone, OwnerOnly };

// Many times what the largest of the game's files, a baked tune, holds. Anything larger has been damaged, and reading
// it would only fill the memory.
inline constexpr std::uintmax_t kMaxFileSize = 64 * 1024 * 1024;

// Many times what the largest of the player's stores holds (a full mailbox, some 320 KB; a whole account is a few
// times smaller), and so the cap on what the game reads from the player's folder as a record or a setting. Reading a
// record takes up to 16 bytes of memory for each byte of a crafted one, so one of kMaxFileSize could cost a gigabyte.
inline constexpr std::uintmax_t kMaxStoreFileSize = 4 * 1024 * 1024;

// A file that is there but cannot be what it should be: no plain file, unreadable, or larger than what its reader
// takes (kMaxFileSize unless it says less).
class DamagedFile : public std::runtime_error {
public:
    DamagedFile(const std::filesystem::path& file, const std::string& damage)
        : std::runtime_error(file.string() + ": " + damage), m_Damage(damage) {}

    // What is wrong with it, without its name.
    const std::string& Damage() const { return m_Damage; }

private:
    std::string m_Damage;
};

// A file that may well be sound, and could not be read only because the process or the system ran short for a while
// (of descriptors or memory), even after a few tries. It is neither missing nor damaged, and nobody may remember it as
// such: asked for again later, it can be read.
class UnreadableFile : public std::system_error {
public:
    UnreadableFile(const std::filesystem::path& file, int error)
        : std::system_error(error, std::generic_category(), file.string() + " cannot be read now") {}
};

// Null when there is no such file. Throws DamagedFile for one that is there and cannot be read whole or holds more than
// `largest` bytes, and UnreadableFile when the shortage that kept it from being read is not the file's.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t largest = kMaxFileSize);

// Null when there is no such file, and also, after the damaged-file line, when it is damaged: what the game reads
// goes through this, so that a damaged file of any kind costs the player no more than a missing one. Throws
// UnreadableFile as ReadFile does.
std::optional<std::string> ReadIntactFile(const std::filesystem::path& path, std::uintmax_t largest = kMaxFileSize);

// False when there is no such file; throws DamagedFile or UnreadableFile as ReadFile would, without reading anything.
bool IsReadableFile(const std::filesystem::path& path);

// Whether a failed call's errno tells of a shortage of the process or the system, which passes, rather than of the
// file.
bool IsShortage(int error);

// Told as each call through which the game looks at, opens or reads a file, or lists a folder, starts and ends. A test
// sets one to run those calls in conditions of its own making, such as a process with no descriptor to spare; what it
// takes at the start it gives back at the end, since the sanitized build's own checks need descriptors between calls.
using FileCallGuard = void (*)(bool isStarting);
void SetFileCallGuard(FileCallGuard guard);
FileCallGuard CurrentFileCallGuard();

// Makes the call inside the guard, if one is set, and keeps the errno that the call left.
template <class Call>
auto GuardedFileCall(Call call) {
    const FileCallGuard guard = CurrentFileCallGuard();
    if (!guard) {
        return call();
    }
    guard(true);
    auto result = call();
    const int error = errno;
    guard(false);
    errno = error;
    return result;
}

// The error line for a file that is damaged and is therefore treated as if it were missing.
void LogDamagedFile(std::string_view file, std::string_view damage);

// When something that is no plain file stands where the file should be (a folder, a pipe), logs it as damaged and
// moves it aside, as `NAME-damaged-N.EXT` beside it, so that the file can be made anew: left there, it would keep every
// later write out, and so cost the player more than a missing file. Throws when it cannot be moved.
void ClearPlaceOf(const std::filesystem::path& path);

// Makes the folder if need be, and replaces the file in one step, so that an interrupted write leaves the old one.
// Clears the file's place first. Throws when it cannot. Writes of one file from several threads take turns, so that
// each one succeeds and the last to begin is the one that stays.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Anyone);

}  // namespace marlune
