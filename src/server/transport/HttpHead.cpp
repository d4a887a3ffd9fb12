#include "server/transport/HttpHead.h"

#include <algorithm>
#include <charconv>

namespace marlune::server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kVersion = "HTTP/1.1";
// More digits than this is more than any body that a route takes, and could not be held in a number anyway.
constexpr std::size_t kMostLengthDigits = 9;

constexpr int kBadRequest = 400;
constexpr int kLengthRequired = 411;
constexpr int kTooLarge = 413;
constexpr int kExpectationFailed = 417;
constexpr int kFieldsTooLarge = 431;
constexpr int kVersionNotSupported = 505;

bool IsAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsToken(std::string_view text) {
    constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return !text.empty() &&
           std::ranges::all_of(text, [&](char c) { return IsAlphanumeric(c) || kMarks.find(c) != kMarks.npos; });
}

// Printable, and neither a space nor beyond ASCII.
bool IsVisible(char c) {
    return c > ' ' && c < '\x7f';
}

// No control characters but the tab.
bool IsFieldValue(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == '\t' || (c >= ' ' && c != '\x7f'); });
}

// A name and perhaps a port, which goes back to the client inside the addresses it is given.
bool IsHost(std::string_view text) {
    constexpr std::string_view kMarks = ".-_:[]";
    return !text.empty() &&
           std::ranges::all_of(text, [&](char c) { return IsAlphanumeric(c) || kMarks.find(c) != kMarks.npos; });
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lower;
}

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsSomeVersion(std::string_view version) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return version.size() == kVersion.size() && version.starts_with("HTTP/") && isDigit(version[5]) &&
           version[6] == '.' && isDigit(version[7]);
}

// "METHOD /target HTTP/1.1", with one space between each.
void ReadRequestLine(std::string_view line, HttpHead& head) {
    const std::size_t first = line.find(' ');
    const std::size_t second = first == line.npos ? line.npos : line.find(' ', first + 1);
    if (second == line.npos || line.find(' ', second + 1) != line.npos) {
        throw HttpRefusal(kBadRequest, "The request line is not a method, a target and a version");
    }
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (!IsToken(method) || !target.starts_with('/') || !std::ranges::all_of(target, IsVisible)) {
        throw HttpRefusal(kBadRequest, "The request line has a bad method or target");
    }
    if (version != kVersion) {
        throw HttpRefusal(IsSomeVersion(version) ? kVersionNotSupported : kBadRequest, "Only HTTP/1.1 is spoken here");
    }
    head.method = method;
    head.path = target.substr(0, target.find('?'));
}

// "Name: value". A space before the colon, or at the start of a line that would fold the one before, is refused.
void ReadField(std::string_view line, HttpHead& head) {
    const std::size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = colon == line.npos ? std::string_view() : TrimSpaces(line.substr(colon + 1));
    if (colon == line.npos || !IsToken(name) || !IsFieldValue(value)) {
        throw HttpRefusal(kBadRequest, "A header line is not a name and a value");
    }
    if (head.fields.size() == kMostHttpFields) {
        throw HttpRefusal(kFieldsTooLarge, "The request has too many header lines");
    }
    if (!head.fields.emplace(Lower(name), value).second) {
        throw HttpRefusal(kBadRequest, "A header line comes twice");
    }
}

std::size_t ReadContentLength(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        throw HttpRefusal(kBadRequest, "The Content-Length is not a number");
    }
    if (text.size() > kMostLengthDigits) {
        throw HttpRefusal(kTooLarge, "The body is too long");
    }
    std::size_t length = 0;
    std::from_chars(text.data(), text.data() + text.size(), length);
    return length;
}

// What the fields say of the host and the body.
void ReadFraming(HttpHead& head) {
    const auto field = [&](const char* name) {
        const auto found = head.fields.find(name);
        return found == head.fields.end() ? std::nullopt : std::optional<std::string_view>(found->second);
    };
    if (field("transfer-encoding")) {
        throw HttpRefusal(kLengthRequired, "A body must come with its Content-Length, and in one piece");
    }
    const std::optional<std::string_view> host = field("host");
    if (!host || !IsHost(*host)) {
        throw HttpRefusal(kBadRequest, "The request does not name its host");
    }
    head.host = *host;
    if (const std::optional<std::string_view> length = field("content-length")) {
        head.contentLength = ReadContentLength(*length);
    }
    if (const std::optional<std::string_view> expectation = field("expect")) {
        if (Lower(*expectation) != "100-continue") {
            throw HttpRefusal(kExpectationFailed, "The only expectation met here is 100-continue");
        }
        head.expectsContinue = true;
    }
}

}  // namespace

std::size_t FindHeadEnd(std::string_view received, std::size_t& searched) {
    // The blank line may have begun in what was looked through already.
    const std::size_t looked = std::min(searched, received.size());
    const std::size_t from = looked - std::min(looked, kHeadEnd.size() - 1);
    const std::size_t end = received.find(kHeadEnd, from);
    searched = end == received.npos ? received.size() : end;
    if (end == received.npos ? received.size() >= kLargestHttpHead : end + kHeadEnd.size() > kLargestHttpHead) {
        throw HttpRefusal(kFieldsTooLarge, "The request's head is too long");
    }
    return end == received.npos ? end : end + kHeadEnd.size();
}

HttpHead ParseHead(std::string_view head) {
    HttpHead parsed;
    head.remove_suffix(kLineEnd.size());
    for (std::size_t start = 0, line = 0; start < head.size(); ++line) {
        const std::size_t end = head.find(kLineEnd, start);
        const std::string_view text = head.substr(start, end - start);
        if (line == 0) {
            ReadRequestLine(text, parsed);
        } else {
            ReadField(text, parsed);
        }
        start = end + kLineEnd.size();
    }
    ReadFraming(parsed);
    return parsed;
}

}  // namespace marlune::server
