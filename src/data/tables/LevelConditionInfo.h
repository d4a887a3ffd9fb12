// The rules and targets of one level, as its binary file holds them.
#pragma once

#include "data/DataEnums.h"
#include "data/storage/VectorSerializers.h"

namespace marlune {

struct LevelConditionInfo {
    static constexpr std::string_view kTypeName = "LevelConditionInfo";
    // Each far more than a level gives, and little enough that whatever is added to it during a play stays an int.
    static constexpr int kMostMoves = 9'999;
    static constexpr int kMostSeconds = 24 * 60 * 60;
    static constexpr int kMostToCollect = 9'999;
    static constexpr float kMostFishHealth = 1e7f;
    // Of targets, of fish kinds, and of cells that fodder enters or leaves by.
    static constexpr std::size_t kMostEntries = 64;

    int SeaAreaID = 1;
    int LevelID = 1;
    int MagicCaneID = 1;
    AllEnum::GameConditionType ConditionType = AllEnum::GameConditionType::GCT_MovesGame;
    int TimeGiven = 0;  // seconds
    int MovesMaxNum = 20;
    AllEnum::GameTargetType TargetType = AllEnum::GameTargetType::GTT_FishHealth;
    bool IsBoosLevel = false;
    float FishHealthPoint = 200;
    std::vector<AllEnum::GameCollectElement> CollectElemAList;
    std::vector<int> CollectNumList;
    std::vector<Vector2IntSerializer> CollectSpawnPosList;
    std::vector<Vector2IntSerializer> CollectSuccessPosList;
    bool IsAppointFish = false;  // the level names its fish and does not draw them
    std::vector<int> FishIDArray;
    std::vector<int> FishNumArray;
    bool IsSpecialReward = false;
    int GoldRewardRate = 0;  // percent
    int DiamondReward = 0;
    int FisrstStarScore = 0;
    int SecondStarScore = 0;
    int ThirdStarScore = 0;

    // What makes the record unusable, if anything: a level that cannot be won or lost, a target or a fish without its
    // count, a cell outside any board, or a number beyond its bound.
    std::optional<std::string> FindFault() const;

    void ListFields(FieldList& fields);
};

}  // namespace marlune
