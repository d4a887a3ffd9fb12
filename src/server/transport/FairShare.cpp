/*
 * Picks each next job in two steps, an address and then an account within it, with the same
 * ordering at both levels. Adding a job lists its party as waiting, taking one raises the level to
 * what that party has been served, and charging adds the cost later, which settles its next place.
 * A known party stands in one of two ordered sets, by whether it waits, under copies of its own
 * numbers.
 */
#include "server/transport/FairShare.h"

#include <algorithm>

namespace marlune::server {

template <typename Key>
void ShareLevel<Key>::Add(const Key& key) {
    const auto [found, isNew] = m_Parties.try_emplace(key, Party{.served = m_Standing});
    Party& party = found->second;
    if (party.waiting++ > 0) {
        return;
    }
    if (!isNew) {
        m_Ahead.erase({party.served, key});
    }
    // Taken at 8 for a cost of 4, a party stands at 12. If the level has moved from 8 to 9 when it
    // returns, 1 is forgiven and it counts as 11; from 10 on it is level.
    const double credit = std::min(party.lastCost, m_Standing - party.idleFrom);
    party.served = std::max(party.served - std::max(credit, 0.0), m_Standing);
    party.came = m_Arrivals++;
    List(key, party);
}

template <typename Key>
void ShareLevel<Key>::Take(const Key& key) {
    Party& party = m_Parties.at(key);
    m_Standing = std::max(m_Standing, party.served);
    // Must come before the numbers change, since the set's entry is found by the values it was
    // listed with.
    Unlist(key, party);
    party.taken = ++m_Takes;
    if (--party.waiting == 0) {
        party.idleFrom = m_Standing;
    }
    List(key, party);
    Forget();
}

template <typename Key>
void ShareLevel<Key>::Charge(const Key& key, double cost) {
    // The party may have been forgotten between its take and this charge; it then starts again at
    // the level, as one just taken.
    const auto [found, isNew] =
        m_Parties.try_emplace(key, Party{.served = m_Standing, .taken = m_Takes, .idleFrom = m_Standing});
    Party& party = found->second;
    if (!isNew) {
        Unlist(key, party);
    }
    party.served += cost;
    party.lastCost = cost;
    List(key, party);
    Forget();
}

template <typename Key>
void ShareLevel<Key>::Unlist(const Key& key, const Party& party) {
    if (party.waiting > 0) {
        m_Ready.erase({party.served, party.taken, party.came, key});
    } else {
        m_Ahead.erase({party.served, key});
    }
}

template <typename Key>
void ShareLevel<Key>::List(const Key& key, const Party& party) {
    if (party.waiting > 0) {
        m_Ready.emplace(party.served, party.taken, party.came, key);
    } else {
        m_Ahead.emplace(party.served, key);
    }
}

template <typename Key>
void ShareLevel<Key>::Forget() {
    while (m_Ahead.size() > m_MostAhead) {
        m_Parties.erase(m_Ahead.begin()->second);
        m_Ahead.erase(m_Ahead.begin());
    }
}

template class ShareLevel<std::string>;
template class ShareLevel<std::uint64_t>;

void FairShare::Add(const Party& party, Job job) {
    FromAddress& from = m_Waiting[party.address];
    from.jobs[party.account].push_back(std::move(job));
    from.accounts.Add(party.account);
    m_Addresses.Add(party.address);
}

FairShare::Taken FairShare::Take() {
    // A copy, since Next refers into the set entry that Take erases.
    const std::string address = m_Addresses.Next();
    m_Addresses.Take(address);
    const auto from = m_Waiting.find(address);
    const std::uint64_t account = from->second.accounts.Next();
    from->second.accounts.Take(account);
    const auto jobs = from->second.jobs.find(account);
    Taken taken{{address, account}, std::move(jobs->second.front())};
    jobs->second.pop_front();
    if (jobs->second.empty()) {
        from->second.jobs.erase(jobs);
    }
    if (from->second.jobs.empty()) {
        m_Waiting.erase(from);
    }
    return taken;
}

void FairShare::Charge(const Party& party, double seconds) {
    m_Addresses.Charge(party.address, seconds);
    if (const auto from = m_Waiting.find(party.address); from != m_Waiting.end()) {
        from->second.accounts.Charge(party.account, seconds);
    }
}

}  // namespace marlune::server
