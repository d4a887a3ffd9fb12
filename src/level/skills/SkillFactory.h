// Makes the skill of a line-up fish.
#pragma once

#include <memory>

#include "level/skills/FishActiveSkillBase.h"

namespace marlune {

struct UserBattleFishInfo;

// At the level that the fish has in its tank, or at 0 when it is not found there. Null for an unknown skill.
std::shared_ptr<FishActiveSkillBase> GetActiveSkillByType(const UserBattleFishInfo& fish, Vec3 slotPosition);

}  // namespace marlune
