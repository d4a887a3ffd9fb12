/*
 * Converts by way of UTF-32: the UTF-8 side is left to Strings, and the loops here split and join
 * surrogate pairs.
 */
#include "engine/base/Utf16.h"

#include "engine/base/Strings.h"

namespace marlune {
namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;

bool IsIn(char32_t unit, char32_t firstSurrogate) {
    return unit >= firstSurrogate && unit < firstSurrogate + kSurrogateCount;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which gives 0xD83D here and 0xDE00 below. The low
            // half needs no subtraction, since 0x10000 is a multiple of 0x400.
            units += static_cast<char16_t>(kHighSurrogate + (character - kFirstPaired) / kSurrogateCount);
            units += static_cast<char16_t>(kLowSurrogate + character % kSurrogateCount);
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::u32string characters;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const char32_t unit = units[index];
        // A high unit pairs only with a low one directly after it. Otherwise it becomes U+FFFD
        // alone, and the next unit is judged afresh.
        if (IsIn(unit, kHighSurrogate) && index + 1 < units.size() && IsIn(units[index + 1], kLowSurrogate)) {
            ++index;
            characters += kFirstPaired + (unit - kHighSurrogate) * kSurrogateCount + (units[index] - kLowSurrogate);
        } else {
            characters += IsIn(unit, kHighSurrogate) || IsIn(unit, kLowSurrogate) ? U'\uFFFD' : unit;
        }
    }
    return EncodeUtf8(characters);
}

}  // namespace marlune
