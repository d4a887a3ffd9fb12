// The game's packaged files, found by key: a path below the resource folder, without the extension. Files that the
// build baked are found in the same way. Safe on any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marlune {

class Resources {
public:
    // The extension includes its dot. A key that leads out of the resource folders finds nothing.
    static std::optional<std::filesystem::path> Find(std::string_view key, std::string_view extension);
    // Null when there is no such file, and also, with the damaged-file line, when it is damaged.
    static std::optional<std::string> Read(std::string_view key, std::string_view extension);
    // Throws a ContentError that names the file when it is missing or damaged.
    static std::string Require(std::string_view key, std::string_view extension);
    // The sorted keys of all such files in a folder and below it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    // Adds a folder that is searched before the others, such as a test's fixtures.
    static void AddFolder(const std::filesystem::path& folder);
    // The folder above the running program's own, which holds "assets" and "baked".
    static std::filesystem::path InstallFolder();
};

}  // namespace marlune
