/*
 * Builds the skill texts from a fish's record, with rich-text colour tags in them. Active skills
 * take their words from the data tables, passive ones from the patterns here, chosen by the
 * numeric value of the type. The functions keep no state, and a skill that cannot be found gives
 * an empty text.
 */
#include "tankscreens/book/SkillTexts.h"

#include <fmt/format.h>

#include "data/player/UserFishInfo.h"
#include "data/tables/ModelDataRoot.h"
#include "data/tables/SkillSummary.h"
#include "engine/base/Strings.h"

namespace marlune {
namespace {

constexpr const char* kNoSkill = "无技能。";
constexpr int kLevelsForEachLine = 10;
// The colour of the numbers in a passive skill's text.
constexpr const char* colorCode = "00FF00";

// By FishPassiveSkillType: {0} is the chance or share, {1} and {2} the least and the most.
constexpr const char* kPassiveSkills[] = {
    kNoSkill,
    "玩关积分增加{0}。",
    "通关金币增加{0}。",
    "玩关胜利时，有{0}的几率获得数量为{1}—{2}的钻石。",
    "玩关胜利时，有{0}的几率获得数量为{1}—{2}的体力。",
    "玩关失败时，有{0}的几率获得数量为{1}—{2}的体力。",
    "减少出战的鱼的能量上限{0}。",
    "增加能量获取率{0}。",
};

std::string SkillNumber(const std::string& number) {
    return fmt::format("<color=#{0}>{1}</color>", colorCode, number);
}

bool HasActiveSkill(const UserFishInfo& fish) {
    return fish.ActiveSkillType != AllEnum::FishActiveSkillType::FAST_None;
}

}  // namespace

std::string ActiveSkillText(const UserFishInfo& fish) {
    return HasActiveSkill(fish) ? SkillSummary(fish.ActiveSkillType) : kNoSkill;
}

std::string MoreActiveSkillText(const UserFishInfo& fish) {
    FishData& table = ModelDataRoot::Instance().GetFishData();
    const auto skill = HasActiveSkill(fish) ? table.GetFishActiveSkillInfo(fish.ActiveSkillType) : nullptr;
    if (!skill) {
        return "";
    }
    std::string text = skill->Supplement;
    for (int line = 1; line < std::ssize(skill->SkillInfoList); ++line) {
        const bool isReached = fish.Level >= kLevelsForEachLine * line && !fish.IsNeedAdvenced();
        text += fmt::format("\n<color={0}>{1}</color>", isReached ? "blue" : "#808080", skill->SkillInfoList[line]);
    }
    return text;
}

std::string PassiveSkillText(const UserFishInfo& fish) {
    const auto type = static_cast<std::size_t>(fish.PassiveeSkillType);
    // The cast makes a negative type a huge number, so this one check covers both ends.
    if (type >= std::size(kPassiveSkills)) {
        return "";
    }
    // The pattern is known only at run time, so it needs fmt::runtime. All three arguments are
    // passed each time, and fmt ignores those that a pattern does not use. A probability of 0.25
    // is shown as 25%.
    return fmt::format(
        fmt::runtime(kPassiveSkills[type]), SkillNumber(FormatNumber(fish.PSTriggerProbability * 100) + "%"),
        SkillNumber(std::to_string(fish.PSAddValueMin)), SkillNumber(std::to_string(fish.PSAddValueMax)));
}

}  // namespace marlune
