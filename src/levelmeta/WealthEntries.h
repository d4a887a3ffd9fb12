// Lists of currency rewards. The list's first child is the hidden template of an entry, which has its text as its own
// first child and an image "Type".
#pragma once

#include <string>
#include <vector>

namespace marlune {

class SceneObject;

// The values are the pictures' numbers.
enum class WealthPicture { Energy, Gold, Crystal };

struct WealthEntry {
    WealthPicture picture;
    int amount = 0;
    std::string unit{};
};

// Replaces the entries. Each reads "+" with its amount and unit, and an amount of 0 is left out.
void ShowWealthEntries(SceneObject& list, const std::vector<WealthEntry>& entries);

}  // namespace marlune
