/*
 * Keeps a fractional count of turns that passing time refills at a steady rate, never above the
 * burst, and that each granted request lowers by one.
 */
#include "server/transport/RequestPace.h"

#include <algorithm>

namespace marlune::server {

RequestPace::RequestPace(int burst, double perSecond, Clock::time_point now)
    : m_Burst(burst), m_PerSecond(perSecond), m_Turns(burst), m_FilledAt(now) {}

std::optional<RequestPace::Clock::time_point> RequestPace::Take(Clock::time_point now) {
    const std::optional<Clock::time_point> turn = Wait(now);
    if (!turn) {
        m_Turns -= 1;
    }
    return turn;
}

std::optional<RequestPace::Clock::time_point> RequestPace::Wait(Clock::time_point now) {
    Refill(now);
    if (m_Turns >= 1) {
        return std::nullopt;
    }
    // With 0.25 turns left at 2 a second, the wait is 0.75 / 2 = 0.375 seconds; rounding up keeps
    // the answer from falling before the turn is due.
    return now + std::chrono::ceil<Clock::duration>(std::chrono::duration<double>((1 - m_Turns) / m_PerSecond));
}

void RequestPace::Refill(Clock::time_point now) {
    m_Turns = std::min(m_Burst, m_Turns + std::chrono::duration<double>(now - m_FilledAt).count() * m_PerSecond);
    m_FilledAt = now;
}

}  // namespace marlune::server
