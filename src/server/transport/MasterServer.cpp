#include "server/transport/MasterServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <set>

#include "net/transport/TcpStream.h"
#include "server/transport/Admittance.h"

namespace marlune::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kServicePath = "/service";
constexpr const char* kBinary = "application/octet-stream";

// The IPv4 address of either end of a socket, as text; empty when the socket is no longer connected.
std::string AddressOf(int socket, bool isPeer, int* port = nullptr) {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    const int found = isPeer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                             : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    char text[INET_ADDRSTRLEN] = {};
    if (found != 0 || address.sin_family != AF_INET || !inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text))) {
        return {};
    }
    if (port) {
        *port = ntohs(address.sin_port);
    }
    return text;
}

// A request has one deadline for all of it, its header and its body alike, and its reply another, so that a client
// that trickles its bytes, or takes them slowly, holds a worker no longer than those.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int socket, const ConnectionLimits& limits)
        : m_Socket(socket), m_ReadDeadline(Clock::now() + limits.requestTime), m_WriteTime(limits.sendTime) {}

    bool is_readable() const override { return m_Next < m_End || AwaitSocket(m_Socket, POLLIN, m_ReadDeadline); }
    bool is_writable() const override { return AwaitSocket(m_Socket, POLLOUT, WriteDeadline()); }

    ssize_t read(char* bytes, size_t size) override {
        while (m_Next == m_End) {
            if (!AwaitSocket(m_Socket, POLLIN, m_ReadDeadline)) {
                return -1;
            }
            const ssize_t count = recv(m_Socket, m_Buffer, sizeof(m_Buffer), MSG_DONTWAIT);
            if (count < 0 && IsWorthRetrying()) {
                continue;
            }
            if (count <= 0) {
                return count;
            }
            m_Next = 0;
            m_End = count;
        }
        const std::size_t count = std::min(size, m_End - m_Next);
        std::memcpy(bytes, m_Buffer + m_Next, count);
        m_Next += count;
        return static_cast<ssize_t>(count);
    }

    // All of it, or a failure.
    ssize_t write(const char* bytes, size_t size) override {
        for (std::size_t sent = 0; sent < size;) {
            if (!AwaitSocket(m_Socket, POLLOUT, WriteDeadline())) {
                return -1;
            }
            const ssize_t count = send(m_Socket, bytes + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count < 0 && !IsWorthRetrying()) {
                return -1;
            }
            sent += std::max<ssize_t>(count, 0);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = AddressOf(m_Socket, true, &port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { ip = AddressOf(m_Socket, false, &port); }
    socket_t socket() const override { return m_Socket; }

private:
    static bool IsWorthRetrying() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

    // The reply's time starts with its first byte.
    Clock::time_point WriteDeadline() const {
        if (!m_WriteDeadline) {
            m_WriteDeadline = Clock::now() + m_WriteTime;
        }
        return *m_WriteDeadline;
    }

    const int m_Socket;
    const Clock::time_point m_ReadDeadline;
    const std::chrono::milliseconds m_WriteTime;
    mutable std::optional<Clock::time_point> m_WriteDeadline;
    char m_Buffer[4096];
    std::size_t m_Next = 0;
    std::size_t m_End = 0;
};

// The name by which the client reached this machine, which is all that it can be sure to reach again.
std::string HostOf(const httplib::Request& request) {
    const std::string host = request.get_header_value("Host");
    return host.substr(0, host.find(':'));
}

void Answer(Realm& realm, Gate& gate, int branchPort, const httplib::Request& request, httplib::Response& response) {
    const Admission admission = gate.Admit(request.body);
    if (admission.fault == Fault::Kind::Drop || admission.fault == Fault::Kind::Ignore) {
        gate.Delay(admission.fault == Fault::Kind::Ignore ? std::chrono::minutes(1) : std::chrono::minutes(0));
        // A body that fails to come is the one way to make the library close the connection.
        response.set_content_provider(1, kBinary, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    const std::string branchAddress = HostOf(request) + ":" + std::to_string(branchPort);
    Bytes body =
        realm.Pack(admission.refusal ? *admission.refusal
                                     : realm.AnswerOnMaster(admission.request, branchAddress, request.remote_addr));
    if (admission.fault == Fault::Kind::Compress) {
        body = wire::Gzip(body);
        response.set_header("Content-Encoding", "gzip");
    }
    response.set_content(body, kBinary);
}

}  // namespace

// Serves one request on each connection, within the deadlines and the limits on connections.
class HttpService final : public httplib::Server {
public:
    explicit HttpService(const ConnectionLimits& limits)
        : m_Limits(limits), m_Admittance(limits.masterWorkers, limits.masterPerAddress) {
        new_task_queue = [workers = limits.masterWorkers] { return new httplib::ThreadPool(workers); };
    }

    // Ends the requests under way, and those that are still to come, so that the workers soon stop.
    void CloseAll() {
        const std::lock_guard guard(m_Lock);
        m_IsClosing = true;
        for (const int socket : m_Open) {
            shutdown(socket, SHUT_RDWR);
        }
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        bool isServed = false;
        if (const auto place = m_Admittance.Admit(AddressOf(socket, true)); place && Open(socket)) {
            DeadlineStream stream(socket, m_Limits);
            bool isClosed = false;
            isServed = process_request(stream, true, isClosed, nullptr);
            Close(socket);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return isServed;
    }

    bool Open(int socket) {
        const std::lock_guard guard(m_Lock);
        return !m_IsClosing && m_Open.insert(socket).second;
    }

    void Close(int socket) {
        const std::lock_guard guard(m_Lock);
        m_Open.erase(socket);
    }

    const ConnectionLimits m_Limits;
    Admittance m_Admittance;
    std::mutex m_Lock;
    std::set<int> m_Open;
    bool m_IsClosing = false;
};

MasterServer::MasterServer(Realm& realm, Gate& gate, const ConnectionLimits& limits, const std::string& address,
                           int port, int branchPort)
    : m_Http(std::make_unique<HttpService>(limits)) {
    m_Http->set_payload_max_length(kLargestRequest);
    m_Http->set_tcp_nodelay(true);
    // The library's own options would let a second server share the port.
    m_Http->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    m_Http->Get("/environment.php", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content("http://" + HostOf(request) + ":" + std::to_string(m_Port) + kServicePath, "text/plain");
    });
    m_Http->Post(kServicePath,
                 [&realm, &gate, branchPort](const httplib::Request& request, httplib::Response& response) {
                     Answer(realm, gate, branchPort, request, response);
                 });

    m_Port = port == 0 ? m_Http->bind_to_any_port(address) : m_Http->bind_to_port(address, port) ? port : -1;
    if (m_Port < 0) {
        throw std::runtime_error("The server cannot listen on " + address + ":" + std::to_string(port));
    }
    m_Thread = std::jthread([this] { m_Http->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!m_Http->is_running()) {
        std::this_thread::yield();
    }
}

MasterServer::~MasterServer() {
    m_Http->CloseAll();
    m_Http->stop();
}

}  // namespace marlune::server
