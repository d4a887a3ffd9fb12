// Which medals the diary lists. Each kind of achievement has several tiers, and the page shows one of them.
#pragma once

#include "data/player/UserAllDiaryData.h"

namespace marlune {

// Earned and unseen first, then earned and seen, then locked. The first and the last group go by their ids.
void SortAchievementList(SharedList<UserAchievementInfo>& list);

// For each kind that has records, in the order of the kinds, the tier after those that were rewarded.
SharedList<UserAchievementInfo> CurrentTiers(const SharedList<UserAchievementInfo>& list);

}  // namespace marlune
