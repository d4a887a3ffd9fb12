// What a level gives beyond its table: the continue offer, the fish skills that add moves or raise the score and how
// their gauges fill, the settlement's bonus for what is left, and the achievement that each cleared element counts
// for. The level's rules grant them, and the server bounds a level's result by them.
#pragma once

#include <algorithm>
#include <optional>

#include "data/DataEnums.h"

namespace marlune::levelgains {

// A level has one continue at most: moves for a watched ad, or for diamonds that the server charges.
inline constexpr int kMovesForAd = 3;
inline constexpr int kMovesForDiamonds = 5;
// A level against the clock turns a continue's moves into this many seconds each, and its settlement makes a special
// of each such many seconds left.
inline constexpr int kSecondsPerMove = 5;
// What the settlement adds for each move, or each kSecondsPerMove seconds, that is left.
inline constexpr int kLeftoverScore = 1200;

// The skill that adds moves adds at most this many at a time.
inline constexpr int kMostMovesOfASkill = 3;
// The skill that raises the score adds at most this share of each gain.
inline constexpr float kBestScoreRate = 1.4f;
// A fish's skill is released after the wind-up and done after the wind-down; only one is released at a time.
inline constexpr float kSkillWindUpSeconds = 1.5f;
inline constexpr float kSkillWindDownSeconds = 0.5f;

// What each cleared piece of a fish's colour adds to its gauge, by the line-up's FightingCapacityStatus: a line-up
// that is too weak for the level charges slowly. The tank's passive skill adds to it.
inline constexpr double kSkillChargeRates[] = {1.2, 0.9, 0.8, 0.5};
inline constexpr double kUnknownStatusChargeRate = 1.0;
inline constexpr double kFastestSkillCharge = std::max(std::ranges::max(kSkillChargeRates), kUnknownStatusChargeRate);
// As shares of a full gauge: an essence fills one fish's, a bottle adds to every fish's.
inline constexpr float kEssenceCharge = 1;
inline constexpr float kBottleCharge = 0.5f;

// None for what counts for no achievement.
std::optional<AllEnum::AchievementEnumType> AchievementOfElement(AllEnum::GameCollectElement element);

}  // namespace marlune::levelgains
