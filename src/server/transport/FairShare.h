// The order in which the branch's requests take the realm's time. The time is shared evenly between the addresses that
// have requests waiting, then between the accounts of each address, and an account's requests go in the order in which
// they came. Each party counts the time that it has been served; the one served least goes next. One that had nothing
// waiting comes back level with the least served of those that wait, so that it banks no time that it did not use,
// and is served next, however many others wait. So a stranger's many connections, accounts and addresses are worth
// only the addresses, and a player who asks now and then is answered ahead of any crowd.
//
// What a request cost is known once it has been served, and is counted then. Each step costs a few steps in ordered
// sets, which grow with the parties that wait. A party that waits for nothing is forgotten once it is no further ahead
// than the least served of the others, or, beyond a bound, when it is the least ahead of those remembered: so one who
// comes back from ever new addresses costs a bounded memory, and gains at most the little that the one forgotten was
// ahead by. Used under its owner's lock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace marlune::server {

// One level of the sharing: parties and what each has been served, in seconds of the realm's time.
template <typename Key>
class ShareLevel {
public:
    explicit ShareLevel(std::size_t mostAhead) : m_MostAhead(mostAhead) {}

    bool HasWaiting() const { return !m_Ready.empty(); }
    // The one that goes next; there must be one waiting.
    const Key& Next() const { return std::get<2>(*m_Ready.begin()); }

    // One more request of that party waits.
    void Add(const Key& key);
    // One of its requests is taken, at what it has been served until now, which is where the level stands.
    void Take(const Key& key);
    // What one of its requests cost, once it has been served.
    void Charge(const Key& key, double cost);

    std::size_t Known() const { return m_Parties.size(); }

private:
    struct Party {
        double served = 0;
        int waiting = 0;
        // Of those equally served, the one that has waited longest goes first.
        std::uint64_t since = 0;
    };
    using Ready = std::set<std::tuple<double, std::uint64_t, Key>>;

    void Unlist(const Key& key, const Party& party);
    void List(const Key& key, const Party& party);
    // Those that wait for nothing and are no further ahead than the level, who count as no more served than it, and
    // those least ahead beyond the bound.
    void Forget();

    const std::size_t m_MostAhead;
    std::map<Key, Party> m_Parties;
    Ready m_Ready;
    // The parties that wait for nothing but have been served more than the level stands at.
    std::set<std::pair<double, Key>> m_Ahead;
    double m_Standing = 0;
    std::uint64_t m_Arrivals = 0;
};

class FairShare {
public:
    using Job = std::function<void()>;
    // Of the addresses that wait for nothing, as many as the branch has connections by default.
    static constexpr int kMostRemembered = 4096;
    // An account of 0 has not logged in: such a connection counts as an account of its own.
    struct Party {
        std::string address;
        std::uint64_t account = 0;
    };
    struct Taken {
        Party party;
        Job job;
    };

    bool IsEmpty() const { return !m_Addresses.HasWaiting(); }
    void Add(const Party& party, Job job);
    // The job that goes next; there must be one.
    Taken Take();
    void Charge(const Party& party, double seconds);

    // The addresses that are remembered, for a test that looks at what the order holds.
    std::size_t KnownAddresses() const { return m_Addresses.Known(); }

private:
    struct FromAddress {
        ShareLevel<std::uint64_t> accounts{kMostRemembered};
        std::map<std::uint64_t, std::deque<Job>> jobs;
    };

    ShareLevel<std::string> m_Addresses{kMostRemembered};
    // Only while an address has jobs waiting: once it has none, its accounts start level again.
    std::map<std::string, FromAddress> m_Waiting;
};

}  // namespace marlune::server
