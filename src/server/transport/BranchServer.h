// The branch server's sockets. A few threads serve them all and wait for none, and a few more carry their requests to
// the realm. A connection costs a descriptor, three timers and its buffers, so that thousands may be open.
#pragma once

#include <memory>
#include <string>

#include "server/LocalServers.h"

namespace marlune::server {

class Gate;
class Realm;

class BranchServer {
public:
    // Throws when it cannot listen.
    BranchServer(Realm& realm, Gate& gate, const ConnectionLimits& limits, const std::string& address, int port);
    // Stops, unless it has already.
    ~BranchServer();

    // Accepts no more, and closes every connection: returns once the realm has let them all go, when the request that
    // a worker has in hand has been answered. Those that wait are not carried out once the gate is closed.
    void Stop();

    int Port() const { return m_Port; }
    // For tests: the requests that wait for a worker.
    std::size_t Waiting();

private:
    struct Service;
    std::unique_ptr<Service> m_Service;
    int m_Port = 0;
};

}  // namespace marlune::server
