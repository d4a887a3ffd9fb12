#include "server/transport/RequestPace.h"

#include <algorithm>
#include <cmath>

namespace marlune::server {
namespace {

// Long enough that a steady flood counts more than a player's burst, short enough that one who stops is soon forgiven.
constexpr double kHalfLifeSeconds = 1;
// What a connection that has never asked counts as, so that the logarithm stays finite.
constexpr double kLeastAsked = 1.0 / 1024;

double Seconds(RequestPace::Clock::duration time) {
    return std::chrono::duration<double>(time).count();
}

}  // namespace

RequestPace::RequestPace(int burst, int perSecond, Clock::time_point now)
    : m_Burst(burst), m_PerSecond(perSecond), m_Turns(burst), m_FilledAt(now), m_AskedAt(now) {}

std::optional<RequestPace::Clock::time_point> RequestPace::Take(Clock::time_point now) {
    Refill(now);
    if (m_Turns < 1) {
        return now + std::chrono::ceil<Clock::duration>(std::chrono::duration<double>((1 - m_Turns) / m_PerSecond));
    }
    m_Turns -= 1;
    // What has been asked decays by the same factor on every connection, so that comparing its logarithm plus the time
    // over the half-life gives the same order at any moment.
    m_Asked *= std::exp2(-Seconds(now - m_AskedAt) / kHalfLifeSeconds);
    m_AskedAt = now;
    m_Standing = std::log2(m_Asked + kLeastAsked) + Seconds(now.time_since_epoch()) / kHalfLifeSeconds;
    m_Asked += 1;
    return std::nullopt;
}

void RequestPace::Refill(Clock::time_point now) {
    m_Turns = std::min(m_Burst, m_Turns + Seconds(now - m_FilledAt) * m_PerSecond);
    m_FilledAt = now;
}

}  // namespace marlune::server
