#include "server/transport/BranchServer.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/strand.hpp>
#include <condition_variable>
#include <map>
#include <thread>

#include "net/transport/SocketConnect.h"
#include "server/transport/AcceptLoop.h"
#include "server/transport/BranchConnection.h"
#include "server/transport/CountedAddress.h"

namespace marlune::server {
namespace {

using asio::ip::tcp;

static_assert(ConnectionLimits{}.silence >= 2 * SocketConnect::HearInterval, "A player who idles would be let go");

// Sockets take little of a thread; two keep one busy socket from delaying the rest.
constexpr int kSocketThreads = 2;
// The realm serves one request at a time; more than one worker lets an injected delay hold up only its own.
constexpr int kWorkers = 2;

}  // namespace

// Its members are made in the order in which they are needed, and so freed in the reverse order.
struct BranchServer::Service {
    Service(Realm& realm, Gate& gate, const ConnectionLimits& limits, const std::string& address, int port)
        : limits(limits),
          admittance(limits.connections, limits.connectionsPerAddress),
          frames{.budget{limits.branchHeldBytes, limits.connections}},
          context{realm,   gate,   this->limits,
                  workers, frames, [this](BranchConnection& connection) { Forget(connection); }},
          accepting(io, gate, address, port, [this](tcp::socket socket, const std::shared_ptr<ConnectionGuard>& guard) {
              Admit(std::move(socket), guard);
          }) {
        accepting.Start();
        for (int thread = 0; thread < kSocketThreads; ++thread) {
            threads.emplace_back([this] { RunLogged(io, "the branch server"); });
        }
    }

    ~Service() { Stop(); }

    // Stops accepting, and ends every connection, which returns once the realm has let each go: a request that a
    // worker has in hand is finished first, and those that wait are dropped as their turn comes.
    void Stop() {
        accepting.Stop();
        {
            const std::lock_guard guard(lock);
            isStopping = true;
            for (const auto& [address, held] : open) {
                if (const std::shared_ptr<BranchConnection> connection = held.lock()) {
                    connection->Disconnect();
                }
            }
        }
        std::unique_lock guard(lock);
        allEnded.wait(guard, [this] { return open.empty(); });
        guard.unlock();
        work.reset();
        io.stop();
        threads.clear();
    }

    // One too many is closed as it is dropped here.
    void Admit(tcp::socket socket, const std::shared_ptr<ConnectionGuard>& guard) {
        asio::error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        std::unique_ptr<Admittance::Place> place = error ? nullptr : admittance.Admit(CountedAddress(peer.address()));
        if (!place) {
            return;
        }
        auto connection = std::make_shared<BranchConnection>(context, std::move(socket), std::move(place));
        guard->Watch(connection, [ended = std::weak_ptr(connection)] {
            if (const std::shared_ptr<BranchConnection> connection = ended.lock()) {
                connection->Disconnect();
            }
        });
        {
            const std::lock_guard held(lock);
            if (isStopping) {
                return;
            }
            open.emplace(connection.get(), connection);
        }
        connection->Start();
    }

    void Forget(BranchConnection& connection) {
        const std::lock_guard guard(lock);
        open.erase(&connection);
        if (open.empty()) {
            allEnded.notify_all();
        }
    }

    const ConnectionLimits limits;
    Admittance admittance;
    // Before the connections, which give back what they hold as they close.
    FrameBudget frames;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    // Before the context, whose connections submit to them, and after the sockets' context, so that a connection that
    // a worker lets go last still finds it.
    RequestWorkers workers{kWorkers, limits.addressRequestBurst, limits.addressRequestsPerSecond};
    BranchContext context;

    std::mutex lock;
    std::condition_variable allEnded;
    bool isStopping = false;
    std::map<BranchConnection*, std::weak_ptr<BranchConnection>> open;

    AcceptLoop accepting;
    std::vector<std::jthread> threads;
};

BranchServer::BranchServer(Realm& realm, Gate& gate, const ConnectionLimits& limits, const std::string& address,
                           int port)
    : m_Service(std::make_unique<Service>(realm, gate, limits, address, port)), m_Port(m_Service->accepting.Port()) {}

BranchServer::~BranchServer() = default;

void BranchServer::Stop() {
    m_Service->Stop();
}

std::size_t BranchServer::Waiting() {
    return m_Service->workers.Waiting();
}

}  // namespace marlune::server
