#include "server/transport/HttpServer.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <future>
#include <map>

#include "engine/base/Log.h"
#include "server/transport/AcceptLoop.h"
#include "server/transport/Admittance.h"
#include "server/transport/ByteBudget.h"
#include "server/transport/CountedAddress.h"
#include "server/transport/HttpHead.h"
#include "server/transport/WorkQueue.h"

namespace marlune::server {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Reply = HttpServer::Reply;
using Route = HttpServer::Route;

// What a connection reads at once while its head comes, which it holds as it comes, and at most once its whole request
// is held: a long body then takes the I/O thread a turn for what has come of it, not one for every few kilobytes, so
// that a crowd that sends long bodies does not leave the thread too busy to take in another's request.
constexpr std::size_t kHeadReadSize = 4096;
constexpr std::size_t kReadSize = 64 * 1024;
// Longer than any client waits for its reply.
constexpr std::chrono::minutes kSilenceFor{1};
// After its reply, how long a connection waits for the client to close before it is closed, and how much it reads and
// drops meanwhile: enough for what a client sends before it sees a refusal.
constexpr std::chrono::seconds kFinishTime{2};
constexpr std::size_t kMostDroppedAtEnd = 256 * 1024;

constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kLengthRequired = 411;
constexpr int kTooLarge = 413;
constexpr int kInternalError = 500;
constexpr int kBusy = 503;
constexpr const char* kBusyText = "The server is busy";

std::string_view StatusText(int status) {
    static const std::map<int, std::string_view> kTexts = {
        {200, "OK"},
        {400, "Bad Request"},
        {kNotFound, "Not Found"},
        {kMethodNotAllowed, "Method Not Allowed"},
        {kLengthRequired, "Length Required"},
        {kTooLarge, "Content Too Large"},
        {417, "Expectation Failed"},
        {431, "Request Header Fields Too Large"},
        {kInternalError, "Internal Server Error"},
        {kBusy, "Service Unavailable"},
        {505, "HTTP Version Not Supported"},
    };
    const auto found = kTexts.find(status);
    return found == kTexts.end() ? "Unknown" : found->second;
}

// A client of HTTP/1.0 is answered in its own version.
std::string HeadOf(const Reply& reply, bool isOld) {
    std::string head =
        fmt::format("HTTP/1.{} {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n", isOld ? 0 : 1,
                    reply.status, StatusText(reply.status), reply.contentType, reply.body.size());
    for (const auto& [name, value] : reply.fields) {
        head += name + ": " + value + "\r\n";
    }
    return head + "\r\n";
}

Reply Refused(int status, const std::string& why) {
    return {.status = status, .body = why + "\n"};
}

}  // namespace

// Its members are made in the order in which they are needed, and so freed in the reverse order.
struct HttpService {
    HttpService(const ConnectionLimits& limits, std::vector<Route> routes, Gate& gate, const std::string& address,
                int port);
    ~HttpService();

    void Stop();
    // Returns once it has been done there.
    void OnIoThread(const std::function<void()>& action);
    void EndConnections();
    void Admit(tcp::socket socket, const std::shared_ptr<ConnectionGuard>& guard);

    const ConnectionLimits limits;
    const std::vector<Route> routes;
    Admittance admittance;
    ByteBudget budget;
    // Every connection reads into this, on the I/O thread, so that one that is silent holds no buffer of its own.
    std::array<char, kReadSize> readBuffer{};
    // What the connections hold refers to the above, so it goes first.
    asio::io_context io;
    // Until it stops, since it may have nothing to wait for while it stops accepting.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    // How to end each connection that is open, on the I/O thread only.
    std::map<const void*, std::function<void()>> open;
    bool isStopping = false;
    AcceptLoop accepting;
    WorkQueue workers;
    std::jthread thread;
};

namespace {

// One client's connection, from its first byte to the end of its reply. Everything but the handler runs on the I/O
// thread; whatever is under way holds the connection.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(HttpService& service, tcp::socket socket, std::unique_ptr<Admittance::Place> place, std::string peer)
        : m_Service(service),
          m_Socket(std::move(socket)),
          m_Timer(m_Socket.get_executor()),
          m_Place(std::move(place)),
          m_Holding(service.budget),
          m_Peer(std::move(peer)) {}

