/*
 * Runs a loopback HTTP server whose handler adds a note of each posted request to a string and
 * answers 503. The handler and TakeRequests share that string under the state's lock.
 */
#include "RecordingServer.h"

#include "engine/base/PendingWork.h"
#include "net/wire/Codec.h"
#include "server/transport/Gate.h"
#include "server/transport/HttpServer.h"

namespace marlune {

using server::HttpServer;

struct RecordingServer::State {
    std::mutex lock;
    std::string requests;
    server::Gate gate;
    // Declared last so that it is destroyed first, while the lock, string and gate that it uses
    // still exist.
    std::optional<HttpServer> http;
};

RecordingServer::RecordingServer() : m_State(new State) {
    State& state = *m_State;
    const auto note = [&state](const HttpServer::Request& posted) {
        const wire::Request request = wire::ParseRequest(posted.body);
        const std::lock_guard guard(state.lock);
        state.requests += std::to_string(request.actionId) + request.pairs["EventId"].ToString() + ";";
        return HttpServer::Reply{.status = 503};
    };
    std::vector<HttpServer::Route> routes = {
        {.method = "POST", .path = "/", .largestBody = server::kLargestRequest, .handler = note}};
    // Port 0 lets the system pick a free port, which Address then asks the server for.
    state.http.emplace(server::ConnectionLimits(), std::move(routes), state.gate, "127.0.0.1", 0);
}

// Defined here because unique_ptr can delete a State only where that type is complete.
RecordingServer::~RecordingServer() = default;

std::string RecordingServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(m_State->http->Port()) + "/";
}

std::string RecordingServer::TakeRequests() {
    PendingWork::WaitForAll(std::chrono::seconds(5));
    const std::lock_guard guard(m_State->lock);
    return std::exchange(m_State->requests, "");
}

}  // namespace marlune
