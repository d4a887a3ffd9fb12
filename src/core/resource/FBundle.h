// A bag of values by name.
#pragma once

#include <map>
#include <string>

#include "core/bus/Payload.h"

namespace marlune {

class FBundle {
public:
    void Set(const std::string& key, Payload value) { bundle[key] = std::move(value); }

    // Empty for an absent key.
    Payload Get(const std::string& key) const {
        const auto entry = bundle.find(key);
        return entry == bundle.end() ? Payload() : entry->second;
    }

private:
    std::map<std::string, Payload> bundle;
};

}  // namespace marlune
