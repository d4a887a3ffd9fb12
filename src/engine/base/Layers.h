// Named layers, by which cameras and casts choose objects. "Layers.json" in the resource folder lists the names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace marlune {

class Layers {
public:
    // Throws for an unknown name.
    static int Number(std::string_view name);
    static const std::string& Name(int number);
};

// A set of layers. In a file it is a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask OfNumber(int layer) { return {1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
};

}  // namespace marlune
