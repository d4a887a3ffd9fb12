/*
 * Moves a single variant value between three forms: the std::any a caller hands in, a readable
 * text, and a protobuf record kept as one serialized map entry. SetValue accepts just the exact
 * types of the variant; ToEntries and ToString then visit what is held, with Store and TextForm
 * supplying the overload for each type. FromEntries goes the other way through Load, which has to
 * undo the conversions made in Store, so those two must change together.
 */
#include "net/utilities/ProtoObject.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/base/Utf16.h"
#include "generated/ProtoValue.pb.h"
#include "net/utilities/ProtoBufUtils.h"

namespace marlune {
namespace {

using Decimal = ProtoObject::Decimal;
using Binary = std::vector<std::uint8_t>;

constexpr const char* kEntryName = "proto";

struct Store {
    proto::ProtoValue& record;

    void operator()(std::monostate) const { record.set_isnull_value(true); }
    void operator()(std::uint8_t value) const { record.set_byte_value(value); }
    void operator()(bool value) const { record.set_bool_value(value); }
    void operator()(std::int16_t value) const { record.set_short_value(value); }
    void operator()(int value) const { record.set_int_value(value); }
    void operator()(std::int64_t value) const { record.set_long_value(value); }
    void operator()(float value) const { record.set_float_value(value); }
    void operator()(double value) const { record.set_double_value(value); }
    void operator()(char16_t value) const { record.set_char_value(value); }
    void operator()(DateTime value) const { record.set_date_time_value(value.time_since_epoch().count()); }
    void operator()(const Binary& value) const { record.set_binary_value(Bytes(value.begin(), value.end())); }
    void operator()(const std::u16string& value) const {
        // One repeated element is added for each UTF-16 unit, so a surrogate pair takes two.
        record.mutable_chars_value()->Add(value.begin(), value.end());
    }
    void operator()(const std::string& value) const { record.set_string_value(value); }
    void operator()(const Decimal& value) const {
        record.mutable_decimal_value()->set_low(value.low);
        record.mutable_decimal_value()->set_high(value.high);
        // The scale sits above the lowest bit, which holds the sign. Scale 2 and negative give 2 *
        // 2 + 1 = 5, and Load splits that again into 5 / 2 = 2 and 5 % 2 = 1.
        record.mutable_decimal_value()->set_sign_and_scale(value.scale * 2U + value.isNegative);
    }
};

// The first field that is set.
ProtoObject::Variant Load(const proto::ProtoValue& record) {
    const proto::ProtoValue::Decimal& decimal = record.decimal_value();
    const std::uint32_t signAndScale = decimal.sign_and_scale();
    // The whole table is built before the search, with the getters of unset fields giving
    // protobuf's defaults. The order of the rows matters only for a record that has more than one
    // field set.
    const std::pair<bool, ProtoObject::Variant> candidates[] = {
        {record.isnull_value(), std::monostate{}},
        {record.has_byte_value(), static_cast<std::uint8_t>(record.byte_value())},
        {record.has_bool_value(), record.bool_value()},
        {record.has_short_value(), static_cast<std::int16_t>(record.short_value())},
        {record.has_int_value(), record.int_value()},
        {record.has_long_value(), record.long_value()},
        {record.has_float_value(), record.float_value()},
        {record.has_decimal_value(),
         Decimal{decimal.low(), decimal.high(), static_cast<std::uint8_t>(signAndScale / 2), signAndScale % 2 == 1}},
        {record.has_double_value(), record.double_value()},
        {record.has_char_value(), static_cast<char16_t>(record.char_value())},
        {record.has_date_time_value(), DateTime(TimeSpan(record.date_time_value()))},
        {record.has_binary_value(), Binary(record.binary_value().begin(), record.binary_value().end())},
        {record.chars_value_size() > 0, std::u16string(record.chars_value().begin(), record.chars_value().end())},
        {record.has_string_value(), record.string_value()},
    };
    for (const auto& [isSet, value] : candidates) {
        if (isSet) {
            return value;
        }
    }
    // A record with no field set loads as null, the first alternative of the variant.
    return {};
}

struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    // Takes the integer types. bool and char16_t satisfy std::integral as well, but their own
    // overloads below win, since a non-template is preferred on an equal match.
    std::string operator()(std::integral auto value) const { return std::to_string(value); }
    std::string operator()(std::floating_point auto value) const { return FormatNumber(value); }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(char16_t value) const { return FromUtf16({&value, 1}); }
    std::string operator()(DateTime value) const { return FormatDateTime(value); }
    std::string operator()(const Binary& value) const { return wire::ToHex(Bytes(value.begin(), value.end())); }
    std::string operator()(const std::u16string& value) const { return FromUtf16(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const Decimal& value) const {
        const __uint128_t whole = static_cast<__uint128_t>(value.high) << 64 | value.low;
        // Padding to scale + 1 digits leaves at least one digit before the point: 5 with scale 2
        // becomes "005" and then "0.05", while 12345 becomes "123.45".
        std::string digits = fmt::format("{:0{}}", whole, value.scale + 1);
        if (value.scale > 0) {
            digits.insert(digits.size() - value.scale, ".");
        }
        return value.isNegative ? "-" + digits : digits;
    }
};

template <class... Types>
bool TryAssign(std::variant<Types...>& target, const std::any& value) {
    // Tries the types in turn and stops at the first match. The type inside the any must be
    // exactly the same, with no conversion, so a const char* is refused; on false the target keeps
    // its old value.
    return ((value.type() == typeid(Types) && (target = std::any_cast<Types>(value), true)) || ...);
}

}  // namespace

ProtoObject ProtoObject::FromEntries(const Entries& entries) {
    ProtoObject object;
    // A map without the entry makes at() throw std::out_of_range.
    object.m_Value = Load(ProtoBufUtils::ProtobufDeserialize<proto::ProtoValue>(entries.at(kEntryName)));
    return object;
}

void ProtoObject::SetValue(const std::any& value) {
    if (!value.has_value()) {
        m_Value = std::monostate{};
    } else if (!TryAssign(m_Value, value)) {
        // A value of an unknown type has no text but its type's name.
        throw std::invalid_argument(fmt::format("Unexpected Type:{0} for value:{0}", TypeName(value.type())));
    }
}

std::string ProtoObject::ToString() const {
    return std::visit(TextForm{}, m_Value);
}

ProtoObject::Entries ProtoObject::ToEntries() const {
    proto::ProtoValue record;
    std::visit(Store{record}, m_Value);
    return {{kEntryName, ProtoBufUtils::ProtobufSerialize(record)}};
}

}  // namespace marlune
