// How fast a connection, or an address as a whole, may send requests. A burst comes at once, and then so many a
// second; one beyond that waits for its turn. Used on one thread, or under its owner's lock.
#pragma once

#include <chrono>
#include <optional>

namespace marlune::server {

class RequestPace {
public:
    using Clock = std::chrono::steady_clock;

    RequestPace(int burst, double perSecond, Clock::time_point now);

    // Takes a request's turn, or says when the next turn comes.
    std::optional<Clock::time_point> Take(Clock::time_point now);
    // When the next turn comes, if it has not come yet; takes nothing.
    std::optional<Clock::time_point> Wait(Clock::time_point now);

private:
    void Refill(Clock::time_point now);

    const double m_Burst;
    const double m_PerSecond;
    double m_Turns;
    Clock::time_point m_FilledAt;
};

}  // namespace marlune::server
