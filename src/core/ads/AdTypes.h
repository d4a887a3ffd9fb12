// The ad networks, the formats of ads, and how an ad can end.
#pragma once

#include <functional>

#include "engine/reflect/Enum.h"

namespace marlune {

MARLUNE_ENUM(AdType, EngineAdsSdk, GoogleAdSdk, UnionAdSdk, GDTAdSdk);
// Insert is an interstitial.
MARLUNE_ENUM(AdPlayType, None, Banner, Insert, Reward);
// Only `reward` earns the player anything.
MARLUNE_ENUM(AdResultType, reward, close, Skipped, click, failed);

namespace AdRewardType {
inline constexpr int None = 0;
inline constexpr int Cion_100 = 301;
inline constexpr int Crystal_50 = 302;
}  // namespace AdRewardType

using AdCallback = std::function<void(AdResultType)>;

}  // namespace marlune
