#include "data/player/UserFishInfo.h"

#include "data/storage/RecordFields.h"
#include "data/tables/FishData.h"

namespace marlune {

void UserFishInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, FishID, FishSoleId, Name, Introduce, SwimSpeed, SeaAreaID, RareRatioLevel, Level, GrowPoint,
                   SwimBoardNo, MaxLevel, GrowPointArr, SellOut, SelOutValuation, GetLevel, BreadMaxNum, IsIntoFlag,
                   FishTankID, FishTankSoleId, SatiationTime, CurBreadNum, CurrentFodderId, LastFeedTime, OverTime,
                   IsHungry, IsNewGet, GetWay, GetFishTime, IsBattle, BattlePosType, PassiveeSkillType,
                   PSTriggerProbability, PSAddValueMax, PSAddValueMin, PSGrowUpValue, ActiveSkillType, SkillEnergyValue,
                   AdvancedTime, StartFightingCapacity, CurFightingCapacity, isNeedAdvenced, IsAdvencedTip,
                   LastModifyTime, LastLoadInfoTime);
}

UserFishInfo::UserFishInfo(const FishBaseInfo& kind, const FingerlingBaseInfo& profile)
    : Name(kind.Name),
      Introduce(kind.Introduce),
      SwimSpeed(kind.SwimSpeed),
      SeaAreaID(kind.SeaAreaID),
      RareRatioLevel(kind.RareRatioLevel),
      SwimBoardNo(kind.SwimBoardNo),
      MaxLevel(profile.MaxLevel),
      GrowPointArr(kind.GrowPointArr),
      SellOut(kind.SellOut),
      BreadMaxNum(profile.BreadMaxNum) {}

void UserFishInfo::SetIsNeedAdvenced(bool value) {
    if (isNeedAdvenced && !value) {
        IsAdvencedTip = true;
    }
    isNeedAdvenced = value;
}

void UserFishSkillInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, FishID, FishSoleId, LastModifyTime, LastLoadInfoTime);
}

}  // namespace marlune
