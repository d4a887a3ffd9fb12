/*
 * Gives all connections of one address a common pace. Join finds or makes it under the table's
 * lock, and Take then uses it under the pace's own lock, so addresses do not hold each other up
 * there. The table holds weak pointers, so the last Held to go destroys the pace, whose deleter
 * then removes the entry.
 */
#include "server/transport/AddressPaces.h"

namespace marlune::server {

struct AddressPaces::Held::Shared {
    std::mutex lock;
    RequestPace pace;
};

struct AddressPaces::Table {
    std::mutex lock;
    std::map<std::string, std::weak_ptr<Held::Shared>> paces;

    // Unless a newer connection of the address has begun a pace already.
    void Forget(const std::string& address) {
        const std::lock_guard guard(lock);
        if (const auto found = paces.find(address); found != paces.end() && found->second.expired()) {
            paces.erase(found);
        }
    }
};

std::optional<RequestPace::Clock::time_point> AddressPaces::Held::Take(RequestPace::Clock::time_point now) {
    const std::lock_guard guard(m_Shared->lock);
    return m_Shared->pace.Take(now);
}

AddressPaces::AddressPaces(int burst, int perSecond)
    : m_Burst(burst), m_PerSecond(perSecond), m_Table(std::make_shared<Table>()) {}

// The last connection of the address to close forgets its pace.
AddressPaces::Held AddressPaces::Join(const std::string& address) {
    const std::lock_guard guard(m_Table->lock);
    // A new address gets an empty pointer here, which locks to null just like one that has
    // expired.
    std::weak_ptr<Held::Shared>& known = m_Table->paces[address];
    std::shared_ptr<Held::Shared> shared = known.lock();
    if (!shared) {
        shared = std::shared_ptr<Held::Shared>(
            new Held::Shared{.pace = RequestPace(m_Burst, m_PerSecond, RequestPace::Clock::now())},
            [all = m_Table, address](Held::Shared* last) {
                delete last;
                // Forget takes the table's lock, so the last Held must not be let go while that is
                // held.
                all->Forget(address);
            });
        known = shared;
    }
    return Held(std::move(shared));
}

std::size_t AddressPaces::Known() {
    const std::lock_guard guard(m_Table->lock);
    return m_Table->paces.size();
}

}  // namespace marlune::server
