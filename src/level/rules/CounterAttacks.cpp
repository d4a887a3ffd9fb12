#include "level/rules/CounterAttacks.h"

namespace marlune {
namespace {

using Stage = AllEnum::FishFeedbackType;

Stage StageAt(float shareLeft) {
    if (shareLeft > 0.75f) {
        return Stage::None;
    }
    if (shareLeft > 0.5f) {
        return Stage::FFBT_TwoThird;
    }
    return shareLeft > 0.25f ? Stage::FFBT_AHalf : Stage::FFBT_OneThird;
}

}  // namespace

Stage NextCounterAttack(CounterAttacker fish, float shareLeft, Stage last) {
    const Stage stage = StageAt(shareLeft);
    if (stage == Stage::None || stage == last) {
        return Stage::None;
    }
    if (fish.isBoss || fish.rarity >= 4) {
        return stage;
    }
    if (fish.rarity == 3) {
        // It has no half stage, and uses that band only to make up for a first stage that was skipped.
        const Stage atHalf = last == Stage::None ? Stage::FFBT_TwoThird : Stage::None;
        return stage == Stage::FFBT_AHalf ? atHalf : stage;
    }
    const bool strikesOnce = fish.rarity == 2 && stage != Stage::FFBT_TwoThird && last != Stage::FFBT_AHalf;
    return strikesOnce ? Stage::FFBT_AHalf : Stage::None;
}

}  // namespace marlune
