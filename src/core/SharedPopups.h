// Opens the popups that many screens share, each by its blackboard record and its event.
#pragma once

#include <vector>

#include "data/tables/ShowItemInfo.h"

namespace marlune {

struct UserFishTankInfo;

void ShowRewardPopup(std::vector<ShowItemInfo> rewards);

// The purchase popup, on a prop of the shop's standing stock.
void OfferProp(int propTypeId);
// The purchase popup, on room for one more fish. It does not open for a tank that cannot grow.
void OfferFishCapacity(const UserFishTankInfo& tank);
// The same, for one more accessory.
void OfferAccessorySlot(const UserFishTankInfo& tank);

}  // namespace marlune
