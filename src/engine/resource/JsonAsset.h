// Loads and caches an asset that is written in JSON. Its key names a .json file, or is the JSON object itself when a
// prefab writes the asset in place. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/reflect/JsonFields.h"
#include "engine/resource/Resources.h"

namespace marlune {

struct JsonSource {
    explicit JsonSource(const std::string& key) : text(key) {
        if (!key.starts_with('{')) {
            name = key.substr(key.rfind('/') + 1);
            where = key + ".json";
            text = Resources::Require(key, ".json");
        }
    }

    std::string name;  // the last part of the key; empty for an asset written in place
    std::string where = "in place";
    std::string text;
};

template <class Asset>
std::shared_ptr<Asset> LoadJsonAsset(const std::string& key, void (*read)(Asset&, const JsonSource&)) {
    static std::unordered_map<std::string, std::shared_ptr<Asset>> cache;
    // An entry is empty while its asset is being read.
    if (const auto [entry, isNew] = cache.try_emplace(key); !isNew) {
        return entry->second ? entry->second : throw ContentError(key + ".json contains itself");
    }
    auto asset = std::make_shared<Asset>();
    try {
        read(*asset, JsonSource(key));
    } catch (...) {
        cache.erase(key);
        throw;
    }
    return cache[key] = asset;
}

}  // namespace marlune
