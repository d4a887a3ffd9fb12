// How many more of something each address may do: a burst at once, and then a few a minute, as when many players
// behind one router register at the same time. An address that it has never seen, or whose share has come back whole,
// always has its own burst, whatever other addresses have done: it forgets an address only once its share is whole,
// so that forgetting hands nobody a share that was not there, nor anyone else's debt. Each address that it follows
// takes a few dozen bytes, and it follows at most so many; beyond them, the newcomers that do not fit share one share
// among them all, so that a stranger with any number of addresses makes no more than that bound allows. Not safe
// across threads.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace marlune::server {

class AddressQuota {
public:
    using Clock = std::chrono::steady_clock;

    // Some 40 bytes each, so 10 MiB when every one is in use.
    static constexpr std::size_t kAddresses = 256 * 1024;

    AddressQuota(int burst, double perMinute, std::size_t addresses = kAddresses);

    // Takes one from the address's share, or answers false, and takes nothing, when that is used up.
    bool Take(const std::string& address, Clock::time_point now);
    // The addresses whose share has not come back whole yet, never more than its bound.
    std::size_t Followed() const { return m_WholeAt.size(); }

private:
    // Seconds since the quota began.
    double SecondsAt(Clock::time_point now) const;
    // A share is the time at which it is whole again: each use moves that one interval later.
    bool TakeFrom(double& wholeAt, double now) const;
    // Whether one more address can be followed, after the addresses whose share is whole have been forgotten.
    bool HasRoom(double now);
    // Salted, so that a stranger cannot choose addresses that count as someone else's.
    std::uint64_t KeyOf(const std::string& address) const;

    const double m_Burst;
    // Between two uses that come back.
    const double m_Interval;
    const std::size_t m_Addresses;
    const Clock::time_point m_Start = Clock::now();
    const std::string m_Salt;
    std::unordered_map<std::uint64_t, double> m_WholeAt;
    // The share of the newcomers that find every place taken by an address whose share is not whole.
    double m_OthersWholeAt = 0;
    // Forgetting looks at every address, so it waits until there are twice as many as it left, and, once they are
    // as many as may be, for a while.
    std::size_t m_ForgetAt;
    double m_NextForgetting = 0;
};

}  // namespace marlune::server
