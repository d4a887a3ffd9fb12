#include "server/transport/HttpHead.h"

#include <algorithm>
#include <charconv>

namespace marlune::server {
namespace {

constexpr std::string_view kVersionName = "HTTP/";
constexpr std::size_t kVersionLength = 8;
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

// No control characters but the tab. Bytes beyond ASCII are text in some encoding, UTF-8 most often.
bool IsFieldValue(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '\t' || (byte >= ' ' && byte != '\x7f');
    });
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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "HTTP/1.1" and any later 1.x are read as 1.1, and "HTTP/1.0" as itself; another major version is not spoken here.
void ReadVersion(std::string_view version, HttpHead& head) {
    constexpr std::size_t kMajor = 5;
    constexpr std::size_t kMinor = 7;
    if (version.size() != kVersionLength || !version.starts_with(kVersionName) || !IsDigit(version[kMajor]) ||
        version[kMajor + 1] != '.' || !IsDigit(version[kMinor])) {
        throw HttpRefusal(kBadRequest, "The request line does not end in a version");
    }
    if (version[kMajor] != '1') {
        throw HttpRefusal(kVersionNotSupported, "Only HTTP/1.1 and HTTP/1.0 are spoken here");
    }
    head.isOld = version[kMinor] == '0';
}

bool StartsWithoutCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && Lower(text.substr(0, start.size())) == start;
}

// "http://host:port/path?query", as a proxy would send it: the host it names is the one the client reached.
std::string_view ReadAbsoluteTarget(std::string_view target, HttpHead& head) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithoutCase(target, scheme)) {
            const std::string_view rest = target.substr(scheme.size());
            const std::size_t path = rest.find_first_of("/?");
            const std::string_view authority = rest.substr(0, path);
            if (!IsHost(authority)) {
                throw HttpRefusal(kBadRequest, "The request's target names no host");
            }
            head.targetHost = authority;
            return path == rest.npos || rest[path] == '?' ? "/" : rest.substr(path);
        }
    }
    return target;
}

// "METHOD /target HTTP/1.1", with one space between each.
void ReadRequestLine(std::string_view line, HttpHead& head) {
    const std::size_t first = line.find(' ');
    const std::size_t second = first == line.npos ? line.npos : line.find(' ', first + 1);
    if (second == line.npos || line.find(' ', second + 1) != line.npos) {
        throw HttpRefusal(kBadRequest, "The request line is not a method, a target and a version");
    }
    const std::string_view method = line.substr(0, first);
    const std::string_view given = line.substr(first + 1, second - first - 1);
    if (!IsToken(method) || !std::ranges::all_of(given, IsVisible)) {
        throw HttpRefusal(kBadRequest, "The request line has a bad method or target");
    }
    const std::string_view target = ReadAbsoluteTarget(given, head);
    if (!target.starts_with('/')) {
        throw HttpRefusal(kBadRequest, "The request line has a bad method or target");
    }
    ReadVersion(line.substr(second + 1), head);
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
    // HTTP/1.1 asks for the field even where the target names the host, which then wins.
    const std::optional<std::string_view> host = field("host");
    if ((!host && (!head.isOld || head.targetHost.empty())) || (host && !IsHost(*host))) {
        throw HttpRefusal(kBadRequest, "The request does not name its host");
    }
    head.host = head.targetHost.empty() ? std::string(*host) : head.targetHost;
    if (const std::optional<std::string_view> length = field("content-length")) {
        head.contentLength = ReadContentLength(*length);
    }
    // A client of HTTP/1.0 does not wait for leave, so its expectation is ignored.
    if (const std::optional<std::string_view> expectation = field("expect"); expectation && !head.isOld) {
        if (Lower(*expectation) != "100-continue") {
            throw HttpRefusal(kExpectationFailed, "The only expectation met here is 100-continue");
        }
        head.expectsContinue = true;
    }
}

}  // namespace

std::size_t FindHeadEnd(std::string_view received, std::size_t& searched) {
    // The head ends at a line feed that a blank line follows, a carriage return before each line feed being optional.
    // `searched` stops at a line feed whose next bytes have not come yet.
    std::size_t end = received.npos;
    std::size_t feed = received.find('\n', std::min(searched, received.size()));
    for (; feed != received.npos; feed = received.find('\n', feed + 1)) {
        const std::string_view next = received.substr(feed + 1);
        if (next.starts_with('\n') || next.starts_with("\r\n")) {
            end = feed + (next.starts_with('\n') ? 2 : 3);
            break;
        }
        if (next.size() < 2) {
            break;
        }
    }
    searched = feed == received.npos ? received.size() : feed;
    if (end == received.npos ? received.size() >= kLargestHttpHead : end > kLargestHttpHead) {
        throw HttpRefusal(kFieldsTooLarge, "The request's head is too long");
    }
    return end;
}

HttpHead ParseHead(std::string_view head) {
    HttpHead parsed;
    for (std::size_t start = 0, line = 0;; ++line) {
        const std::size_t feed = head.find('\n', start);
        std::string_view text = head.substr(start, feed - start);
        if (text.ends_with('\r')) {
            text.remove_suffix(1);
        }
        if (text.empty() || feed == head.npos) {
            break;
        }
        if (line == 0) {
            ReadRequestLine(text, parsed);
        } else {
            ReadField(text, parsed);
        }
        start = feed + 1;
    }
    ReadFraming(parsed);
    return parsed;
}

}  // namespace marlune::server
