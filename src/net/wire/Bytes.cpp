/*
 * Builds and takes apart the byte-level pieces of messages: length prefixes, URL escapes, hex text
 * and gzip streams. Gzip and Gunzip each open a zlib stream and hand it to Pump, which runs the
 * shared loop and enforces the size limit on the output. The other functions keep no state and
 * work on their argument alone.
 */
#include "net/wire/Bytes.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>
#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace marlune::wire {
namespace {

constexpr std::string_view kEscapedMarks = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
// The length is given because the last byte is zero, where a view made from the pointer alone
// would end.
constexpr std::string_view kGzipMagic{"\x1F\x8B\x08\x00", 4};
// zlib's way of asking for the gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

// Feeds the bytes through an opened stream until it ends.
Bytes Pump(z_stream& stream, std::string_view bytes, int (*step)(z_stream*, int), int flush) {
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    Bytes output;
    std::array<char, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Compressed input that is empty or cut short ends here too: inflate can make no progress
        // and returns Z_BUF_ERROR, so the loop cannot spin.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw std::runtime_error("The gzip stream is damaged");
        }
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so the output is at most 16384 bytes over the limit when this
        // throws.
        if (output.size() > kMaxMessageSize) {
            throw std::runtime_error("The gzip stream is too large");
        }
    }
    return output;
}

}  // namespace

Bytes Counted(std::string_view bytes) {
    Bytes counted;
    // The cast fixes the prefix at the width of an int, as size_t may be wider. "abc" gets the
    // count 3 here, and 7 in Sized.
    Append(counted, static_cast<int>(bytes.size()));
    return counted.append(bytes);
}

Bytes Sized(std::string_view bytes) {
    Bytes sized;
    Append(sized, static_cast<int>(bytes.size()) + kCountSize);
    return sized.append(bytes);
}

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ') {
            escaped += '+';
        } else if (byte < ' ' || byte > '~' || kEscapedMarks.find(character) != std::string_view::npos) {
            // The plus sign is among the marks, which keeps it apart from an escaped space: "a
            // b+c" becomes "a+b%2bc".
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::optional<std::string> UrlUnescape(std::string_view text) {
    std::string plain;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '%') {
            plain += text[index] == '+' ? ' ' : text[index];
            continue;
        }
        // index + 1 is at most the size, so substr cannot throw; a percent sign too near the end
        // yields fewer than two digits and is refused below.
        const std::string_view digits = text.substr(index + 1, 2);
        unsigned char byte = 0;
        if (digits.size() != 2 || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end()) {
            return std::nullopt;
        }
        plain += static_cast<char>(byte);
        index += digits.size();
    }
    return plain;
}

std::string ToHex(std::string_view bytes) {
    std::string digits;
    for (const char byte : bytes) {
        digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return digits;
}

bool IsGzip(std::string_view bytes) {
    return bytes.starts_with(kGzipMagic);
}

Bytes Gzip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    // Calls deflateEnd on leaving the scope, even when Pump throws; the stream itself lives on the
    // stack.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);
    return Pump(stream, bytes, deflate, Z_FINISH);
}

Bytes Gunzip(std::string_view bytes) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    return Pump(stream, bytes, inflate, Z_NO_FLUSH);
}

}  // namespace marlune::wire
