// How many more of something each address may do: a burst at once, and then a few a minute, as when many players
// behind one router register at the same time. It follows a bounded number of addresses, so a stranger with many of
// them costs it no more memory: when it has to forget one, it forgets those whose share has come back whole, or else
// the one that has been quiet longest, whose use the newcomer then takes on, so that forgetting gives nobody a share
// that was not there. Not safe across threads.
#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace marlune::server {

class AddressQuota {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::size_t kAddresses = 4096;

    AddressQuota(int burst, double perMinute, std::size_t addresses = kAddresses);

    // Takes one from the address's share, or answers false, and takes nothing, when that is used up.
    bool Take(const std::string& address, Clock::time_point now);
    // The addresses that it remembers, never more than its bound.
    std::size_t Followed() const { return m_Used.size(); }

private:
    struct Used {
        double count = 0;
        Clock::time_point at;
    };

    // What is used of the share once time has given some back.
    double UsedAt(const Used& used, Clock::time_point now) const;
    // Answers what the newcomer starts with as used: what a forgotten address had used that has not come back yet.
    double MakeRoom(Clock::time_point now);

    const double m_Burst;
    const double m_PerSecond;
    const std::size_t m_Addresses;
    std::unordered_map<std::string, Used> m_Used;
};

}  // namespace marlune::server
