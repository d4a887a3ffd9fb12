#include "server/AddressQuota.h"

#include <algorithm>
#include <random>

namespace marlune::server {
namespace {

// A pace of 0 would never give back; this gives back once in some two thousand years.
constexpr double kSlowestPerMinute = 1e-9;
// Rounding leaves a share that has come back whole a trifle short of it.
constexpr double kRounding = 1e-9;
constexpr std::size_t kFirstForgetting = 1024;
// When every address followed is still using its share, looking again before this would find the same.
constexpr double kForgettingPause = 1;

std::string RandomSalt() {
    std::random_device random;
    return std::to_string(random()) + ":" + std::to_string(random()) + ":";
}

}  // namespace

AddressQuota::AddressQuota(int burst, double perMinute, std::size_t addresses)
    : m_Burst(burst),
      m_Interval(60 / std::max(perMinute, kSlowestPerMinute)),
      m_Addresses(std::max<std::size_t>(addresses, 1)),
      m_Salt(RandomSalt()),
      m_ForgetAt(std::min(kFirstForgetting, m_Addresses)) {}

bool AddressQuota::Take(const std::string& address, Clock::time_point now) {
    const double seconds = SecondsAt(now);
    const std::uint64_t key = KeyOf(address);
    if (const auto found = m_WholeAt.find(key); found != m_WholeAt.end()) {
        return TakeFrom(found->second, seconds);
    }
    if (!HasRoom(seconds)) {
        return TakeFrom(m_OthersWholeAt, seconds);
    }
    double wholeAt = seconds;
    if (!TakeFrom(wholeAt, seconds)) {
        return false;
    }
    m_WholeAt.emplace(key, wholeAt);
    return true;
}

double AddressQuota::SecondsAt(Clock::time_point now) const {
    return std::max(0.0, std::chrono::duration<double>(now - m_Start).count());
}

bool AddressQuota::TakeFrom(double& wholeAt, double now) const {
    const double from = std::max(wholeAt, now);
    const double used = (from - now) / m_Interval;
    if (used + 1 > m_Burst + kRounding) {
        return false;
    }
    wholeAt = from + m_Interval;
    return true;
}

bool AddressQuota::HasRoom(double now) {
    if (m_WholeAt.size() < m_ForgetAt) {
        return true;
    }
    if (m_WholeAt.size() >= m_Addresses && now < m_NextForgetting) {
        return false;
    }
    std::erase_if(m_WholeAt, [now](const auto& entry) { return entry.second <= now; });
    m_ForgetAt = std::clamp(2 * m_WholeAt.size(), std::min(kFirstForgetting, m_Addresses), m_Addresses);
    m_NextForgetting = now + kForgettingPause;
    return m_WholeAt.size() < m_Addresses;
}

std::uint64_t AddressQuota::KeyOf(const std::string& address) const {
    return std::hash<std::string>{}(m_Salt + address);
}

}  // namespace marlune::server
