// One value of a basic type, or null, that can travel as a Protocol Buffers message (ProtoValue.proto).
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <variant>
#include <vector>

#include "engine/base/DateTime.h"
#include "net/wire/Bytes.h"

namespace marlune {

class ProtoObject {
public:
    // A 96-bit integer, divided by ten to the power of the scale.
    struct Decimal {
        std::uint64_t low = 0;
        std::uint32_t high = 0;
        std::uint8_t scale = 0;
        bool isNegative = false;

        bool operator==(const Decimal&) const = default;
    };
    using Variant = std::variant<std::monostate, std::uint8_t, bool, std::int16_t, int, std::int64_t, float, Decimal,
                                 double, char16_t, DateTime, std::vector<std::uint8_t>, std::u16string, std::string>;
    // The form in which object serializers keep it: one entry, "proto".
    using Entries = std::map<std::string, Bytes>;

    ProtoObject() = default;
    explicit ProtoObject(const std::any& value) { SetValue(value); }
    static ProtoObject FromEntries(const Entries& entries);

    const Variant& Value() const { return m_Value; }
    // An empty value is null. Throws for a type that Variant does not have.
    void SetValue(const std::any& value);
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    void SetValue(Enum value) {
        m_Value = static_cast<int>(value);
    }

    std::string ToString() const;
    Entries ToEntries() const;

private:
    Variant m_Value;
};

}  // namespace marlune
