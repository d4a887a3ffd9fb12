#include "server/transport/AddressPaces.h"

namespace marlune::server {

struct AddressPaces::Held::Shared {
    std::mutex lock;
    RequestPace pace;
};

std::optional<RequestPace::Clock::time_point> AddressPaces::Held::Take(RequestPace::Clock::time_point now) {
    const std::lock_guard guard(m_Shared->lock);
    return m_Shared->pace.Take(now);
}

AddressPaces::AddressPaces(int burst, int perSecond) : m_Burst(burst), m_PerSecond(perSecond) {}

// The last connection of the address to close forgets its pace, unless a newer connection has begun one already.
AddressPaces::Held AddressPaces::Join(const std::string& address) {
    const std::lock_guard guard(m_Lock);
    std::weak_ptr<Held::Shared>& known = m_Paces[address];
    std::shared_ptr<Held::Shared> shared = known.lock();
    if (!shared) {
        shared = std::shared_ptr<Held::Shared>(
            new Held::Shared{.pace = RequestPace(m_Burst, m_PerSecond, RequestPace::Clock::now())},
            [this, address](Held::Shared* last) {
                delete last;
                Forget(address);
            });
        known = shared;
    }
    return Held(std::move(shared));
}

std::size_t AddressPaces::Known() {
    const std::lock_guard guard(m_Lock);
    return m_Paces.size();
}

void AddressPaces::Forget(const std::string& address) {
    const std::lock_guard guard(m_Lock);
    if (const auto found = m_Paces.find(address); found != m_Paces.end() && found->second.expired()) {
        m_Paces.erase(found);
    }
}

}  // namespace marlune::server
