// Whole files in and out. Safe on any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace marlune {

enum class FileAccess { Anyone, OwnerOnly };

// Many times what the largest of the game's files, a baked tune, holds. Anything larger has been damaged, and reading
// it would only fill the memory.
inline constexpr std::uintmax_t kMaxFileSize = 64 * 1024 * 1024;

// A file that is there but cannot be what it should be: no plain file, unreadable, or larger than kMaxFileSize.
class DamagedFile : public std::runtime_error {
public:
    DamagedFile(const std::filesystem::path& file, const std::string& damage)
        : std::runtime_error(file.string() + ": " + damage), m_Damage(damage) {}

    // What is wrong with it, without its name.
    const std::string& Damage() const { return m_Damage; }

private:
    std::string m_Damage;
};

// Null when there is no such file. Throws DamagedFile for one that is there and cannot be read whole.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Null when there is no such file, and also, after the damaged-file line, when it is damaged: what the game reads
// goes through this, so that a damaged file of any kind costs the player no more than a missing one.
std::optional<std::string> ReadIntactFile(const std::filesystem::path& path);

// False when there is no such file; throws DamagedFile as ReadFile would, without reading anything.
bool IsReadableFile(const std::filesystem::path& path);

// The error line for a file that is damaged and is therefore treated as if it were missing.
void LogDamagedFile(std::string_view file, std::string_view damage);

// Makes the folder if need be, and replaces the file in one step, so that an interrupted write leaves the old one.
// Throws when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Anyone);

}  // namespace marlune
