// The records of the player's data that several replies share.
#pragma once

#include "net/wire/Layout.h"

namespace marlune::wire {

// Not a record: the fields that precede every list of tanks. TankEffects is all of it but the two leading floats.
Fields TankStoreBlock();
Fields TankEffects();

// A tank comes in five variants. Only the first has the tank's id before its decoration degree.
Fields SyncTankRecord();
Fields FullTankRecord();
Fields FishOnlyTankRecord();
Fields OrnamentsOnlyTankRecord();
Fields RemovalTankRecord();

Fields LevelRecord();
Fields PropRecord();
Fields GoodsRecord();
Fields CollectionRecord();
Fields StoryRecord();
Fields AchievementRecord();
Fields GuideRecord();
Fields BattleSlotRecord();
Fields DrawCooldownRecord();
Fields FishCallRecord();
Fields BuffRecord();
Fields AdCountRecord();
Fields ApplicationRecord();
Fields MailRecord();
Fields MailIdRecord();
Fields FriendIdRecord();
Fields SummonPoolRecord();
Fields GoodsKeyRecord();
Fields FriendRecord();
Fields ChangedFriendRecord();

}  // namespace marlune::wire
