/*
 * Plays the conversion of a star in timed steps: the star pops, flies to a random cell, a blast
 * plays there, and the cell gets its special piece.
 */
#include "level/magictower/MagicTowerLevelViewControl.h"

#include "board/BrizzGameManager.h"
#include "level/CurrentLevel.h"
#include "level/SpecialPieces.h"
#include "pieces/effects/EffectPlayManager.h"

namespace marlune {
namespace {

constexpr float kPulseSeconds = 0.4f;
constexpr float kStarFlightSeconds = 1;

}  // namespace

Routine MagicTowerLevelViewControl::UpgradeConvertProp(int level) {
    View().UpgradeStarEff(level);
    co_await WaitSeconds(kPulseSeconds);

    // The cell is picked once, so flight, blast and piece share it. Without one the effects are
    // left out, but the waits still run.
    const Ref<Board> cell = CurrentBoard().GetGwRandomBoard();
    if (cell) {
        EffectPlayManager::Instance().DoStarFlyToTargetAnim(View().GetStarImagePos(level), cell->position);
    }
    co_await WaitSeconds(kStarFlightSeconds);

    if (cell) {
        EffectPlayManager::Instance().DoGWPropBlastAnim(cell->position, kConversionEffectSeconds, nullptr);
    }
    co_await WaitSeconds(kConversionEffectSeconds);

    const auto kind = static_cast<SpecialKind>(level);
    // A level outside this range changes no piece.
    if (kind >= SpecialKind::Line && kind <= SpecialKind::Five) {
        RedressAsSpecial(cell, SpecialType(kind));
    }
}

}  // namespace marlune
