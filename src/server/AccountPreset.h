// An account that a test wants to start with, such as one in the middle of the game.
#pragma once

#include <string>

namespace marlune {
class FieldList;
}

namespace marlune::server {

struct AccountPreset {
    // "new", "midgame" or "level61": a file of assets/Server/Presets. Throws for another name.
    static AccountPreset Named(const std::string& name);
    // Changes a field by its name, as in "level=12" or "fullTank=true". Throws for anything else.
    void Set(const std::string& assignment);

    // The next one to play.
    int level = 1;
    bool tutorialDone = false;
    // Whether today's check-in has yet to open by itself.
    bool checkInDue = true;
    // -1 leaves what a new player has.
    int coins = -1;
    int diamonds = -1;
    int energy = -1;
    int friendPoints = -1;
    // How many of each prop, box and universal scale, and of the scales of each fish that it owns.
    int props = -1;
    int tanks = 1;
    // In each tank, unless the first is full.
    int fish = 0;
    int fishLevel = 1;
    bool fullTank = false;
    int ornaments = 0;
    int friends = 0;

    void ListFields(FieldList& fields);
};

}  // namespace marlune::server
