#include "server/Stranger.h"

#include <arpa/inet.h>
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

bool Stranger::IsCutOffWithin(std::chrono::milliseconds wait) {
    pollfd waiting{.fd = m_Socket, .events = POLLRDHUP};
    return poll(&waiting, 1, static_cast<int>(wait.count())) > 0;
}

}  // namespace marlune::server
