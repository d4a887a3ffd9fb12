// One reward of the crystal summon, in the preview of a pool or in the result of a draw.
#pragma once

namespace marlune {

class SceneObject;
struct RewardInfo;

enum class SummonRewardPlace { Preview, Result };

// Adds a copy of the grid's first child, its hidden template, that shows the reward.
void AddSummonRewardItem(SceneObject& grid, const RewardInfo& reward, SummonRewardPlace place);

}  // namespace marlune
