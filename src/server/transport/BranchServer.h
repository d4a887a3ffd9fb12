// The branch server's sockets: a thread that accepts, and two for each connection, one that reads and answers and one
// that writes what the connection has to send.
#pragma once

#include <list>
#include <thread>

#include "net/transport/TcpStream.h"
#include "server/transport/Admittance.h"
#include "server/transport/Gate.h"

namespace marlune::server {

class BranchServer {
public:
    BranchServer(Realm& realm, Gate& gate, const ConnectionLimits& limits, const std::string& address, int port);
    ~BranchServer();

    int Port() const { return m_Port; }

private:
    class Connection;

    void AcceptConnections();

    Realm& m_Realm;
    Gate& m_Gate;
    const ConnectionLimits m_Limits;
    Admittance m_Admittance;
    TcpListener m_Listener;
    int m_Port;
    // Only the accepting thread touches the list while that runs.
    std::list<std::unique_ptr<Connection>> m_Connections;
    std::jthread m_Acceptor;
};

}  // namespace marlune::server
