/*
 * Takes in TCP connections one after another. The constructor opens the listening socket, Start
 * posts the first Accept, and each accept then leads to the next through Accepted, or through
 * Pause when resources run short, so one accept or one wait is pending at a time. These handlers
 * run on m_Strand, so the stop flag needs no lock. They hold a bare this, so the loop must outlive
 * them.
 */
#include "server/transport/AcceptLoop.h"

#include <fmt/format.h>
#include <asio/post.hpp>

#include "engine/base/Log.h"
#include "server/transport/Gate.h"

namespace marlune::server {
namespace {

using asio::ip::tcp;

// Long enough for connections to close meanwhile, short enough that a player who connects then hardly notices.
constexpr std::chrono::milliseconds kShortagePause{50};

bool IsShortOfResources(const asio::error_code& error) {
    return error == asio::error::no_descriptors || error.value() == ENFILE || error == asio::error::no_buffer_space ||
           error == asio::error::no_memory;
}

}  // namespace

AcceptLoop::AcceptLoop(asio::io_context& io, Gate& gate, const std::string& address, int port, Admit admit)
    : m_Io(io),
      m_Gate(gate),
      m_Admit(std::move(admit)),
      m_Strand(asio::make_strand(io)),
      m_Acceptor(m_Strand),
      m_Pause(m_Strand) {
    try {
        const tcp::endpoint endpoint(asio::ip::make_address_v4(address), static_cast<std::uint16_t>(port));
        m_Acceptor.open(endpoint.protocol());
        m_Acceptor.set_option(tcp::acceptor::reuse_address(true));
        m_Acceptor.bind(endpoint);
        m_Acceptor.listen(asio::socket_base::max_listen_connections);
        m_Port = m_Acceptor.local_endpoint().port();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The server cannot listen on {}:{}: {}", address, port, error.what()));
    }
}

void AcceptLoop::Start() {
    asio::post(m_Strand, [this] { Accept(); });
}

void AcceptLoop::Stop() {
    asio::post(m_Strand, [this] {
        m_IsStopped = true;
        asio::error_code ignored;
        // Ends a pending accept with an error; a handler that was already queued as a success is
        // caught by the flag.
        m_Acceptor.close(ignored);
        m_Pause.cancel();
    });
}

// Each connection runs on a strand of its own, which the guard watches.
void AcceptLoop::Accept() {
    auto guard = std::make_shared<ConnectionGuard>(m_Gate);
    const asio::any_io_executor executor = GuardedExecutor(asio::make_strand(m_Io), guard);
    m_Acceptor.async_accept(executor, [this, guard](const asio::error_code& error, tcp::socket socket) {
        Accepted(error, std::move(socket), guard);
    });
}

void AcceptLoop::Accepted(const asio::error_code& error, tcp::socket socket,
                          const std::shared_ptr<ConnectionGuard>& guard) {
    if (m_IsStopped || !m_Acceptor.is_open()) {
        return;
    }
    // Accepting again at once would likely fail the same way and spin.
    if (IsShortOfResources(error)) {
        Pause();
        return;
    }
    if (!error) {
        // An exception that got out of here would skip the Accept below, and no further connection
        // would be taken.
        try {
            // A peer that is already gone gives an error here instead of a throw, and the guard
            // then gets the default address.
            asio::error_code unknown;
            guard->SetPeer(socket.remote_endpoint(unknown).address().to_string());
            m_Gate.ThrowIfInjected(guard->Peer(), Fault::kAsAccepted);
            m_Admit(std::move(socket), guard);
        } catch (...) {
            LogCurrentException("taking a connection in, which is closed");
        }
    }
    Accept();
}

void AcceptLoop::Pause() {
    m_Pause.expires_after(kShortagePause);
    m_Pause.async_wait([this](const asio::error_code& error) {
        if (!error && !m_IsStopped) {
            Accept();
        }
    });
}

void RunLogged(asio::io_context& io, std::string_view where) {
    // After a handler threw, run may be called again without a restart; it returns normally once
    // the context is stopped or out of work.
    while (true) {
        try {
            io.run();
            return;
        } catch (...) {
            LogCurrentException(where);
        }
    }
}

}  // namespace marlune::server
