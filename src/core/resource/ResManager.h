// Loads the game's prefabs, pictures and sounds by folder and name.
#pragma once

#include <memory>
#include <string>

#include "core/Singleton.h"

namespace marlune {

struct ResPath {
    // The folder itself when isDefault is set, and else its twin in the persistent folder.
    static std::string GetResPath(const std::string& resPath, bool isDefault);
};

class ResManager : public Singleton<ResManager> {
public:
    // T is Prefab, Picture or AudioClip. Logs an error and gives null when there is no such resource of that kind.
    // Nothing is kept here, whatever isCache says: the engine shares what is in use.
    template <class T>
    std::shared_ptr<T> Load(const std::string& resPath, const std::string& resName, bool isCache = true) const;
};

// Looks a kind of resource up in a map of folders. An unknown kind has the empty folder, which holds nothing.
template <class Folders, class Kind>
std::string FolderOfKind(const Folders& folders, Kind kind) {
    const auto row = folders.find(kind);
    return row == folders.end() ? "" : row->second;
}

}  // namespace marlune