    // Until its request has come whole, a newcomer may take its place when the server is full.
    void Start() {
        m_Place->Offer([connection = weak_from_this()] {
            if (const std::shared_ptr<Connection> self = connection.lock()) {
                self->Close();
            }
        });
        SetDeadline(m_Opened + std::min(m_Service.limits.firstBytesTime, m_Service.limits.requestTime));
        Read();
    }

    // At once, whatever it was doing.
    void End() { Close(); }

private:
    void Read() {
        m_Socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](asio::error_code error) {
            error ? self->Close() : self->ReadSome();
        });
    }

    void ReadSome() {
        const std::size_t most = m_Route ? m_HeadLength + m_BodyLength - m_Received.size() : kHeadReadSize;
        asio::error_code error;
        const std::size_t count = m_Socket.read_some(
            asio::buffer(m_Service.readBuffer.data(), std::clamp<std::size_t>(most, 1, kReadSize)), error);
        if (error == asio::error::would_block) {
            Read();
            return;
        }
        error ? Close() : Take(count);
    }

    void Take(std::size_t count) {
        if (m_Received.empty()) {
            SetDeadline(m_Opened + m_Service.limits.requestTime);
        }
        try {
            Append(count);
            if (!m_Route && !TakeHead()) {
                return;
            }
            m_Received.size() < m_HeadLength + m_BodyLength ? Read() : Dispatch();
        } catch (const HttpRefusal& refusal) {
            Send(Refused(refusal.status, refusal.what()));
        }
    }

    // Until the head has come, what comes is held as it comes. After, the whole request is held already, and whatever
    // comes beyond it is dropped.
    void Append(std::size_t count) {
        const char* bytes = m_Service.readBuffer.data();
        if (m_Route) {
            m_Received.append(bytes, std::min(count, m_HeadLength + m_BodyLength - m_Received.size()));
            return;
        }
        if (!m_Holding.Hold(m_Received.size() + count)) {
            throw HttpRefusal(kBusy, kBusyText);
        }
        m_Received.append(bytes, count);
    }

    // False when it has seen to what comes next itself: reading on for the rest of the head, or answering.
    bool TakeHead() {
        const std::size_t end = FindHeadEnd(m_Received, m_HeadSearched);
        if (end == std::string::npos) {
            Read();
            return false;
        }
        const HttpHead head = ParseHead(std::string_view(m_Received).substr(0, end));
        m_IsOld = head.isOld;
        m_Route = FindRoute(head);
        if (!m_Route) {
            return false;
        }
        m_HeadLength = end;
        m_BodyLength = head.contentLength.value_or(0);
        m_Host = head.host;
        HoldWhole();
        if (head.expectsContinue && m_Received.size() - m_HeadLength < m_BodyLength) {
            AskForBody();
            return false;
        }
        return true;
    }

    // Null when the request has been answered already.
    const Route* FindRoute(const HttpHead& head) {
        const std::vector<Route>& routes = m_Service.routes;
        const auto found = std::ranges::find_if(
            routes, [&](const Route& route) { return route.path == head.path && route.method == head.method; });
        if (found == routes.end()) {
            const auto onPath = std::ranges::find(routes, head.path, &Route::path);
            if (onPath == routes.end()) {
                throw HttpRefusal(kNotFound, "Nothing is served there");
            }
            Reply reply = Refused(kMethodNotAllowed, "That path takes another method");
            reply.fields.emplace_back("Allow", onPath->method);
            Send(reply);
            return nullptr;
        }
        if (found->largestBody > 0 && !head.contentLength) {
            throw HttpRefusal(kLengthRequired, "The body must come with its Content-Length");
        }
        if (head.contentLength.value_or(0) > found->largestBody) {
            throw HttpRefusal(kTooLarge, "The body is too long");
        }
        return &*found;
    }

    // As soon as the head gives the body's length, so that a body sent slowly holds from its start what it will take
    // at its end, and one that would not fit is refused before it has cost anything.
    void HoldWhole() {
        const std::size_t length = m_HeadLength + m_BodyLength;
        if (!m_Holding.Hold(length)) {
            throw HttpRefusal(kBusy, kBusyText);
        }
        m_Received.resize(std::min(m_Received.size(), length));
        m_Received.reserve(length);
    }

    void AskForBody() {
        static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(
            m_Socket, asio::buffer(kContinue),
            [self = shared_from_this()](asio::error_code error, std::size_t) { error ? self->Close() : self->Read(); });
    }

    void Dispatch() {
        if (m_Place) {
            m_Place->Keep();
        }
        KeepTimeless();
        // The body goes to the worker without a copy, and stays held until its reply takes its place.
        std::string body = std::move(m_Received);
        body.erase(0, m_HeadLength);
        HttpServer::Request request{
            .peer = m_Peer, .host = m_Host, .port = m_Service.accepting.Port(), .body = std::move(body)};
        const bool isTaken =
            m_Service.workers.TryPost([self = shared_from_this(), request = std::move(request)]() mutable {
                Answer(std::move(self), std::move(request));
            });
        if (!isTaken) {
            Send(Refused(kBusy, kBusyText));
        }
    }

    // On a worker. The reply takes the connection back to the I/O thread, so that the worker holds none of it.
    static void Answer(std::shared_ptr<Connection> self, HttpServer::Request request) {
        Reply reply = self->Handle(std::move(request));
        const asio::any_io_executor executor = self->m_Socket.get_executor();
        asio::post(executor, [self = std::move(self), reply = std::move(reply)] { self->Send(reply); });
    }

    // The request is gone by the time its reply is sent.
    Reply Handle(HttpServer::Request request) const {
        try {
            return m_Route->handler(request);
        } catch (...) {
            LogCurrentException("an HTTP request");
            return Refused(kInternalError, "The request could not be answered");
        }
    }

    void Send(const Reply& reply) {
        m_Received = std::string();
        if (reply.ending == Reply::Ending::Drop) {
            Close();
            return;
        }
        if (reply.ending == Reply::Ending::Silence) {
            m_Holding.Release();
            SetDeadline(Clock::now() + kSilenceFor);
            return;
        }
        std::string sending = HeadOf(reply, m_IsOld) + reply.body;
        if (!m_Holding.Hold(sending.size())) {
            // Not even a refusal fits when the bound leaves each connection less than that.
            reply.status == kBusy ? Close() : Send(Refused(kBusy, kBusyText));
            return;
        }
        m_Sending = std::move(sending);
        SetDeadline(Clock::now() + m_Service.limits.sendTime);
        // What the system takes at once is finished in this same handler: the client may have read its reply, and
        // connected again, before a handler of the write's could run, and its new connection must find this one ready
        // to give way.
        asio::error_code error;
        const std::size_t sent = m_Socket.write_some(asio::buffer(m_Sending), error);
        if (error && error != asio::error::would_block) {
            Close();
            return;
        }
        if (sent == m_Sending.size()) {
            Finish();
            return;
        }
        asio::async_write(m_Socket, asio::buffer(m_Sending) + sent,
                          [self = shared_from_this()](asio::error_code error, std::size_t) {
                              error ? self->Close() : self->Finish();
                          });
    }

    // A socket closed with bytes unread makes the system reset the connection, and the client's may drop the reply
    // before it is read. So the sending side ends first, and what the client still sends is read and dropped until it
    // closes too, for a bounded time and amount, or until a newcomer needs its place.
    void Finish() {
        m_Sending = std::string();
        m_Holding.Release();
        if (m_Place) {
            m_Place->Finish();
        }
        asio::error_code ignored;
        m_Socket.shutdown(tcp::socket::shutdown_send, ignored);
        SetDeadline(Clock::now() + kFinishTime);
        DropUntilClosed(0);
    }

    void DropUntilClosed(std::size_t dropped) {
        m_Socket.async_wait(tcp::socket::wait_read, [self = shared_from_this(), dropped](asio::error_code error) {
            if (error) {
                self->Close();
                return;
            }
            asio::error_code failure;
            const std::size_t count = self->m_Socket.read_some(asio::buffer(self->m_Service.readBuffer), failure);
            const bool isOver = (failure && failure != asio::error::would_block) || dropped + count > kMostDroppedAtEnd;
            isOver ? self->Close() : self->DropUntilClosed(dropped + count);
        });
    }

    // A wait that ends before the deadline was moved may still be on its way, and is told apart by the time.
    void SetDeadline(Clock::time_point deadline) {
        m_Timer.expires_at(deadline);
        m_Timer.async_wait([self = shared_from_this()](asio::error_code error) {
            if (!error && self->m_Timer.expiry() <= Clock::now()) {
                self->Close();
            }
        });
    }

    // While the request is answered, which may take the realm a while.
    void KeepTimeless() { m_Timer.expires_at(Clock::time_point::max()); }

    void Close() {
        m_Service.open.erase(this);
        asio::error_code ignored;
        m_Socket.shutdown(tcp::socket::shutdown_both, ignored);
        m_Socket.close(ignored);
        m_Timer.cancel();
        m_Place.reset();
        m_Received = std::string();
        m_Holding.Release();
    }

    HttpService& m_Service;
    tcp::socket m_Socket;
    asio::steady_timer m_Timer;
    std::unique_ptr<Admittance::Place> m_Place;
    // What its request, and then its reply, hold of what all the connections may.
    ByteBudget::Holding m_Holding;
    const std::string m_Peer;
    const Clock::time_point m_Opened = Clock::now();
    std::string m_Received;
    // How much of what has come has been looked through for the head's end.
    std::size_t m_HeadSearched = 0;
    const Route* m_Route = nullptr;
    std::size_t m_HeadLength = 0;
    std::size_t m_BodyLength = 0;
    std::string m_Host;
    bool m_IsOld = false;
    std::string m_Sending;
};

}  // namespace

