#include "server/Stranger.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdint>
#include <stdexcept>

namespace marlune::server {

using Clock = std::chrono::steady_clock;

Stranger::Stranger(const std::string& from, int port, int receiveBuffer) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    if (receiveBuffer > 0) {
        setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    }
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    if (bind(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(m_Socket);
        throw std::runtime_error("A stranger cannot take the address " + from);
    }
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(m_Socket);
        throw std::runtime_error("A stranger cannot connect");
    }
}

Stranger::~Stranger() {
    close(m_Socket);
}

bool Stranger::Send(std::string_view bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t count = send(m_Socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) {
            return false;
        }
        sent += count;
    }
    return true;
}

bool Stranger::IsClosedWithin(std::chrono::milliseconds wait) {
    return ReadUntilClosed(wait, nullptr);
}

std::string Stranger::Receive(std::chrono::milliseconds wait) {
    std::string kept;
    ReadUntilClosed(wait, &kept);
    return kept;
}

bool Stranger::IsAnsweredWithin(std::chrono::milliseconds wait) {
    pollfd waiting{.fd = m_Socket, .events = POLLIN};
    char bytes[65536];
    return poll(&waiting, 1, static_cast<int>(wait.count())) > 0 && recv(m_Socket, bytes, sizeof(bytes), 0) > 0;
}

bool Stranger::ReadUntilClosed(std::chrono::milliseconds wait, std::string* kept) {
    const Clock::time_point end = Clock::now() + wait;
    pollfd waiting{.fd = m_Socket, .events = POLLIN};
    while (poll(&waiting, 1,
                std::max<int>(0, std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count())) > 0) {
        char bytes[65536];
        const ssize_t count = recv(m_Socket, bytes, sizeof(bytes), 0);
        if (count <= 0) {
            return true;
        }
        if (kept) {
            kept->append(bytes, count);
        }
    }
    return false;
}

std::optional<Bytes> Stranger::ReadFrame(std::optional<Clock::time_point> deadline) {
    for (;;) {
        if (m_Pending.size() >= wire::kCountSize) {
            const int length = wire::Peek<int>(m_Pending);
            if (length < 0 || length > wire::kMaxMessageSize) {
                throw std::length_error(fmt::format("A frame cannot be {} bytes long", length));
            }
            if (m_Pending.size() - wire::kCountSize >= static_cast<std::size_t>(length)) {
                Bytes frame = m_Pending.substr(wire::kCountSize, length);
                m_Pending.erase(0, wire::kCountSize + length);
                return frame;
            }
        }
        pollfd waiting{.fd = m_Socket, .events = POLLIN};
        const int wait =
            deadline ? std::max<int>(0, std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count())
                     : -1;
        const int ready = poll(&waiting, 1, wait);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            throw std::runtime_error("A frame did not come in time");
        }
        char bytes[65536];
        const ssize_t count = recv(m_Socket, bytes, sizeof(bytes), 0);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return std::nullopt;
        }
        m_Pending.append(bytes, count);
    }
}

bool Stranger::IsCutOffWithin(std::chrono::milliseconds wait) {
    pollfd waiting{.fd = m_Socket, .events = POLLRDHUP};
    return poll(&waiting, 1, static_cast<int>(wait.count())) > 0;
}

std::string PostHead(int masterPort, std::size_t bodySize) {
    return fmt::format(
        "POST /service HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", masterPort,
        bodySize);
}

std::optional<std::string> GetFrom(const std::string& from, int port, const std::string& target) {
    Stranger stranger(from, port);
    stranger.Send(fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nConnection: close\r\n\r\n", target, port));
    const std::string reply = stranger.Receive(std::chrono::seconds(5));
    const std::size_t end = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 200 ") || end == std::string::npos) {
        return std::nullopt;
    }
    return reply.substr(end + 4);
}

std::optional<Answer> AnswerIn(const std::string& reply) {
    const std::size_t end = reply.find("\r\n\r\n");
    return end == std::string::npos ? std::nullopt : std::optional(Decode(reply.substr(end + 4)));
}

std::optional<Answer> PostFrom(const std::string& from, int masterPort, const Bytes& body) {
    Stranger stranger(from, masterPort);
    stranger.Send(PostHead(masterPort, body.size()) + body);
    return AnswerIn(stranger.Receive(std::chrono::seconds(5)));
}

std::string AddressOf(int group, int index) {
    return fmt::format("127.{}.{}.{}", group, 1 + index / 250, 1 + index % 250);
}

namespace {

// Connects without waiting for the server to accept; -1 when the system has no socket to spare.
int OpenFrom(const std::string& from, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(socket);
        return -1;
    }
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 && errno != EINPROGRESS) {
        close(socket);
        return -1;
    }
    return socket;
}

}  // namespace

ReturningCrowd::ReturningCrowd(int port, int group, int addresses, int perAddress) {
    std::vector<std::string> from;
    for (int index = 0; index < addresses * perAddress; ++index) {
        from.push_back(AddressOf(group, index / perAddress));
    }
    m_Thread = std::jthread([this, port, from](std::stop_token stop) { Hold(stop, port, from); });
}

void ReturningCrowd::Hold(const std::stop_token& stop, int port, std::vector<std::string> addresses) {
    std::vector<pollfd> sockets;
    for (const std::string& from : addresses) {
        sockets.push_back({.fd = OpenFrom(from, port), .events = POLLIN | POLLRDHUP});
    }
    while (!stop.stop_requested()) {
        poll(sockets.data(), sockets.size(), 10);
        for (std::size_t index = 0; index < sockets.size(); ++index) {
            pollfd& socket = sockets[index];
            if (socket.fd >= 0 && socket.revents == 0) {
                continue;
            }
            if (socket.fd >= 0) {
                close(socket.fd);
                ++m_Reopened;
            }
            socket.fd = OpenFrom(addresses[index], port);
            socket.revents = 0;
        }
    }
    for (const pollfd& socket : sockets) {
        close(socket.fd);
    }
}

}  // namespace marlune::server
