// Blocking IPv4 TCP that carries frames: a little-endian count, then that many bytes. The tools' and tests' end of a
// connection; the game's own is SocketConnect.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "net/wire/Bytes.h"

namespace marlune {

// One thread at a time, since Asio allows no two on one socket.
class TcpStream {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    // Throws when it cannot connect within the limit.
    TcpStream(const std::string& host, int port, std::chrono::milliseconds limit);
    ~TcpStream();

    // Writes go out whole, one at a time. False when the limit ran out first; throws for a socket error.
    bool Write(std::string_view bytes, std::chrono::milliseconds limit);
    // None once either end has closed. Throws for a socket error, for a count that is negative or above maxSize, and
    // when the whole frame has not come by the deadline.
    std::optional<Bytes> ReadFrame(int maxSize, std::optional<Deadline> deadline = std::nullopt);
    // The IPv4 address of the other end, as text; empty once that has gone.
    std::string PeerAddress() const;
    // Ends both directions, and with them any read that is waiting.
    void Shutdown();
    // Also lets the socket go.
    void Close();

private:
    friend class TcpListener;
    struct State;
    explicit TcpStream(std::unique_ptr<State> state);

    std::unique_ptr<State> m_State;
};

// Whether the socket became ready for the poll events before the deadline. A shutdown or an error makes it ready, for
// the read or write that follows to find.
bool AwaitSocket(int socket, short events, TcpStream::Deadline deadline);

class TcpListener {
public:
    // Port 0 picks a free one. Throws when it cannot listen.
    TcpListener(const std::string& address, int port);
    ~TcpListener();

    int Port() const;
    // Null once Stop was called, which any thread may do.
    std::unique_ptr<TcpStream> Accept();
    void Stop();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace marlune
