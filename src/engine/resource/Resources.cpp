/*
 * Turns a key and an extension into a path by trying each folder in order, where the first match
 * wins, and reads it through Files.h. Read and Require both go through Find and differ in how they
 * treat failure, while List walks every folder and merges the keys. The folder list is the shared
 * state, and foldersLock guards it.
 */
#include "engine/resource/Resources.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/reflect/JsonFields.h"
#include "engine/resource/Files.h"

namespace marlune {
namespace {

namespace fs = std::filesystem;

std::mutex foldersLock;

std::vector<fs::path>& Folders() {
    static std::vector<fs::path> folders{Resources::InstallFolder() / "assets", Resources::InstallFolder() / "baked"};
    return folders;
}

// Returns a copy, so that the lock is not held during disk calls and AddFolder cannot invalidate a
// loop under way.
std::vector<fs::path> SearchOrder() {
    const std::lock_guard guard(foldersLock);
    return Folders();
}

// A plain file where the key needs a folder counts as missing too, so the search goes on to the
// next folder.
bool IsMissing(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

// An absolute path would replace the folder it is appended to. Whole path parts are compared:
// "a..b" passes, "a/../b" does not.
bool StaysInside(const fs::path& relative) {
    return relative.is_relative() && std::find(relative.begin(), relative.end(), "..") == relative.end();
}

}  // namespace

std::optional<fs::path> Resources::Find(std::string_view key, std::string_view extension) {
    const fs::path relative = std::string(key).append(extension);
    if (!StaysInside(relative)) {
        return std::nullopt;
    }
    for (const fs::path& folder : SearchOrder()) {
        std::error_code error;
        // One that cannot be looked at is still there: reading it tells why.
        if (fs::is_regular_file(folder / relative, error) || (error && !IsMissing(error))) {
            return folder / relative;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view key, std::string_view extension) {
    const std::optional<fs::path> path = Find(key, extension);
    return path ? ReadIntactFile(*path) : std::nullopt;
}

std::string Resources::Require(std::string_view key, std::string_view extension) {
    const std::string name = std::string(key).append(extension);
    std::optional<std::string> bytes;
    try {
        // ReadFile, unlike ReadIntactFile, lets the damage reach the catch below. An
        // UnreadableFile passes through, so a shortage is not reported as bad content.
        const std::optional<fs::path> path = Find(key, extension);
        bytes = path ? ReadFile(*path) : std::nullopt;
    } catch (const DamagedFile& error) {
        throw ContentError(name + ": " + error.Damage());
    }
    if (!bytes) {
        throw ContentError(name + ": no such file");
    }
    return std::move(*bytes);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // Sorts the keys, and folds one found under several roots into one.
    std::set<std::string> keys;
    for (const fs::path& root : SearchOrder()) {
        std::error_code error;
        const fs::path listed = root / folder;
        auto entry = GuardedFileCall([&] { return fs::recursive_directory_iterator(listed, error); });
        // A folder that is there but cannot be listed whole must not pass for one that holds fewer files.
        for (; !error && entry != fs::recursive_directory_iterator();
             GuardedFileCall([&] { return &entry.increment(error); })) {
            if (entry->is_regular_file() && entry->path().extension() == extension) {
                // Under any root, "tunes/a.json" gives the key "tunes/a".
                keys.insert(entry->path().lexically_relative(root).replace_extension().generic_string());
            }
        }
        if (error && !IsMissing(error)) {
            if (IsShortage(error.value())) {
                throw UnreadableFile(listed, error.value());
            }
            throw fs::filesystem_error("cannot list the resources", listed, error);
        }
    }
    return {keys.begin(), keys.end()};
}

void Resources::AddFolder(const fs::path& folder) {
    const std::lock_guard guard(foldersLock);
    // Adding a folder again moves it to the front instead of listing it twice.
    std::erase(Folders(), folder);
    Folders().insert(Folders().begin(), folder);
}

fs::path Resources::InstallFolder() {
    // For /opt/game/bin/app this gives /opt/game.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace marlune
