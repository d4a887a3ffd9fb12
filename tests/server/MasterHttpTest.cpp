// The master's HTTP as a stranger may write it: each request that breaks the rules gets its error status, or is
// closed, and never crashes the server or holds it up. Those that keep to them are read as the rules allow.
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <future>

#include "engine/base/Strings.h"
#include "server/ServerFixture.h"
#include "server/transport/Gate.h"
#include "server/transport/HttpHead.h"

namespace marlune::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kWait = 3s;
constexpr int kPollMilliseconds = 50;

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    return socket;
}

struct Exchanged {
    std::string reply;
    // Or else the client's wait, three times the longest that the server gives a request, ran out first.
    bool isClosedByServer = false;
};

// All that the server sends before it closes, or before the wait is over.
Exchanged ExchangeUntilClosed(int port, std::string_view request, std::string_view body = {}) {
    const int socket = Connect(port);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    Exchanged exchanged;
    std::string& reply = exchanged.reply;
    const Clock::time_point end = Clock::now() + kWait;
    while (Clock::now() < end) {
        pollfd waiting{.fd = socket, .events = POLLIN};
        if (poll(&waiting, 1, kPollMilliseconds) <= 0) {
            continue;
        }
        char bytes[4096];
        const ssize_t count = recv(socket, bytes, sizeof(bytes), 0);
        if (count <= 0) {
            exchanged.isClosedByServer = true;
            break;
        }
        reply.append(bytes, count);
        // A client that waits for leave to send its body.
        if (!body.empty() && reply.ends_with("100 Continue\r\n\r\n")) {
            send(socket, body.data(), body.size(), MSG_NOSIGNAL);
        }
    }
    close(socket);
    return exchanged;
}

std::string Exchange(int port, std::string_view request, std::string_view body = {}) {
    return ExchangeUntilClosed(port, request, body).reply;
}

// 0 for nothing.
int StatusOf(const std::string& reply) {
    return reply.starts_with("HTTP/1.1 ") || reply.starts_with("HTTP/1.0 ") ? ParseInt(reply.substr(9, 3)).value_or(0)
                                                                            : 0;
}

class MasterHttpTest : public ServerFixture {
protected:
    MasterHttpTest() {
        limits.firstBytesTime = 500ms;
        limits.requestTime = 1s;
        limits.masterWorkers = 1;
        limits.masterWaitingRequests = 1;
        StartServers();
    }

    std::string PostAnything() {
        constexpr std::string_view kBody = "actionId=1";
        const std::string head =
            fmt::format("POST /service HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", kBody.size());
        return Exchange(MasterPort(), head + std::string(kBody));
    }
};

TEST_F(MasterHttpTest, RequestsThatBreakTheRulesAreRefused) {
    const std::string host = "Host: 127.0.0.1\r\n";
    const std::string post = "POST /service HTTP/1.1\r\n" + host;
    std::string manyFields;
    for (int field = 0; field < 40; ++field) {
        manyFields += fmt::format("X-Field-{}: {}\r\n", field, field);
    }
    const struct {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"a head too long", post + "X-Long: " + std::string(9000, 'a') + "\r\n\r\n", 431},
        {"too many fields", post + manyFields + "Content-Length: 0\r\n\r\n", 431},
        {"a body too long", post + fmt::format("Content-Length: {}\r\n\r\n", kLargestRequest + 1), 413},
        {"a length of many digits", post + "Content-Length: 00000000000000000001\r\n\r\n", 413},
        {"a garbled length", post + "Content-Length: 12ab\r\n\r\n", 400},
        {"a negative length", post + "Content-Length: -1\r\n\r\n", 400},
        {"two lengths", post + "Content-Length: 1\r\ncontent-length: 1\r\n\r\nx", 400},
        {"no length", post + "\r\n", 411},
        {"a chunked body", post + "Transfer-Encoding: chunked\r\n\r\n1\r\nx\r\n0\r\n\r\n", 411},
        {"an unknown path", "GET /admin HTTP/1.1\r\n" + host + "\r\n", 404},
        {"a GET of the service", "GET /service HTTP/1.1\r\n" + host + "\r\n", 405},
        {"a body on the lookup", "GET /environment.php HTTP/1.1\r\n" + host + "Content-Length: 3\r\n\r\nabc", 413},
        {"no host", "GET /environment.php HTTP/1.1\r\n\r\n", 400},
        {"a host with a slash", "GET /environment.php HTTP/1.1\r\nHost: a/b\r\n\r\n", 400},
        {"another version", "GET /environment.php HTTP/2.0\r\n" + host + "\r\n", 505},
        {"HTTP/1.0 without a host", "GET /environment.php HTTP/1.0\r\n\r\n", 400},
        {"an absolute target without a host", "GET http:///environment.php HTTP/1.1\r\n" + host + "\r\n", 400},
        {"no version", "GET /environment.php\r\n" + host + "\r\n", 400},
        {"a target without its slash", "GET environment.php HTTP/1.1\r\n" + host + "\r\n", 400},
        {"a folded line", post + "Content-Length: 1\r\n  folded\r\n\r\nx", 400},
        {"a space before the colon", post + "Content-Length : 1\r\n\r\nx", 400},
        {"a control character", post + "X-Bad: a\x01z\r\nContent-Length: 1\r\n\r\nx", 400},
        {"a NUL", post + std::string("X-Bad: a\0z\r\nContent-Length: 1\r\n\r\nx", 35), 400},
        {"a bare carriage return", post + "X-Bad: a\rz\r\nContent-Length: 1\r\n\r\nx", 400},
        {"an unknown expectation", post + "Expect: money\r\nContent-Length: 1\r\n\r\n", 417},
        {"a body that stops short", post + "Content-Length: 10\r\n\r\nabc", 0},
        {"nothing at all", "", 0},
    };
    for (const auto& [what, request, status] : cases) {
        const Exchanged exchanged = ExchangeUntilClosed(MasterPort(), request);
        EXPECT_EQ(StatusOf(exchanged.reply), status) << what;
        EXPECT_TRUE(exchanged.isClosedByServer) << what << " was not closed at the deadline, nor answered sooner";
    }
    TestClient player(servers->Url(), kDevice);
    EXPECT_EQ(player.LogIn().status, 0) << "the server still serves";
}

