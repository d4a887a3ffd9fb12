// The HTTP side: the lookup that a client starts with, and the master server's requests.
#pragma once

#include <thread>

#include "server/transport/Gate.h"

namespace marlune::server {

class HttpService;

class MasterServer {
public:
    MasterServer(Realm& realm, Gate& gate, const ConnectionLimits& limits, const std::string& address, int port,
                 int branchPort);
    ~MasterServer();

    int Port() const { return m_Port; }

private:
    std::unique_ptr<HttpService> m_Http;
    int m_Port = 0;
    std::jthread m_Thread;
};

}  // namespace marlune::server
