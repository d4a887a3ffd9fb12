#include "data/player/UserFishTankInfo.h"

#include "data/storage/RecordFields.h"
#include "data/tables/FishTankData.h"

namespace marlune {

void UserFishTankInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, UserId, FishTankID, FishTankSoleID, Name, Introduce, ContainMaxFish, CurrContainFish,
                   ContainMaxAcc, CurrContainAcc, AccBuyTypeArr, UnlockValue, LockTime, CurrUserFishNum, CurrUserAccNum,
                   UserFishInfoList, UserAccInfoList, FishPassiveSkillTypeList, FishPassiveSkillValue,
                   curDecorationDegrees, curDDLevel, FishTankEffectType, FishTankEffectTypeValue, DDLevelValue,
                   MaxDDLevel, LastModifyTime, LastLoadInfoTime);
}

UserFishTankInfo::UserFishTankInfo(const FishTankBaseInfo& kind)
    : Name(kind.Name),
      Introduce(kind.Introduce),
      AccBuyTypeArr(kind.AccBuyTypeArr),
      UnlockValue(kind.UnlockValue),
      FishTankEffectType(kind.FishTankEffectType),
      FishTankEffectTypeValue(kind.FishTankEffectTypeValue),
      DDLevelValue(kind.DDLevelValue),
      MaxDDLevel(kind.MaxDDLevel) {
    SetCurDecorationDegrees(0);
}

void UserFishTankInfo::SetCurDecorationDegrees(int value) {
    curDecorationDegrees = value;
    for (int level = 0; level < std::ssize(DDLevelValue) && value >= DDLevelValue[level]; ++level) {
        curDDLevel = level;
    }
}

}  // namespace marlune