// Each shape that the rules allow, of the lookup, which answers with the host that the request named.
TEST_F(MasterHttpTest, RequestsOfEveryShapeThatTheRulesAllowAreServed) {
    const struct {
        const char* what;
        std::string request;
        std::string_view version;
        std::string_view host;
    } cases[] = {
        {"lines that end in a bare line feed", "GET /environment.php HTTP/1.1\nHost: a\n\n", "1.1", "a"},
        {"line ends of both kinds", "GET /environment.php HTTP/1.1\r\nHost: a\n\r\n", "1.1", "a"},
        {"HTTP/1.0", "GET /environment.php HTTP/1.0\r\nHost: a\r\n\r\n", "1.0", "a"},
        {"a later HTTP/1.x", "GET /environment.php HTTP/1.7\r\nHost: a\r\n\r\n", "1.1", "a"},
        {"an absolute target", "GET http://reef:80/environment.php?Version=1 HTTP/1.1\r\nHost: a\r\n\r\n", "1.1",
         "reef"},
        {"an absolute target in capitals", "GET HTTP://REEF/environment.php HTTP/1.1\r\nHost: a\r\n\r\n", "1.1",
         "REEF"},
        {"HTTP/1.0 named by its target alone", "GET http://reef/environment.php HTTP/1.0\r\n\r\n", "1.0", "reef"},
        {"UTF-8 in a field", "GET /environment.php HTTP/1.1\r\nHost: a\r\nX-Name: \xe6\xb5\xb7\xe7\x9b\x97\r\n\r\n",
         "1.1", "a"},
    };
    for (const auto& [what, request, version, host] : cases) {
        const Exchanged exchanged = ExchangeUntilClosed(MasterPort(), request);
        EXPECT_TRUE(exchanged.reply.starts_with(fmt::format("HTTP/{} 200 OK\r\n", version))) << what << exchanged.reply;
        EXPECT_TRUE(exchanged.reply.ends_with(fmt::format("http://{}:{}/service", host, MasterPort()))) << what;
        EXPECT_TRUE(exchanged.isClosedByServer) << what;
    }
    EXPECT_TRUE(Exchange(MasterPort(), "GET /service HTTP/1.0\r\nHost: a\r\n\r\n").starts_with("HTTP/1.0 405"))
        << "a refusal too is in the client's version";
}

// The bytes of a body that is refused for its length are still on their way when the refusal is sent. Were the socket
// closed with them unread, the system would reset the connection, and many a client's system drops what it has not yet
// read of a connection that is reset, the refusal with it. So the client sends its body whole, and the connection ends
// in order after the refusal.
TEST_F(MasterHttpTest, ARefusalSentBeforeTheBodyHasComeEndsTheConnectionInOrder) {
    const std::string request =
        fmt::format("POST /service HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", kLargestRequest + 1) +
        std::string(kLargestRequest + 1, 'x');
    const int socket = Connect(MasterPort());
    // Less than the body, so that the client is still sending it when the refusal comes.
    constexpr int kSendBuffer = 16 * 1024;
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof(kSendBuffer));
    std::size_t sent = 0;
    for (ssize_t count = 0; sent < request.size() && count >= 0; sent += std::max<ssize_t>(count, 0)) {
        count = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    }
    std::string reply;
    char bytes[4096];
    ssize_t count = 0;
    while ((count = recv(socket, bytes, sizeof(bytes), 0)) > 0) {
        reply.append(bytes, count);
    }
    close(socket);
    EXPECT_EQ(sent, request.size());
    EXPECT_EQ(StatusOf(reply), 413) << reply;
    EXPECT_EQ(count, 0) << "the connection was reset";
}

