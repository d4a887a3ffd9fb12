// What the HTTP server's connections hold together, of requests still coming in and replies still going out, kept
// within one bound. Half of it is shared out evenly among all the connections that may be open at once, so that each
// is sure of a small part, more than any request or reply of the game needs; beyond its part, a connection takes from
// the other half while that has room. So strangers who send long bodies use up only that half, and a player's request
// still fits. Used on one thread.
#pragma once

#include <cstddef>

namespace marlune::server {

class ByteBudget {
public:
    // What one connection holds, given back when it ends.
    class Holding {
    public:
        explicit Holding(ByteBudget& budget) : m_Budget(budget) {}
        ~Holding() { Release(); }
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;

        // Holds that many bytes in place of what it held. False, still holding what it did, when there is no room.
        bool Hold(std::size_t bytes);
        void Release() { Hold(0); }

    private:
        ByteBudget& m_Budget;
        std::size_t m_Bytes = 0;
    };

    ByteBudget(std::size_t bound, int connections);

    // What each connection is sure of.
    std::size_t Share() const { return m_Share; }
    // What the connections hold beyond their shares, in all.
    std::size_t Beyond() const { return m_Beyond; }

private:
    std::size_t BeyondShare(std::size_t bytes) const { return bytes > m_Share ? bytes - m_Share : 0; }

    const std::size_t m_Share;
    const std::size_t m_Room;
    std::size_t m_Beyond = 0;
};

}  // namespace marlune::server
