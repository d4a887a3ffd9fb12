// What the binary reader and writer agree on: the format's codes, and the names that our types have in a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/FieldList.h"

namespace marlune::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    SystemClass = 3,
    Class = 4,
    StringArray = 6,
    PrimitiveArray = 7
};

enum class PrimitiveType : std::uint8_t { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11, DateTime = 13 };

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::uint8_t kSingleArray = 0;

constexpr std::string_view kLibraryName = "Marlune";
constexpr std::string_view kEnumValue = "value__";
constexpr std::string_view kListItems = "_items";
constexpr std::string_view kListSize = "_size";
constexpr std::string_view kListVersion = "_version";

// A length is written seven bits at a time, lowest first; the top bit says that more follow.
constexpr int kLengthBits = 7;
constexpr std::uint8_t kMoreLength = 0x80;

// Null for a type that is not a primitive.
std::optional<PrimitiveType> PrimitiveOf(const FieldType& type);
// Throws for a code that no field can have.
std::size_t SizeOf(PrimitiveType primitive);

bool IsNullable(const FieldType& type);
// What an optional or a shared_ptr holds; any other type as it is.
const FieldType& HeldType(const FieldType& type);
std::string TypeName(const FieldType& type);

// A date is a count of 100 ns ticks since the year 1, below two bits that say it is local time.
std::uint64_t EncodeDate(DateTime date);
DateTime DecodeDate(std::uint64_t bits);

}  // namespace marlune::nrbf
