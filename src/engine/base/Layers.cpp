/*
 * Reads the layer names once, on first use, and takes a layer's number to be its index in that
 * list, so reordering the file renumbers the layers.
 */
#include "engine/base/Layers.h"

#include <algorithm>

#include "engine/reflect/JsonFields.h"
#include "engine/resource/Resources.h"

namespace marlune {
namespace {

std::vector<std::string> ReadNames() {
    constexpr std::size_t kMostLayers = 32;
    std::vector<std::string> names;
    ReadJson(Resources::Require("Layers", ".json"), names, "Layers.json");
    // LayerMask has one bit for each layer in 32 bits, so a number above 31 would have no bit.
    if (names.size() > kMostLayers) {
        throw ContentError("Layers.json: more than 32 layers");
    }
    return names;
}

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = ReadNames();
    return names;
}

}  // namespace

int Layers::Number(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) {
        throw ContentError("unknown layer \"" + std::string(name) + "\"");
    }
    return static_cast<int>(found - Names().begin());
}

const std::string& Layers::Name(int number) {
    return Names().at(number);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // Layers 0 and 3 give 1 | 8 = 9; an unknown name throws out of the loop.
        mask.bits |= OfNumber(Layers::Number(name)).bits;
    }
    return mask;
}

}  // namespace marlune
