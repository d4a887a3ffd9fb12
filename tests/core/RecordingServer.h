// A game server over HTTP that notes each request and refuses it, so that no reply reaches the bus.
#pragma once

#include <memory>
#include <string>

namespace marlune {

class RecordingServer {
public:
    RecordingServer();
    ~RecordingServer();

    std::string Address() const;
    // The requests since the last call, each as its number, its "EventId" if it has one, and a semicolon.
    std::string TakeRequests();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace marlune
