/*
 * Moves a player's tutorial progress along and records the steps done. SkipMissedGuides goes
 * through the chains tied to levels and, for one that is due but left behind, hands its last step
 * to FinishGuideChain, which sets the progress and marks the steps that lead up to it.
 */
#include "server/model/Tutorial.h"

#include "server/model/Editor.h"

namespace marlune::server {
namespace {

// A guide with a higher progress than this is offered at any progress, and does not move it.
constexpr int kLastGuideProgress = 9999;

struct LevelGuide {
    int firstStep;
    int level;
};

// In the order of the tutorial.
constexpr LevelGuide kLevelGuides[] = {
    {GuideIDDefine::START_CHOOSE_FISH_GUIDE, 1}, {GuideIDDefine::LEVEL_1_SUCCESS_GUIDE, 1},
    {GuideIDDefine::GAME_LEVEL_2_GUIDE, 2},      {GuideIDDefine::LEVEL_2_SUCCESS_GUIDE, 2},
    {GuideIDDefine::GAME_LEVEL_3_GUIDE, 3},      {GuideIDDefine::LEVEL_3_SUCCESS_GUIDE, 3},
    {GuideIDDefine::LEVEL_5_SUCCESS_GUIDE, 5},
};

void CompleteBackwards(Editor& player, int step) {
    // Each step is added before those that lead to it are looked up, so even a ring of steps comes
    // to an end here.
    if (Contains(player.account.guidesDone, step)) {
        return;
    }
    player.account.guidesDone.push_back(step);
    for (const auto& [id, guide] : player.content.guides) {
        if (guide.NextGuideId == step) {
            CompleteBackwards(player, id);
        }
    }
}

int LastStepOf(const Content& content, int step) {
    const int next = content.guides.at(step).NextGuideId;
    return next == 0 ? step : LastStepOf(content, next);
}

}  // namespace

void FinishGuideChain(Editor& player, int lastStep) {
    const GuideBaseInfo& guide = player.content.guides.at(lastStep);
    // Tested before CompleteBackwards adds the step, so finishing a chain again leaves the
    // progress alone.
    if (guide.GuideProgress <= kLastGuideProgress && !Contains(player.account.guidesDone, lastStep)) {
        player.account.guideProgress = guide.IntoNextGuide;
    }
    CompleteBackwards(player, lastStep);
}

void SkipMissedGuides(Editor& player) {
    // Finishing one chain can make a later one due, which the same pass then catches.
    for (const auto [firstStep, level] : kLevelGuides) {
        const bool isDue = player.content.guides.at(firstStep).GuideProgress == player.account.guideProgress;
        if (isDue && player.ReachedLevel() > level) {
            FinishGuideChain(player, LastStepOf(player.content, firstStep));
        }
    }
}

}  // namespace marlune::server
