// The three stars of a level's rating: the children "One" to "Three" of a panel, each greyed by its cover "No".
#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace marlune {

inline constexpr std::array kStarNames{"One", "Two", "Three"};

constexpr bool IsStarCount(int count) {
    return count >= 0 && count <= std::ssize(kStarNames);
}

inline void UncoverStars(const SceneObject& starPanel, int count) {
    for (int index = 0; index < std::ssize(kStarNames); ++index) {
        starPanel.Child(kStarNames[index]).Child("No").SetActive(index >= count);
    }
}

}  // namespace marlune
