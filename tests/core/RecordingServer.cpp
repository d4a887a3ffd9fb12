#include "RecordingServer.h"

#include <httplib.h>

#include "engine/base/PendingWork.h"
#include "net/wire/Codec.h"

namespace marlune {

struct RecordingServer::State {
    httplib::Server http;
    int port = 0;
    std::thread listener;
    std::mutex lock;
    std::string requests;
};

RecordingServer::RecordingServer() : m_State(new State) {
    State& state = *m_State;
    state.http.Post(".*", [&state](const httplib::Request& posted, httplib::Response& response) {
        const wire::Request request = wire::ParseRequest(posted.body);
        const std::lock_guard guard(state.lock);
        state.requests += std::to_string(request.actionId) + request.pairs["EventId"].ToString() + ";";
        response.status = 503;
    });
    state.port = state.http.bind_to_any_port("127.0.0.1");
    state.listener = std::thread([&state] { state.http.listen_after_bind(); });
    while (!state.http.is_running()) {
        std::this_thread::yield();
    }
}

RecordingServer::~RecordingServer() {
    m_State->http.stop();
    m_State->listener.join();
}

std::string RecordingServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(m_State->port) + "/";
}

std::string RecordingServer::TakeRequests() {
    PendingWork::WaitForAll(std::chrono::seconds(5));
    const std::lock_guard guard(m_State->lock);
    return std::exchange(m_State->requests, "");
}

}  // namespace marlune
