// What the fish book says of a fish's skills.
#pragma once

#include <string>

namespace marlune {

struct UserFishInfo;

std::string ActiveSkillText(const UserFishInfo& fish);
// The skill's further lines, blue once the fish has reached them: one more for each ten levels, and none while it
// waits to be advanced.
std::string MoreActiveSkillText(const UserFishInfo& fish);
std::string PassiveSkillText(const UserFishInfo& fish);

}  // namespace marlune
