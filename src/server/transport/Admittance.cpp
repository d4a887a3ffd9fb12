#include "server/transport/Admittance.h"

namespace marlune::server {

Admittance::Admittance(int most, int mostFromOneAddress) : m_Most(most), m_MostFromOneAddress(mostFromOneAddress) {}

std::unique_ptr<Admittance::Place> Admittance::Admit(const std::string& address) {
    std::function<void()> close;
    std::unique_ptr<Place> place;
    {
        const std::lock_guard guard(m_Lock);
        if (!MakeRoom(address, close)) {
            return nullptr;
        }
        place = std::make_unique<Place>(*this, address, ++m_Next);
        Hold(*place);
    }
    if (close) {
        close();
    }
    return place;
}

// A full address gives way among its own connections, so that strangers elsewhere lose nothing by it. Each place that
// a newcomer takes from the address that holds most leaves the addresses' counts more even than before, so strangers
// who come back at once cannot take turns at one another's places without end.
bool Admittance::MakeRoom(const std::string& address, std::function<void()>& close) {
    const auto found = m_ByAddress.find(address);
    const int count = found == m_ByAddress.end() ? 0 : found->second.count;
    Place* givesWay = nullptr;
    if (count >= m_MostFromOneAddress) {
        const Queue& waiting = found->second.waiting;
        givesWay = waiting.empty() ? nullptr : waiting.begin()->second;
    } else if (m_Count < m_Most) {
        return true;
    } else {
        givesWay = m_Waiting.empty() ? Fullest(count + 1) : m_Waiting.begin()->second;
    }
    if (!givesWay) {
        return false;
    }
    close = Take(*givesWay);
    return true;
}

// The oldest place of the address that holds most, when that holds more than the newcomer's would.
Admittance::Place* Admittance::Fullest(int newcomersCount) const {
    if (m_Fullest.empty()) {
        return nullptr;
    }
    const FromAddress& fullest = *m_Fullest.begin()->second;
    return fullest.count > newcomersCount ? fullest.held.begin()->second : nullptr;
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

void Admittance::Hold(Place& place) {
    FromAddress& from = m_ByAddress[place.m_Address];
    Unlist(from);
    ++m_Count;
    ++from.count;
    from.held.emplace(place.m_Admitted, &place);
    List(from);
}

void Admittance::Forget(Place& place) {
    StopWaiting(place);
    const auto found = m_ByAddress.find(place.m_Address);
    FromAddress& from = found->second;
    Unlist(from);
    --m_Count;
    --from.count;
    from.held.erase(place.m_Admitted);
    if (from.count == 0) {
        m_ByAddress.erase(found);
    } else {
        List(from);
    }
}

// The addresses that hold most come first, and of those the one whose oldest place is oldest.
void Admittance::List(FromAddress& from) {
    m_Fullest.emplace(Rank{-from.count, from.held.begin()->first}, &from);
}

void Admittance::Unlist(const FromAddress& from) {
    if (from.count > 0) {
        m_Fullest.erase(Rank{-from.count, from.held.begin()->first});
    }
}

void Admittance::Wait(Place& place, bool afresh) {
    if (afresh) {
        place.m_Since = ++m_Next;
    }
    place.m_IsKept = false;
    m_Waiting.emplace(InQueue(place), &place);
    m_ByAddress.at(place.m_Address).waiting.emplace(InQueue(place), &place);
}

void Admittance::StopWaiting(Place& place) {
    if (!std::exchange(place.m_IsKept, true)) {
        m_Waiting.erase(InQueue(place));
        m_ByAddress.at(place.m_Address).waiting.erase(InQueue(place));
    }
}

Admittance::Queue::key_type Admittance::InQueue(const Place& place) {
    return {!place.m_IsFinished, place.m_Since};
}

// A place that a newcomer took before it was offered has its connection closed at once.
void Admittance::Place::Offer(std::function<void()> close) {
    {
        const std::lock_guard guard(m_Admittance.m_Lock);
        if (!m_IsTaken) {
            m_Close = std::move(close);
            m_Admittance.Wait(*this, false);
            return;
        }
    }
    close();
}

void Admittance::Place::Keep() {
    const std::lock_guard guard(m_Admittance.m_Lock);
    if (!m_IsTaken) {
        m_Admittance.StopWaiting(*this);
    }
}

void Admittance::Place::Finish() {
    const std::lock_guard guard(m_Admittance.m_Lock);
    if (m_IsTaken || m_IsFinished) {
        return;
    }
    m_Admittance.StopWaiting(*this);
    m_IsFinished = true;
    m_Admittance.Wait(*this, false);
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
