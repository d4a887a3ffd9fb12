// The order in which the branch's requests take the realm's time. The time is shared evenly between the addresses that
// have requests waiting, then between the accounts of each address, and an account's requests go in the order in which
// they came. Each party counts the time that it has been served; the one served least goes next, and of those equally
// served the one taken longest ago, or never taken since it was remembered, in the order in which those came.
//
// One that had nothing waiting comes back level with the least served of those that wait, so that it banks no time
// that it did not use; but its last request is forgiven it, as far as the level moved while it was away. The level
// moves by about one request of each address in a round, so that without that one whose request cost a little more
// than the crowd's, or who asks about as often as the realm comes round to each address, would come back still ahead
// by part of a request, and wait behind that part of a round. And of a crowd held up together, as when on a busy
// machine the threads that read their requests fall behind the realm, many come back level with him at once: he,
// served longest ago, goes first. So one who asks less than his address's share is served next, however many others
// wait; one who asks more, as a player syncing once a second does when the realm serves fewer requests a second than
// there are addresses, waits for his turn. What is forgiven is never more than what was left unused, and one who
// leaves between his requests for just as long as earns him the most is served at most twice as often as one who
// never stops. So a stranger's many connections, accounts and addresses are worth only the addresses, and a player
// who asks now and then is answered ahead of any crowd.
//
// What a request cost is known once it has been served, and is counted then. Each step costs a few steps in ordered
// sets, which grow with the parties that wait and those remembered. A party that waits for nothing is remembered until,
// beyond a bound, it is the least served of those remembered: so one who comes back from ever new addresses costs a
// bounded memory, and gains at most the little that the one forgotten was ahead by, and the first turn among those
// level with him, which a new address has anyway. Used under its owner's lock.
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
    const Key& Next() const { return std::get<3>(*m_Ready.begin()); }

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
        // The level's count of takes when it was last taken, 0 for one not taken since it was remembered, and its
        // place among those that came.
        std::uint64_t taken = 0;
        std::uint64_t came = 0;
        // Where the level stood when it last had nothing waiting, and what its last request cost.
        double idleFrom = 0;
        double lastCost = 0;
    };
    using Ready = std::set<std::tuple<double, std::uint64_t, std::uint64_t, Key>>;

    void Unlist(const Key& key, const Party& party);
    void List(const Key& key, const Party& party);
    // Those least served beyond the bound, of those that wait for nothing.
    void Forget();

    const std::size_t m_MostAhead;
    std::map<Key, Party> m_Parties;
    Ready m_Ready;
    // The parties that wait for nothing; those below the level count as level with it when they come back.
    std::set<std::pair<double, Key>> m_Ahead;
    double m_Standing = 0;
    std::uint64_t m_Arrivals = 0;
    std::uint64_t m_Takes = 0;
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
