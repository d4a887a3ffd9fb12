// How fast one connection may send requests, and how much it has asked of late. A burst comes at once, and then so
// many a second; one beyond that waits for its turn. What it has asked counts less the longer ago it was, and orders
// the requests that wait for the realm, so that a player who asks little goes ahead of a flood. Used on one thread.
#pragma once

#include <chrono>
#include <optional>

namespace marlune::server {

class RequestPace {
public:
    using Clock = std::chrono::steady_clock;

    RequestPace(int burst, int perSecond, Clock::time_point now);

    // Takes a request's turn, or says when the next turn comes.
    std::optional<Clock::time_point> Take(Clock::time_point now);
    // Of the request whose turn was taken last: lower for a connection that has asked less of late, and comparable
    // with any other connection's whenever they were taken.
    double Standing() const { return m_Standing; }

private:
    void Refill(Clock::time_point now);

    const double m_Burst;
    const double m_PerSecond;
    double m_Turns;
    Clock::time_point m_FilledAt;
    // What has been asked, as of m_AskedAt, each request counting half as much with each half-life.
    double m_Asked = 0;
    Clock::time_point m_AskedAt;
    double m_Standing = 0;
};

}  // namespace marlune::server
