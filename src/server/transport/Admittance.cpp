#include "server/transport/Admittance.h"

namespace marlune::server {

Admittance::Admittance(int most, int mostFromOneAddress) : m_Most(most), m_MostFromOneAddress(mostFromOneAddress) {}

// A full address gives way among its own connections, so that strangers elsewhere lose nothing by it.
std::unique_ptr<Admittance::Place> Admittance::Admit(const std::string& address) {
    std::function<void()> close;
    std::unique_ptr<Place> place;
    {
        const std::lock_guard guard(m_Lock);
        const auto found = m_ByAddress.find(address);
        Waiting* givesWay = nullptr;
        if (found != m_ByAddress.end() && found->second.count >= m_MostFromOneAddress) {
            givesWay = &found->second.waiting;
        } else if (m_Count >= m_Most) {
            givesWay = &m_Waiting;
        }
        if (givesWay) {
            if (givesWay->empty()) {
                return nullptr;
            }
            close = Take(*givesWay->begin()->second);
        }
        ++m_Count;
        ++m_ByAddress[address].count;
        place = std::make_unique<Place>(*this, address);
        place->m_Since = ++m_Next;
    }
    if (close) {
        close();
    }
    return place;
}

// Its connection may still be closing, but it holds the place no longer.
std::function<void()> Admittance::Take(Place& place) {
    place.m_IsTaken = true;
    Forget(place);
    return std::move(place.m_Close);
}

void Admittance::Release(Place& place) {
    const std::lock_guard guard(m_Lock);
    if (!place.m_IsTaken) {
        Forget(place);
    }
}

void Admittance::Forget(Place& place) {
    StopWaiting(place);
    --m_Count;
    const auto found = m_ByAddress.find(place.m_Address);
    if (--found->second.count == 0) {
        m_ByAddress.erase(found);
    }
}

void Admittance::Wait(Place& place, bool afresh) {
    if (afresh) {
        place.m_Since = ++m_Next;
    }
    place.m_IsKept = false;
    m_Waiting.emplace(place.m_Since, &place);
    m_ByAddress.at(place.m_Address).waiting.emplace(place.m_Since, &place);
}

void Admittance::StopWaiting(Place& place) {
    if (!std::exchange(place.m_IsKept, true)) {
        m_Waiting.erase(place.m_Since);
        m_ByAddress.at(place.m_Address).waiting.erase(place.m_Since);
    }
}

void Admittance::Place::Offer(std::function<void()> close) {
    const std::lock_guard guard(m_Admittance.m_Lock);
    m_Close = std::move(close);
    m_Admittance.Wait(*this, false);
}

void Admittance::Place::Keep() {
    const std::lock_guard guard(m_Admittance.m_Lock);
    if (!m_IsTaken) {
        m_Admittance.StopWaiting(*this);
    }
}

void Admittance::Place::Yield(bool afresh) {
    const std::lock_guard guard(m_Admittance.m_Lock);
    if (m_IsTaken || (!m_IsKept && !afresh)) {
        return;
    }
    m_Admittance.StopWaiting(*this);
    m_Admittance.Wait(*this, afresh);
}

}  // namespace marlune::server
