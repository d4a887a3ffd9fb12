/*
 * Lists the fields of a level's rules for storage and judges whether a record can be played.
 * FindFault returns the text of the first fault it meets, or nothing, and changes nothing in the
 * record. Each list's length is tested before its values, and paired lists must match in length
 * because their entries belong together by index.
 */
#include "data/tables/LevelConditionInfo.h"

#include <algorithm>
#include <cmath>

#include "data/storage/RecordFields.h"
#include "data/tables/LevelLayoutInfo.h"

namespace marlune {

void LevelConditionInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, SeaAreaID, LevelID, MagicCaneID, ConditionType, TimeGiven, MovesMaxNum, TargetType,
                   IsBoosLevel, FishHealthPoint, CollectElemAList, CollectNumList, CollectSpawnPosList,
                   CollectSuccessPosList, IsAppointFish, FishIDArray, FishNumArray, IsSpecialReward, GoldRewardRate,
                   DiamondReward, FisrstStarScore, SecondStarScore, ThirdStarScore);
}

}  // namespace marlune

namespace marlune {

std::optional<std::string> LevelConditionInfo::FindFault() const {
    const auto isCount = [](int value, int most) { return value >= 0 && value <= most; };
    // Both limits must be in bounds whatever the type, but only the one that the level is played
    // by must be above 0. A moves game with 20 moves and 0 seconds passes; any other type with 0
    // seconds fails.
    const bool isMovesGame = ConditionType == AllEnum::GameConditionType::GCT_MovesGame;
    if (!isCount(MovesMaxNum, kMostMoves) || !isCount(TimeGiven, kMostSeconds) ||
        (isMovesGame ? MovesMaxNum : TimeGiven) == 0) {
        return "the level gives no moves or seconds, or too many";
    }
    // A NaN fails both comparisons and would slip through them, hence the test for a finite value
    // first.
    if (!std::isfinite(FishHealthPoint) || FishHealthPoint <= 0 || FishHealthPoint > kMostFishHealth) {
        return "the fish's health is not above 0 and within its bound";
    }
    const auto areCounts = [&](const std::vector<int>& counts, int most) {
        return std::ranges::all_of(counts, [&](int count) { return isCount(count, most); });
    };
    // Two empty lists pass, so a level need not collect anything.
    if (CollectElemAList.size() > kMostEntries || CollectNumList.size() != CollectElemAList.size() ||
        !areCounts(CollectNumList, kMostToCollect)) {
        return "a target has no count, or its count is out of bounds";
    }
    const auto areCells = [](const std::vector<Vector2IntSerializer>& cells) {
        const auto isOnABoard = [](int at) { return at >= 0 && at < LevelLayoutInfo::kMostBoardSide; };
        return cells.size() <= kMostEntries &&
               std::ranges::all_of(cells, [&](const auto& cell) { return isOnABoard(cell.x) && isOnABoard(cell.y); });
    };
    if (!areCells(CollectSpawnPosList) || !areCells(CollectSuccessPosList)) {
        return "a cell that fodder enters or leaves by is on no board";
    }
    // The fish lists are looked at only when the level names its fish; otherwise whatever they
    // hold is accepted.
    if (IsAppointFish && (FishIDArray.empty() || FishIDArray.size() > kMostEntries ||
                          FishNumArray.size() != FishIDArray.size() || !areCounts(FishNumArray, kMostToCollect))) {
        return "the level names no fish, or a fish has no count";
    }
    // The upper bound is the largest int, so only a negative score can fail here.
    if (!areCounts({FisrstStarScore, SecondStarScore, ThirdStarScore}, std::numeric_limits<int>::max())) {
        return "a star's score is negative";
    }
    return std::nullopt;
}

}  // namespace marlune
