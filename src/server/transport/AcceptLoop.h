// Listens for a server and hands it each connection that it accepts, on a socket whose handlers a `ConnectionGuard` of
// its own runs. Whatever befalls one connection stops none that come after: accepting pauses a moment while the
// process is short of descriptors or memory, which the connections that close give back, and goes on at once after
// any other failure, or after the server's own code threw as it took the connection in, which is logged. Its handlers
// run on the context that it is given; Stop may be called from any thread.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>
#include <functional>
#include <memory>
#include <string>

#include "server/transport/ConnectionGuard.h"

namespace marlune::server {

class AcceptLoop {
public:
    // The guard has yet to be told of the connection that the server makes of the socket.
    using Admit = std::function<void(asio::ip::tcp::socket socket, const std::shared_ptr<ConnectionGuard>& guard)>;

    // Throws, naming the address, when it cannot listen there. With port 0 it takes a free one.
    AcceptLoop(asio::io_context& io, Gate& gate, const std::string& address, int port, Admit admit);

    int Port() const { return m_Port; }
    void Start();
    // Accepts no more: what was accepted is handed on no further, and the listening socket is closed.
    void Stop();

private:
    void Accept();
    void Accepted(const asio::error_code& error, asio::ip::tcp::socket socket,
                  const std::shared_ptr<ConnectionGuard>& guard);
    void Pause();

    asio::io_context& m_Io;
    Gate& m_Gate;
    const Admit m_Admit;
    asio::strand<asio::io_context::executor_type> m_Strand;
    asio::ip::tcp::acceptor m_Acceptor;
    asio::steady_timer m_Pause;
    int m_Port = 0;
    // Only on the strand.
    bool m_IsStopped = false;
};

// Runs the context until it is stopped. A handler that threw, which no guard ran, is logged, and the rest go on.
void RunLogged(asio::io_context& io, std::string_view where);

}  // namespace marlune::server
