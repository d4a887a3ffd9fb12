// The object tags that input code compares against.
#pragma once

namespace marlune::GameTags {

// A level's fish.
inline constexpr const char* GT_FISH = "GT_FISH";
inline constexpr const char* GT_GAME = "GT_GAME";
inline constexpr const char* GT_ACC = "GT_ACC";
// The gate to the next sea area, and the slots of the tank's battle line-up.
inline constexpr const char* GATE = "Gate";
// The slots of the level's battle line-up.
inline constexpr const char* UI_FISH_BATTLE = "UI_FISH_BATTLE";

}  // namespace marlune::GameTags
