// The records and table rows that screens take for granted. Each throws, naming what is missing, and is never null.
#pragma once

#include "data/player/UserAllBattleFishData.h"
#include "data/player/UserAllFishCallData.h"
#include "data/player/UserAllFishTankData.h"
#include "data/player/UserAllPropData.h"
#include "data/player/UserInfo.h"
#include "data/tables/FishData.h"
#include "data/tables/FishTankData.h"
#include "data/tables/PropData.h"

namespace marlune::lookup {

std::shared_ptr<UserInfo> User();
std::shared_ptr<UserAllFishTankInfo> Tanks();
std::shared_ptr<UserFishTankInfo> Tank(int fishTankId);
std::shared_ptr<UserAllBattleFishInfo> LineUp();
std::shared_ptr<UserAllFishCallInfo> FishCalls();
std::shared_ptr<UserAllPropInfo> Props();
// A prop that the player has never had is a blank record, with a count and a sole id of 0.
std::shared_ptr<UserPropInfo> Prop(int propTypeId);

std::shared_ptr<const FishBaseInfo> FishKind(int fishId);
std::shared_ptr<const FishTankBaseInfo> TankKind(int fishTankId);
std::shared_ptr<const PropBaseInfo> PropKind(int propTypeId);

}  // namespace marlune::lookup
