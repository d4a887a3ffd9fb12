// Counts the connections that a server holds, in all and from each address (as `CountedAddress` gives it). When either
// limit is reached, a newcomer takes the place of the connection that has waited longest without proving anything (one
// that has not logged in, or whose request has not come whole), so that strangers who keep sockets open cannot keep a
// player out; before any of those, a connection that has been answered already and is only closing gives way. When
// every place is held by one that has proven itself, a newcomer takes the place of the oldest connection of the address
// that holds most, if that holds more than the newcomer's would: so strangers who log in many times from each of their
// addresses give way to players who hold fewer, and nobody is turned away while anyone holds more than he would. Safe
// on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace marlune::server {

class Admittance {
public:
    // Held for as long as its connection is open. The admittance must outlive it.
    class Place {
    public:
        Place(Admittance& admittance, std::string address, std::uint64_t admitted)
            : m_Admittance(admittance), m_Address(std::move(address)), m_Admitted(admitted), m_Since(admitted) {}
        ~Place() { m_Admittance.Release(*this); }
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

        // From now on a newcomer may take this place until it is kept. `close` closes its connection; it is called on
        // the newcomer's thread, outside the admittance's lock, and must not wait for the connection, or here at once
        // when a newcomer has taken the place already. The place counts as waiting since it was admitted.
        void Offer(std::function<void()> close);
        // While its connection has proven itself, or has a request that is being answered.
        void Keep();
        // May be taken again: as it was waiting before, or, `afresh`, from now on.
        void Yield(bool afresh = false);
        // Its connection has been answered and is only closing: a newcomer takes this place before any that waits, so
        // that a client who has its answer and connects again at once never finds its own last connection in the way.
        void Finish();

    private:
        friend class Admittance;

        Admittance& m_Admittance;
        const std::string m_Address;
        std::function<void()> m_Close;
        const std::uint64_t m_Admitted;
        std::uint64_t m_Since;
        bool m_IsKept = true;
        bool m_IsTaken = false;
        bool m_IsFinished = false;
    };

    Admittance(int most, int mostFromOneAddress);

    // Null when no place gives way to the connection.
    std::unique_ptr<Place> Admit(const std::string& address);

private:
    // Places in the order in which they were admitted, the oldest first.
    using Places = std::map<std::uint64_t, Place*>;
    // Places that may be taken, in the order in which they give way: those that are finished, then those that wait,
    // each the oldest first.
    using Queue = std::map<std::pair<bool, std::uint64_t>, Place*>;

    struct FromAddress {
        int count = 0;
        // All of its places, and those that may be taken.
        Places held;
        Queue waiting;
    };

    // The addresses that hold most first, and of those the one whose oldest place is oldest.
    using Rank = std::pair<int, std::uint64_t>;

    void Release(Place& place);
    // Under the lock. False when the newcomer is turned away; otherwise `close` closes the connection whose place it
    // takes, if it has to take one.
    bool MakeRoom(const std::string& address, std::function<void()>& close);
    Place* Fullest(int newcomersCount) const;
    void Hold(Place& place);
    void Forget(Place& place);
    void Wait(Place& place, bool afresh);
    void StopWaiting(Place& place);
    static Queue::key_type InQueue(const Place& place);
    std::function<void()> Take(Place& place);
    void List(FromAddress& from);
    void Unlist(const FromAddress& from);

    const int m_Most;
    const int m_MostFromOneAddress;
    std::mutex m_Lock;
    int m_Count = 0;
    std::uint64_t m_Next = 0;
    Queue m_Waiting;
    std::map<std::string, FromAddress> m_ByAddress;
    std::map<Rank, FromAddress*> m_Fullest;
};

}  // namespace marlune::server
