/*
 * Joins folder and name to one key and has the loader of the wanted type fetch it, by way of
 * LoadDefaultPath. A null result is logged and handed on to the caller.
 */
#include "core/resource/ResManager.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Picture.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Prefab.h"

namespace marlune {
namespace {

template <class T>
std::shared_ptr<T> LoadDefaultPath(const std::string& key) {
    return T::Load(key);
}

// Unlike the other kinds, a picture throws when it is missing.
template <>
std::shared_ptr<Picture> LoadDefaultPath(const std::string& key) {
    return Resources::Find(key, ".svg") ? Picture::Load(key) : nullptr;
}

}  // namespace

std::string ResPath::GetResPath(const std::string& resPath, bool isDefault) {
    return isDefault ? resPath : Device::PersistentFolder().string() + "/" + resPath;
}

template <class T>
std::shared_ptr<T> ResManager::Load(const std::string& resPath, const std::string& resName, bool /*isCache*/) const {
    // The folder Images/ShopScene/Sale and the name 3 give the key Images/ShopScene/Sale/3.
    const std::string key = ResPath::GetResPath(resPath, true) + "/" + resName;
    std::shared_ptr<T> resource;
    // The pointer is declared outside the call, so it stays null if loading ends before the
    // assignment.
    Guarded(key, [&] { resource = LoadDefaultPath<T>(key); });
    if (!resource) {
        Console::Error(fmt::format("<Resource> loadResource Fiald. ResPath={0}  ResName={1}", resPath, resName));
    }
    return resource;
}

// The template's body is in this file, so other files can link only to the types listed here. A
// new kind needs its own line.
template std::shared_ptr<AudioClip> ResManager::Load(const std::string&, const std::string&, bool) const;
template std::shared_ptr<Picture> ResManager::Load(const std::string&, const std::string&, bool) const;
template std::shared_ptr<Prefab> ResManager::Load(const std::string&, const std::string&, bool) const;

}  // namespace marlune
