/*
 * Orders medals for the diary's page and picks one tier for each kind of achievement. Both work on
 * shared pointers, so the records themselves are neither copied nor changed.
 */
#include "metascreens/diary/AchievementOrder.h"

#include <map>

namespace marlune {
namespace {

// Of two unseen earned medals, id 7 comes after id 3. Two seen ones compare as equal, so the swaps
// may leave them in either order.
bool ComesAfter(const UserAchievementInfo& a, const UserAchievementInfo& b) {
    if (a.AchievementIsLock != b.AchievementIsLock) {
        return a.AchievementIsLock;
    }
    if (!a.AchievementIsLock && (a.RewordIsCheck || b.RewordIsCheck)) {
        return !b.RewordIsCheck;
    }
    return b.AchievementId < a.AchievementId;
}

// Relies on the list holding a kind's lower tiers first. With tiers rewarded, rewarded, earned and
// locked, the third is chosen and kept; if all were rewarded, the last one is.
bool GivesWayTo(const UserAchievementInfo& chosen, const UserAchievementInfo& later) {
    const bool isRewarded = !chosen.AchievementIsLock && chosen.RewordIsReceive;
    return isRewarded && (!later.AchievementIsLock || !later.RewordIsReceive);
}

}  // namespace

void SortAchievementList(SharedList<UserAchievementInfo>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (ComesAfter(*list[i], *list[j])) {
                std::swap(list[i], list[j]);
            }
        }
    }
}

SharedList<UserAchievementInfo> CurrentTiers(const SharedList<UserAchievementInfo>& list) {
    std::map<int, std::shared_ptr<UserAchievementInfo>> chosenByKind;
    for (const auto& record : list) {
        // A kind met for the first time gets an empty pointer here, which the next test fills.
        auto& chosen = chosenByKind[static_cast<int>(record->AchievementType)];
        if (!chosen || GivesWayTo(*chosen, *record)) {
            chosen = record;
        }
    }
    SharedList<UserAchievementInfo> tiers;
    for (const EnumInfo::Member& kind : DescribeEnum(AllEnum::AchievementEnumType{}).Members()) {
        if (const auto found = chosenByKind.find(kind.value); found != chosenByKind.end()) {
            tiers.push_back(found->second);
        }
    }
    return tiers;
}

}  // namespace marlune
