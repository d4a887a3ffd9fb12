// One HTTP exchange, carried out on a thread of its own. Destroying it abandons the exchange.
#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>

#include "net/NetPackage.h"
#include "net/wire/Bytes.h"

namespace marlune {

struct HttpReply {
    // Set when the exchange failed or the server answered with an error status.
    std::optional<std::string> error;
    std::string contentEncoding;
    Bytes body;
};

class HttpRequest {
public:
    // With a form it is a POST, without one a GET.
    explicit HttpRequest(std::string url, std::optional<Bytes> form = std::nullopt);
    ~HttpRequest();

    // Waits at most that long.
    bool IsDone(std::chrono::milliseconds patience = {}) const;
    // Waits until it is done.
    const HttpReply& Reply() const { return m_Reply.get(); }

private:
    struct Transfer;

    std::unique_ptr<Transfer> m_Transfer;
    std::shared_future<HttpReply> m_Reply;
};

struct HttpPackage : NetPackage {
    std::optional<std::string> error() const;
    // Inflated when it came compressed; throws when that fails.
    Bytes GetResponse() const;

    std::unique_ptr<HttpRequest> request;
};

}  // namespace marlune
