// Counts the connections that a server holds, in all and from each address. When either limit is reached, a newcomer
// takes the place of the connection that has waited longest without proving anything (one that has not logged in, or
// whose request has not come whole), so that strangers who keep sockets open cannot keep a player out; only when
// every place is held by one that has proven itself is the newcomer turned away. Safe on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace marlune::server {

class Admittance {
public:
    // Held for as long as its connection is open. The admittance must outlive it.
    class Place {
    public:
        Place(Admittance& admittance, std::string address) : m_Admittance(admittance), m_Address(std::move(address)) {}
        ~Place() { m_Admittance.Release(*this); }
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

        // From now on a newcomer may take this place until it is kept. `close` closes its connection; it is called on
        // the newcomer's thread, outside the admittance's lock, and must not wait for the connection. The place counts
        // as waiting since it was admitted.
        void Offer(std::function<void()> close);
        // While its connection has proven itself, or has a request that is being answered.
        void Keep();
        // May be taken again: as it was waiting before, or, `afresh`, from now on.
        void Yield(bool afresh = false);

    private:
        friend class Admittance;

        Admittance& m_Admittance;
        const std::string m_Address;
        std::function<void()> m_Close;
        std::uint64_t m_Since = 0;
        bool m_IsKept = true;
        bool m_IsTaken = false;
    };

    Admittance(int most, int mostFromOneAddress);

    // Null when every place that the connection might take is kept.
    std::unique_ptr<Place> Admit(const std::string& address);

private:
    // The places that may be taken, the one that has waited longest first.
    using Waiting = std::map<std::uint64_t, Place*>;

    struct FromAddress {
        int count = 0;
        Waiting waiting;
    };

    void Release(Place& place);
    // Under the lock.
    void Wait(Place& place, bool afresh);
    void StopWaiting(Place& place);
    void Forget(Place& place);
    std::function<void()> Take(Place& place);

    const int m_Most;
    const int m_MostFromOneAddress;
    std::mutex m_Lock;
    int m_Count = 0;
    std::uint64_t m_Next = 0;
    Waiting m_Waiting;
    std::map<std::string, FromAddress> m_ByAddress;
};

}  // namespace marlune::server
