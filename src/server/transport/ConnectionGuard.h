// What runs every handler of one connection, on whatever executor it would run on otherwise: an exception that escapes
// one of them is logged once and ends that connection alone, so that a fault in the server's own code while it serves
// one client costs the others nothing. A connection's socket is made on a `GuardedExecutor`, and its timers and the
// work posted to it take the socket's executor, so that nothing of it runs unguarded. Include it only where sockets are
// made, since it brings Asio's executors in.
#pragma once

#include <asio/execution.hpp>
#include <asio/prefer.hpp>
#include <asio/query.hpp>
#include <asio/require.hpp>
#include <atomic>
#include <functional>
#include <memory>

namespace marlune::server {

class Gate;

class ConnectionGuard {
public:
    explicit ConnectionGuard(Gate& gate) : m_Gate(gate) {}

    // As it is accepted, before any handler runs.
    void SetPeer(std::string peer) { m_Peer = std::move(peer); }
    const std::string& Peer() const { return m_Peer; }
    // Once its connection has been made. `end` ends it; it is called, once, after the first handler that throws.
    void Watch(std::weak_ptr<void> connection, std::function<void()> end);

    template <class Function>
    void Run(Function& function) noexcept {
        // The handler may let go of the connection's last other hold as it unwinds, before its end has been called.
        const std::shared_ptr<void> kept = m_Connection.lock();
        try {
            StrikeIfInjected();
            function();
        } catch (...) {
            Fail();
        }
    }

private:
    void StrikeIfInjected();
    void Fail() noexcept;

    Gate& m_Gate;
    std::string m_Peer;
    std::weak_ptr<void> m_Connection;
    std::function<void()> m_End;
    std::atomic<bool> m_HasFailed = false;
};

// Another executor's handlers, each run by the guard.
template <class Inner>
class GuardedExecutor {
public:
    GuardedExecutor(Inner inner, std::shared_ptr<ConnectionGuard> guard) noexcept
        : m_Inner(std::move(inner)), m_Guard(std::move(guard)) {}

    template <class Property>
    auto query(const Property& property) const noexcept
        -> decltype(asio::query(std::declval<const Inner&>(), property)) {
        return asio::query(m_Inner, property);
    }

    template <class Property>
    auto require(const Property& property) const
        -> GuardedExecutor<std::decay_t<decltype(asio::require(std::declval<const Inner&>(), property))>> {
        return {asio::require(m_Inner, property), m_Guard};
    }

    template <class Property>
    auto prefer(const Property& property) const
        -> GuardedExecutor<std::decay_t<decltype(asio::prefer(std::declval<const Inner&>(), property))>> {
        return {asio::prefer(m_Inner, property), m_Guard};
    }

    template <class Function>
    void execute(Function function) const {
        m_Inner.execute([guard = m_Guard, function = std::move(function)]() mutable { guard->Run(function); });
    }

    friend bool operator==(const GuardedExecutor& one, const GuardedExecutor& other) noexcept {
        return one.m_Inner == other.m_Inner && one.m_Guard == other.m_Guard;
    }
    friend bool operator!=(const GuardedExecutor& one, const GuardedExecutor& other) noexcept {
        return !(one == other);
    }

private:
    Inner m_Inner;
    std::shared_ptr<ConnectionGuard> m_Guard;
};

}  // namespace marlune::server
