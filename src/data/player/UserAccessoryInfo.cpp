/*
 * Lists the stored fields of an accessory and builds a new one from its table row. The row gives
 * what all accessories of a kind share, while the ids, the tank and the position are left for the
 * caller.
 */
#include "data/player/UserAccessoryInfo.h"

#include "data/storage/RecordFields.h"
#include "data/tables/AccessoryData.h"

namespace marlune {

void UserAccessoryInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, AccessoryId, AccessorySoleId, Name, Introduce, SeaAreaID, FishTankID, FishTankSoleId,
                   DecorationDegrees, ProduceGoldNum, LastGetGoldTime, CanGetGoldFlag, AccEffect, LockLevel, MaxLevel,
                   UnLockLevel, UnLockLevelValue, EffectValue, IsNewGet, AccBuyTypeArr, AccBuyValue, IsIntoFlag,
                   AccPositon, AccRotation, AccScale, LastModifyTime, LastLoadInfoTime);
}

// AccessoryId is not taken from the row: it stays 0, as do the sole id, the tank ids and
// LockLevel, until the caller sets them. The accessory also starts out as not placed.
UserAccessoryInfo::UserAccessoryInfo(const AccessoryBaseInfo& kind)
    : Name(kind.Name),
      Introduce(kind.Introduce),
      SeaAreaID(kind.SeaAreaId),
      DecorationDegrees(kind.DecorationDegrees),
      ProduceGoldNum(kind.ProduceGoldNum),
      AccEffect(kind.AccEffect),
      MaxLevel(kind.MaxLevel),
      UnLockLevel(kind.UnLockLevel),
      UnLockLevelValue(kind.UnLockLevelValue),
      EffectValue(kind.EffectValue) {}

}  // namespace marlune