HttpService::HttpService(const ConnectionLimits& limits, std::vector<Route> routes, Gate& gate,
                         const std::string& address, int port)
    : limits(limits),
      routes(std::move(routes)),
      admittance(limits.masterConnections, limits.masterConnectionsPerAddress),
      budget(limits.masterHeldBytes, limits.masterConnections),
      accepting(io, gate, address, port,
                [this](tcp::socket socket, const std::shared_ptr<ConnectionGuard>& guard) {
                    Admit(std::move(socket), guard);
                }),
      workers(limits.masterWorkers, limits.masterWaitingRequests) {
    accepting.Start();
    thread = std::jthread([this] { RunLogged(io, "the HTTP server"); });
}

HttpService::~HttpService() {
    Stop();
}

// Stops accepting and ends every connection, on the I/O thread, then lets the workers finish the requests that they
// have in hand, whose replies find their connections closed, and drops those that wait.
void HttpService::Stop() {
    if (!thread.joinable()) {
        return;
    }
    accepting.Stop();
    OnIoThread([this] { EndConnections(); });
    // The connections that the dropped requests hold are let go where they are used.
    std::deque<std::function<void()>> dropped = workers.Stop();
    OnIoThread([&dropped] { dropped.clear(); });
    work.reset();
    io.stop();
    thread.join();
}

