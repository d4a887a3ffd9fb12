#include "data/tables/LevelConditionInfo.h"

#include "data/storage/RecordFields.h"

namespace marlune {

void LevelConditionInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, SeaAreaID, LevelID, MagicCaneID, ConditionType, TimeGiven, MovesMaxNum, TargetType,
                   IsBoosLevel, FishHealthPoint, CollectElemAList, CollectNumList, CollectSpawnPosList,
                   CollectSuccessPosList, IsAppointFish, FishIDArray, FishNumArray, IsSpecialReward, GoldRewardRate,
                   DiamondReward, FisrstStarScore, SecondStarScore, ThirdStarScore);
}

}  // namespace marlune
