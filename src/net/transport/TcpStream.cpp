/*
 * Gives blocking calls with time limits on top of Asio. A connect or a write starts as an
 * asynchronous operation, and Finish runs the stream's own context until that has ended or been
 * cancelled, so no thread works in the background. Reads bypass the context: they poll the
 * descriptor against a deadline, or block without one. A listener hands over an accepted
 * connection as a stream with its own context.
 */
#include "net/transport/TcpStream.h"

#include <poll.h>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <thread>

namespace marlune {

using asio::ip::tcp;

struct TcpStream::State {
    asio::io_context context;
    tcp::socket socket{context};
    // The result of the connect or the write that is under way.
    asio::error_code outcome;

    auto Completion() {
        return [this](asio::error_code error, const auto&) { outcome = error; };
    }

    // Runs the operation that was just started. False when it had to be cancelled at the limit.
    bool Finish(std::chrono::milliseconds limit) {
        // A context that has run out of work stays stopped, and without this the next run would
        // return at once.
        context.restart();
        context.run_for(limit);
        // Not stopped means that the operation is still pending. The second run lets its cancelled
        // handler finish before the return, since it refers to this state and to the caller's
        // buffer. A cancelled write may already have sent part of its bytes.
        if (!context.stopped()) {
            socket.cancel();
            context.run();
            return false;
        }
        if (outcome) {
            throw asio::system_error(outcome);
        }
        return true;
    }

    // False when the other end has closed.
    bool ReadExactly(Bytes& bytes, std::optional<Deadline> deadline) {
        asio::error_code error;
        if (!deadline) {
            asio::read(socket, asio::buffer(bytes), error);
        }
        // The deadline is one point in time for all rounds, so a peer that sends byte by byte does
        // not stretch it.
        for (std::size_t done = 0; deadline && done < bytes.size() && !error;) {
            if (!AwaitSocket(socket.native_handle(), POLLIN, *deadline)) {
                throw asio::system_error(asio::error::timed_out);
            }
            done += socket.read_some(asio::buffer(bytes.data() + done, bytes.size() - done), error);
        }
        // A close or a reset counts as the end even in the middle of a frame, and the bytes read
        // so far are dropped.
        if (error && error != asio::error::eof && error != asio::error::connection_reset) {
            throw asio::system_error(error);
        }
        return !error;
    }

    // Non-blocking from the start, as the asynchronous writes make it, so that reads before the first write behave as
    // after it.
    void Configure() {
        socket.set_option(tcp::no_delay(true));
        socket.native_non_blocking(true);
    }
};

bool AwaitSocket(int socket, short events, TcpStream::Deadline deadline) {
    pollfd waiting{.fd = socket, .events = events};
    for (;;) {
        // Rounded up, since 0.4 ms left would otherwise become 0 and end the wait early. Past the
        // deadline, 0 still looks once, whereas poll takes a negative time as endless. After a
        // signal the rest is computed anew.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int ready = ::poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready >= 0 || errno != EINTR) {
            // A failed poll, -1, also counts as ready, so that the next read or write meets the
            // error.
            return ready != 0;
        }
    }
}

TcpStream::TcpStream(std::unique_ptr<State> state) : m_State(std::move(state)) {}

TcpStream::TcpStream(const std::string& host, int port, std::chrono::milliseconds limit)
    : m_State(std::make_unique<State>()) {
    const auto addresses = tcp::resolver(m_State->context).resolve(tcp::v4(), host, std::to_string(port));
    m_State->socket.async_connect(*addresses.begin(), [this](asio::error_code error) { m_State->outcome = error; });
    if (!m_State->Finish(limit)) {
        throw asio::system_error(asio::error::timed_out);
    }
    m_State->Configure();
}

TcpStream::~TcpStream() = default;

bool TcpStream::Write(std::string_view bytes, std::chrono::milliseconds limit) {
    // All at once where the socket has room, so that frames which were written together also arrive together.
    const auto untilDone = [&](asio::error_code error, std::size_t written) {
        // How much the next write may take, 0 to stop: after 30,000 of 100,000 bytes it asks for
        // the other 70,000, where Asio's default asks for at most 65,536.
        return error ? 0 : bytes.size() - written;
    };
    asio::async_write(m_State->socket, asio::buffer(bytes), untilDone, m_State->Completion());
    return m_State->Finish(limit);
}

std::optional<Bytes> TcpStream::ReadFrame(int maxSize, std::optional<Deadline> deadline) {
    Bytes bytes(wire::kCountSize, '\0');
    if (!m_State->ReadExactly(bytes, deadline)) {
        return std::nullopt;
    }
    const int length = wire::Peek<int>(bytes);
    // Checked before the resize, where a negative count would turn into a huge size. A count of 0
    // passes and gives an empty frame, not none.
    if (length < 0 || length > maxSize) {
        throw std::length_error("A frame cannot be " + std::to_string(length) + " bytes long");
    }
    bytes.resize(length);
    return m_State->ReadExactly(bytes, deadline) ? std::optional(std::move(bytes)) : std::nullopt;
}

std::string TcpStream::PeerAddress() const {
    asio::error_code error;
    const tcp::endpoint peer = m_State->socket.remote_endpoint(error);
    return error ? std::string() : peer.address().to_string();
}

void TcpStream::Shutdown() {
    asio::error_code ignored;
    m_State->socket.shutdown(tcp::socket::shutdown_both, ignored);
}

void TcpStream::Close() {
    Shutdown();
    asio::error_code ignored;
    m_State->socket.close(ignored);
}

struct TcpListener::State {
    asio::io_context context;
    tcp::acceptor acceptor{context};
    std::atomic<bool> stopping = false;
};

TcpListener::TcpListener(const std::string& address, int port) : m_State(std::make_unique<State>()) {
    m_State->acceptor = {m_State->context, {asio::ip::make_address_v4(address), static_cast<unsigned short>(port)}};
}

TcpListener::~TcpListener() = default;

int TcpListener::Port() const {
    return m_State->acceptor.local_endpoint().port();
}

std::unique_ptr<TcpStream> TcpListener::Accept() {
    constexpr std::chrono::milliseconds kRetryPause{50};
    while (!m_State->stopping) {
        try {
            auto stream = std::make_unique<TcpStream::State>();
            m_State->acceptor.accept(stream->socket);
            stream->Configure();
            return std::unique_ptr<TcpStream>(new TcpStream(std::move(stream)));
        } catch (const asio::system_error&) {
            // Out of descriptors, or a peer that is gone already: both pass.
            std::this_thread::sleep_for(m_State->stopping ? std::chrono::milliseconds(0) : kRetryPause);
        }
    }
    return nullptr;
}

void TcpListener::Stop() {
    // Set before the shutdown, so that the accept it wakes finds the flag and returns null without
    // a pause.
    m_State->stopping = true;
    // Unlike a close, this wakes a thread that is waiting in accept.
    ::shutdown(m_State->acceptor.native_handle(), SHUT_RDWR);
}

}  // namespace marlune
