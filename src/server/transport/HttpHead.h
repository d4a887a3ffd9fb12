// The head of an HTTP/1.1 or HTTP/1.0 request, read strictly, since anyone may send one: a line that breaks the
// grammar, a field given twice, too many fields or too long a head, and a body whose length is not given plainly are
// all refused, each with the status that answers it. What the rules allow is read as they allow it: names of fields in
// any case, a bare line feed for a line's end, a target in absolute form, and bytes beyond ASCII in a field's value.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace marlune::server {

inline constexpr std::size_t kLargestHttpHead = 8 * 1024;
inline constexpr std::size_t kMostHttpFields = 32;

// Thrown with the status that the request is to be answered with.
class HttpRefusal : public std::runtime_error {
public:
    HttpRefusal(int status, const std::string& why) : std::runtime_error(why), status(status) {}

    const int status;
};

struct HttpHead {
    std::string method;
    // The target without its query.
    std::string path;
    // As the client named this server, with the port if it gave one: in the target if it is in absolute form, or else
    // in the field.
    std::string host;
    std::string targetHost;
    // HTTP/1.0, whose client is answered in kind.
    bool isOld = false;
    std::optional<std::size_t> contentLength;
    // The client waits for a word from the server before it sends the body.
    bool expectsContinue = false;
    // By their names in lower case.
    std::map<std::string, std::string> fields;
};

// Where the head ends in what has come so far, after its blank line; npos while it has not ended yet. Refuses a head
// that is already longer than one may be. `searched` is how much of it earlier calls have looked through, and is kept
// between them: each call looks only at what is new, so that a head sent a byte at a time is looked through once in
// all, not once for each byte.
std::size_t FindHeadEnd(std::string_view received, std::size_t& searched);
// The head with its blank line. Whether the body may be as long as it says is for the route to judge.
HttpHead ParseHead(std::string_view head);

}  // namespace marlune::server
