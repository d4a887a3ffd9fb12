// UTF-8 text and locale-free numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marlune {

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
// These count characters, not bytes.
int CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so "a,,b" gives three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// The whole text must be one number, with at most a sign and spaces around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// A float prints up to 7 significant digits and a double up to 15, without trailing zeros.
std::string FormatNumber(float value);
std::string FormatNumber(double value);
// 1234567 gives "1,234,567".
std::string FormatThousands(std::int64_t value);

}  // namespace marlune
