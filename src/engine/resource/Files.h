// Whole files in and out. Safe on any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marlune {

enum class FileAccess { Anyone, OwnerOnly };

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes the folder if need be, and replaces the file in one step, so that an interrupted write leaves the old one.
// Throws when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Anyone);

}  // namespace marlune
