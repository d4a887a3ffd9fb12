// A monkey with a memory. It prefers what it has touched least, which takes it deep into every screen, and it can look
// for the way back to the map. Whenever the tutorial is running it may also do as it is told.
#pragma once

#include <map>
#include <set>
#include <string>

#include "playtest/Player.h"

namespace marlune::soak {

class Explorer {
public:
    explicit Explorer(Player& player) : m_Player(player) {}

    // One touch, and a short wait.
    void Touch();
    void Roam(double seconds);
    // Throws when no touch leads back to the bare map in reasonable time.
    void FindWayBack();

    const std::set<std::string>& ScreensSeen() const { return m_Seen; }

private:
    using Tally = std::map<std::string, int>;

    // False when nothing can be touched.
    bool TouchLeastUsed(Tally& tally, bool prefersExits);
    void StepBack(Tally& tally);
    void WaitAndLook();

    Player& m_Player;
    Tally m_Touches;
    std::set<std::string> m_Seen;
};

}  // namespace marlune::soak
