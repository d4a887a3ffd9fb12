/*
 * Converts between UTF-8 and code points, and trims, splits, replaces, parses and formats text.
 * Decoding, counting and cutting share TakeCharacter, which shortens the view it is given by at
 * least one byte, so their loops end on broken text too and agree on what counts as one character.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <bit>
#include <charconv>

namespace marlune {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

// Takes one character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: 0xE2 starts three bytes. A single one bit marks a
    // trailing byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacementCharacter;
    }
    // The mask keeps the lead's own bits, and each trailing byte adds six: E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and starts the next character, so E2 41 reads as a
        // replacement character and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= kLastCharacter ? character : kReplacementCharacter;
}

// The whole trimmed text must be a number that fits, so "12a", an empty text and an overflow all
// give nullopt. from_chars accepts no plus sign, hence its removal; "+-5" keeps its plus and
// fails.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        if (character < 0x80) {
            text += static_cast<char>(character);
            continue;
        }
        const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The shift leaves the length mark in the low byte, 0xC0, 0xE0 or 0xF0, and the cast drops
        // the rest. 0x20AC has two trailing bytes and starts with 0xE0 | 2 = 0xE2.
        text += static_cast<char>(0xFF80 >> trailing | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
        }
    }
    return text;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

std::string FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); ++i) {
        TakeCharacter(rest);
    }
    // Copies the original bytes, so broken ones are kept as they were.
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// Empty pieces are kept: "a,,b" gives three pieces, and an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern would match at every place without end.
    if (from.empty()) {
        return text;
    }
    // Steps past the inserted text, so replacing "a" with "aa" ends.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string FormatNumber(float value) {
    // Negative zero also equals 0, so it prints as "0", not "-0".
    return fmt::format("{:.7G}", value == 0 ? 0.0f : value);
}

std::string FormatNumber(double value) {
    return fmt::format("{:.15G}", value == 0 ? 0.0 : value);
}

std::string FormatThousands(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so the places still to come do not shift. -1234567 gets commas at 5
    // and 2, giving -1,234,567; -123 gets none after its sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, 1, ',');
    }
    return text;
}

}  // namespace marlune
