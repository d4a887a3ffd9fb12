/*
 * Maps field types to the names, codes and sizes that stand for them in a message, and turns dates
 * into ticks and back. One table ties a primitive's field kind to its code, size and name, and
 * lookups search it by kind or by code. The writer puts these names and codes into the message,
 * and the reader compares what it finds with them, so a class name changed here no longer matches
 * messages already written. Nothing here keeps state.
 */
#include "data/storage/NrbfFormat.h"

#include <fmt/format.h>
#include <bit>

#include "data/storage/Nrbf.h"

namespace marlune::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from messages as they are");

struct Primitive {
    FieldKind kind;
    PrimitiveType code;
    std::size_t size;
    std::string_view name;
};

constexpr Primitive kPrimitives[] = {
    {FieldKind::Bool, PrimitiveType::Boolean, 1, "System.Boolean"},
    {FieldKind::Int32, PrimitiveType::Int32, 4, "System.Int32"},
    {FieldKind::Int64, PrimitiveType::Int64, 8, "System.Int64"},
    {FieldKind::Float, PrimitiveType::Single, 4, "System.Single"},
    {FieldKind::Double, PrimitiveType::Double, 8, "System.Double"},
    {FieldKind::Date, PrimitiveType::DateTime, 8, "System.DateTime"},
};

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr DateTime kFirstDate = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
// The low 62 bits hold the ticks and the top two the kind of time.
constexpr std::uint64_t kTickBits = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalTime = std::uint64_t{2} << 62;

const Primitive* FindPrimitive(FieldKind kind) {
    const Primitive* found = std::ranges::find(kPrimitives, kind, &Primitive::kind);
    return found == std::end(kPrimitives) ? nullptr : found;
}

// The game's own types carry their library's name when they are the argument of a generic type.
std::string GenericArgument(const FieldType& element) {
    const FieldKind kind = HeldType(element).kind;
    const bool isOurs = kind == FieldKind::Record || kind == FieldKind::Enum;
    return isOurs ? fmt::format("{}, {}", TypeName(element), kLibraryName) : TypeName(element);
}

}  // namespace

std::optional<PrimitiveType> PrimitiveOf(const FieldType& type) {
    const Primitive* primitive = FindPrimitive(type.kind);
    return primitive ? std::optional(primitive->code) : std::nullopt;
}

std::size_t SizeOf(PrimitiveType primitive) {
    const Primitive* found = std::ranges::find(kPrimitives, primitive, &Primitive::code);
    if (found == std::end(kPrimitives)) {
        throw NrbfError("an unknown primitive type");
    }
    return found->size;
}

// A plain string or vector does not count as nullable, although the reader accepts null for it and
// makes it empty.
bool IsNullable(const FieldType& type) {
    return type.kind == FieldKind::Optional || type.kind == FieldKind::Shared;
}

const FieldType& HeldType(const FieldType& type) {
    return IsNullable(type) ? type.element() : type;
}

// The primitive lookup goes by the type itself and not by what it holds, so an optional number
// finds no name and ends in the throw. A list of records called Foo has "Foo, Marlune" between its
// double brackets, a list of int just "System.Int32".
std::string TypeName(const FieldType& type) {
    const FieldType& held = HeldType(type);
    if (const Primitive* primitive = FindPrimitive(type.kind)) {
        return std::string(primitive->name);
    }
    if (held.kind == FieldKind::Text) {
        return "System.String";
    }
    if (held.kind == FieldKind::Enum && held.describeEnum != nullptr) {
        return fmt::format("AllEnum.{}", held.describeEnum().Name());
    }
    if (held.kind == FieldKind::Record && !held.recordName.empty()) {
        return std::string(held.recordName);
    }
    if (held.kind == FieldKind::List) {
        return fmt::format("System.Collections.Generic.List`1[[{}]]", GenericArgument(held.element()));
    }
    if (held.kind == FieldKind::Array) {
        return TypeName(held.element()) + "[]";
    }
    throw NrbfError("a field has a type that binary files cannot hold");
}

// One second after the first date is 1000 ms and so 10,000,000 ticks. The mask keeps the count out
// of the two kind bits.
std::uint64_t EncodeDate(DateTime date) {
    return (static_cast<std::uint64_t>((date - kFirstDate).count()) * kTicksPerMillisecond & kTickBits) | kLocalTime;
}

// The kind bits are dropped unread, and the division cuts off parts of a millisecond: 19,999 ticks
// give 1 ms.
DateTime DecodeDate(std::uint64_t bits) {
    return kFirstDate + TimeSpan((bits & kTickBits) / kTicksPerMillisecond);
}

}  // namespace marlune::nrbf
