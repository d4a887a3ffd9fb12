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
    // Closes every connection, and returns once the realm has let them all go.
    ~BranchServer();

    int Port() const { return m_Port; }

private:
    struct Service;
    std::unique_ptr<Service> m_Service;
    int m_Port = 0;
};

}  // namespace marlune::server