void HttpService::OnIoThread(const std::function<void()>& action) {
    std::promise<void> done;
    asio::post(io, [&] {
        action();
        done.set_value();
    });
    done.get_future().wait();
}

void HttpService::EndConnections() {
    isStopping = true;
    const auto ending = open;
    for (const auto& [connection, end] : ending) {
        end();
    }
}

// One beyond the limits is closed as it goes, before it has cost more than its socket.
void HttpService::Admit(tcp::socket socket, const std::shared_ptr<ConnectionGuard>& guard) {
    asio::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error || isStopping) {
        return;
    }
    std::string address = CountedAddress(peer.address());
    std::unique_ptr<Admittance::Place> place = admittance.Admit(address);
    if (!place) {
        return;
    }
    socket.set_option(tcp::no_delay(true), error);
    socket.non_blocking(true, error);
    const auto connection =
        std::make_shared<Connection>(*this, std::move(socket), std::move(place), std::move(address));
    const auto end = [ended = std::weak_ptr(connection)] {
        if (const std::shared_ptr<Connection> connection = ended.lock()) {
            connection->End();
        }
    };
    guard->Watch(connection, end);
    open.emplace(connection.get(), end);
    connection->Start();
}

HttpServer::HttpServer(const ConnectionLimits& limits, std::vector<Route> routes, Gate& gate,
                       const std::string& address, int port)
    : m_Service(std::make_unique<HttpService>(limits, std::move(routes), gate, address, port)) {}

HttpServer::~HttpServer() = default;

void HttpServer::Stop() {
    m_Service->Stop();
}

int HttpServer::Port() const {
    return m_Service->accepting.Port();
}

std::size_t HttpServer::Waiting() {
    return m_Service->workers.Waiting();
}

}  // namespace marlune::server
