// The small pieces that the protocol is made of: little-endian numbers, counted texts, the URL escape and gzip.
#pragma once

#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace marlune {

using Bytes = std::string;

namespace wire {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the wire as they are");

// No frame, and nothing that is inflated, may be larger.
inline constexpr int kMaxMessageSize = 16 * 1024 * 1024;
inline constexpr int kCountSize = 4;

inline constexpr int kHeartbeatId = 1;
// The lowest status that is a failure, and the one that asks for a new login.
inline constexpr int kStatusFailed = 10000;
inline constexpr int kStatusSessionLost = 10001;

template <class Number>
void Append(Bytes& bytes, Number value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// The caller has checked that the bytes are there.
template <class Number>
Number Peek(std::string_view bytes) {
    Number value;
    std::memcpy(&value, bytes.data(), sizeof(value));
    return value;
}

// The bytes behind their count, as a text or a socket frame has them.
Bytes Counted(std::string_view bytes);
// The bytes behind a size that includes itself, as a record or a whole reply has them.
Bytes Sized(std::string_view bytes);

std::string UrlEscape(std::string_view text);
// None for a broken escape.
std::optional<std::string> UrlUnescape(std::string_view text);
// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

bool IsGzip(std::string_view bytes);
Bytes Gzip(std::string_view bytes);
// Throws for a damaged stream, and for one that inflates beyond kMaxMessageSize.
Bytes Gunzip(std::string_view bytes);

}  // namespace wire
}  // namespace marlune
