// What the trials share.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "soak/Trials.h"

namespace marlune::soak {

inline constexpr int kLevels = 60;

// From 0 to one below the count.
inline int Roll(std::mt19937_64& dice, std::size_t count) {
    return static_cast<int>(dice() % count);
}

template <class List>
const auto& Pick(std::mt19937_64& dice, const List& list) {
    return list[Roll(dice, std::size(list))];
}

// Plays, and quits in good order. When the play throws, it leaves a screenshot and says where.
void PlayToTheEnd(const Round& round, const std::function<void(Player&)>& play);

// The prefab names of the screens that are shown now.
std::set<std::string> ShownScreens();
// The scene and its screens, for a failure's text.
std::string DescribeScreens();

// Taps through the login screen, and waits for the scene that follows it.
void PassLoginScreen(Player& player);

// From the map: stays, or enters a tank or a level, since a short walk seldom gets far in those.
void GoSomewhere(Player& player);

// For a trial in which errors are expected: remembers one that tells of a runaway allocation.
class AllocationWatch {
public:
    explicit AllocationWatch(Player& player);
    ~AllocationWatch();

    // Throws when there was one.
    void Check();

private:
    std::mutex m_Lock;
    std::string m_Seen;
    int m_Capture;
};

}  // namespace marlune::soak
