#include "server/AddressQuota.h"

#include <algorithm>

namespace marlune::server {

AddressQuota::AddressQuota(int burst, double perMinute, std::size_t addresses)
    : m_Burst(burst), m_PerSecond(perMinute / 60), m_Addresses(std::max<std::size_t>(addresses, 1)) {}

bool AddressQuota::Take(const std::string& address, Clock::time_point now) {
    auto found = m_Used.find(address);
    if (found == m_Used.end()) {
        found = m_Used.emplace(address, Used{MakeRoom(now), now}).first;
    }
    Used& used = found->second;
    used = {UsedAt(used, now), now};
    if (used.count + 1 > m_Burst) {
        return false;
    }
    used.count += 1;
    return true;
}

double AddressQuota::UsedAt(const Used& used, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - used.at).count();
    return std::max(0.0, used.count - std::max(0.0, seconds) * m_PerSecond);
}

// An address whose share has come back whole is as good as one never seen. One that is forgotten before then hands
// what it had used to the newcomer, since otherwise a stranger who goes round more addresses than are remembered would
// be given a whole new burst at each of them, every time round.
double AddressQuota::MakeRoom(Clock::time_point now) {
    if (m_Used.size() < m_Addresses) {
        return 0;
    }
    std::erase_if(m_Used, [&](const auto& entry) { return UsedAt(entry.second, now) == 0; });
    if (m_Used.size() < m_Addresses) {
        return 0;
    }
    const auto quietest = std::ranges::min_element(m_Used, {}, [](const auto& entry) { return entry.second.at; });
    const double used = UsedAt(quietest->second, now);
    m_Used.erase(quietest);
    return used;
}

}  // namespace marlune::server