TEST_F(MasterHttpTest, FieldNamesIgnoreCaseAndTheLookupNamesTheHostItWasReachedBy) {
    const std::string reply =
        Exchange(MasterPort(), "GET /environment.php?&Version=1 HTTP/1.1\r\nhOsT: reef.example:80\r\n\r\n");
    EXPECT_EQ(StatusOf(reply), 200);
    EXPECT_TRUE(reply.ends_with(fmt::format("\r\n\r\nhttp://reef.example:{}/service", MasterPort()))) << reply;
}

TEST_F(MasterHttpTest, ABodyThatWaitsForLeaveToComeIsAnswered) {
    const std::string body = "actionId=1";
    const std::string reply =
        Exchange(MasterPort(),
                 fmt::format("POST /service HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-Continue\r\n"
                             "CONTENT-LENGTH: {}\r\n\r\n",
                             body.size()),
                 body);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n")) << reply;
    EXPECT_NE(reply.find("Content-Type: application/octet-stream\r\n"), std::string::npos) << reply;
}

TEST_F(MasterHttpTest, WhatMayWaitForAWorkerIsBoundedAndOneMoreIsBusyAtOnce) {
    TestClient working(servers->Url(), "working");
    TestClient waiting(servers->Url(), "waiting");
    const auto ask = [](TestClient& player) { return player.AskMaster(MS_GetDivideServerIP, {{"Pid", "nobody"}}); };
    servers->Inject({.kind = Fault::Kind::Delay, .value = 2000});
    std::future<Answer> worked = std::async(std::launch::async, ask, std::ref(working));
    std::this_thread::sleep_for(200ms);
    std::future<Answer> waited = std::async(std::launch::async, ask, std::ref(waiting));
    std::this_thread::sleep_for(200ms);

    EXPECT_EQ(StatusOf(PostAnything()), 503);
    EXPECT_EQ(worked.wait_for(0s), std::future_status::timeout) << "the refusal waited for a worker";
    EXPECT_EQ(worked.get().Text("ServerIP"), "NoRecord");
    EXPECT_EQ(waited.get().Text("ServerIP"), "NoRecord");
}

// As the I/O thread looks for it: after each byte, in all that has come. Gives where the head ends, or npos.
std::size_t DribbleHead(std::string_view head, Clock::duration& took) {
    std::string received;
    std::size_t searched = 0;
    std::size_t end = std::string::npos;
    const Clock::time_point start = Clock::now();
    for (std::size_t count = 0; count < head.size() && end == std::string::npos; ++count) {
        received.push_back(head[count]);
        end = FindHeadEnd(received, searched);
    }
    took = Clock::now() - start;
    return end;
}

// A head that comes a byte at a time is looked through once in all, whatever it holds: a stranger's head of nothing but
// carriage returns, each of which could begin the blank line, costs the I/O thread no more than one of letters.
TEST(HttpHeadTest, AHeadSentAByteAtATimeCostsInProportionToItsLength) {
    Clock::duration took{};
    const std::string head = "POST /service HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 3\r\n\r\nabc";
    EXPECT_EQ(DribbleHead(head, took), head.size() - 3);
    EXPECT_EQ(DribbleHead("GET / HTTP/1.1\r\n\r\r\n\r\n", took), 21U);
    EXPECT_EQ(DribbleHead("GET / HTTP/1.1\nHost: a\n\r\n", took), 25U);

    // The least of a few tries, so that a busy machine does not decide it.
    const auto fastest = [](std::string_view pattern, std::size_t length) {
        std::string filled;
        while (filled.size() < length) {
            filled += pattern;
        }
        filled.resize(length);
        Clock::duration least = Clock::duration::max();
        for (int tries = 0; tries < 5; ++tries) {
            Clock::duration took{};
            EXPECT_EQ(DribbleHead(filled, took), std::string::npos);
            least = std::min(least, took);
        }
        return least;
    };
    // Eight times as long costs eight times as much where it is looked through once, and sixty-four times where it is
    // looked through again after each byte.
    constexpr int kLonger = 8;
    constexpr int kSlack = 3;
    const std::size_t longest = kLargestHttpHead - 1;
    const auto micros = [](Clock::duration time) { return std::chrono::duration<double, std::micro>(time).count(); };
    const std::pair<const char*, std::string_view> fillers[] = {
        {"letters", "A"}, {"carriage returns", "\r"}, {"short lines", "a\r\n"}, {"short bare lines", "a\n"}};
    for (const auto& [name, pattern] : fillers) {
        const Clock::duration whole = fastest(pattern, longest);
        const Clock::duration part = fastest(pattern, longest / kLonger);
        fmt::print("A head of {} bytes of {}, a byte at a time: {:.0f} us, and of an eighth as many {:.0f} us\n",
                   longest, name, micros(whole), micros(part));
        EXPECT_LT(whole, kSlack * kLonger * part) << name;
    }
}

}  // namespace
}  // namespace marlune::server
