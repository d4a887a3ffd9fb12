// A bare socket from a loopback address of its own, which does no more than its test tells it: the client that the
// servers' limits on connections are for. Every 127.x.y.z reaches a server that listens on 127.0.0.1.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/TestClient.h"

namespace marlune::server {

class Stranger {
public:
    // A small receive buffer makes one that does not read fill up soon.
    Stranger(const std::string& from, int port, int receiveBuffer = 0);
    ~Stranger();
    Stranger(const Stranger&) = delete;
    Stranger& operator=(const Stranger&) = delete;

    // False once the server has closed the connection.
    bool Send(std::string_view bytes);
    // Reads whatever comes, and drops it, until the server closes the connection or the wait is over.
    bool IsClosedWithin(std::chrono::milliseconds wait);
    // What comes until the server closes the connection or the wait is over.
    std::string Receive(std::chrono::milliseconds wait);
    // Whether something comes within the wait, which it reads and drops, before the server closes the connection.
    bool IsAnsweredWithin(std::chrono::milliseconds wait);
    // Whether the server closes the connection within the wait, seen without reading what it has sent: a server that
    // drops a connection with requests still unread resets it.
    bool IsCutOffWithin(std::chrono::milliseconds wait);
    // The next whole frame, without its count, as a player's client reads it; none once the server has closed the
    // connection. Throws when the frame has not all come by the deadline, and for a count beyond any frame's.
    std::optional<Bytes> ReadFrame(std::optional<std::chrono::steady_clock::time_point> deadline);
    // For a test that polls many strangers at once.
    int Descriptor() const { return m_Socket; }

private:
    // Whether the server closed the connection; what came before is added to `kept` unless that is null.
    bool ReadUntilClosed(std::chrono::milliseconds wait, std::string* kept);

    int m_Socket;
    // What came beyond the frames read so far.
    Bytes m_Pending;
};

// The head of a request to the master whose body is that long.
std::string PostHead(int masterPort, std::size_t bodySize);
// The answer in what the master sent back; none when that holds no reply.
std::optional<Answer> AnswerIn(const std::string& reply);

// The answer to a request to the master, its body posted over HTTP from that address as a stranger would; none when the
// connection closed without one.
std::optional<Answer> PostFrom(const std::string& from, int masterPort, const Bytes& body);

// The body of a GET of that target from that address; none when the connection closed without a whole reply of 200.
std::optional<std::string> GetFrom(const std::string& from, int port, const std::string& target);

// The index-th address of a group of them, 127.group.x.y; the servers' own players come from 127.0.0.1.
std::string AddressOf(int group, int index);

// Silent sockets from many addresses, so many from each, that a thread of the crowd's own opens again as soon as the
// server closes them: the stranger who would keep every place of a server full.
class ReturningCrowd {
public:
    ReturningCrowd(int port, int group, int addresses, int perAddress);

    // Those that the server closed, and that were opened again.
    int Reopened() const { return m_Reopened; }

private:
    void Hold(const std::stop_token& stop, int port, std::vector<std::string> addresses);

    std::atomic<int> m_Reopened = 0;
    std::jthread m_Thread;
};

}  // namespace marlune::server
