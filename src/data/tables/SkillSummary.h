// An active skill in one line, as the fish book, the line-up and a level's skill bar show it.
#pragma once

#include "data/tables/ModelDataRoot.h"

namespace marlune {

// Empty for a skill that the table lacks.
inline std::string SkillSummary(AllEnum::FishActiveSkillType type) {
    const auto skill = ModelDataRoot::Instance().GetFishData().GetFishActiveSkillInfo(type);
    return skill && !skill->SkillInfoList.empty() ? skill->SkillInfoList.front() : "";
}

}  // namespace marlune
