// The HTTP side: the lookup that a client starts with, and the master server's requests, which the realm answers on
// the HTTP server's workers.
#pragma once

#include "server/transport/Gate.h"
#include "server/transport/HttpServer.h"

namespace marlune::server {

class MasterServer {
public:
    MasterServer(Realm& realm, Gate& gate, const ConnectionLimits& limits, const std::string& address, int port,
                 int branchPort);

    int Port() const { return m_Http->Port(); }
    void Stop() { m_Http->Stop(); }
    std::size_t Waiting() { return m_Http->Waiting(); }

private:
    HttpServer::Reply Serve(const HttpServer::Request& request);
    Reply AskRealm(const wire::Request& request, const HttpServer::Request& http);

    Realm& m_Realm;
    Gate& m_Gate;
    const int m_BranchPort;
    std::unique_ptr<HttpServer> m_Http;
};

}  // namespace marlune::server
