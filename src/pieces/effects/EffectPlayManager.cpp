/*
 * Each method takes an object from the pool, fills the shared parms_Dic and starts a controller,
 * which reads its values in Init. Callbacks go into beforeRelease, so they run while the effect is
 * still out of the pool, and they are set before Play because that copies them.
 */
#include "pieces/effects/EffectPlayManager.h"

#include "pieces/effects/EffectControls.h"
#include "pieces/effects/PooledEffect.h"

namespace marlune {
namespace {

constexpr const char* kPropFolder = "Prefabs/Effect/GWPropEff";
// Matches the two half-second loops of the star's spin, so a change here needs one there too.
constexpr float kStarFlightSeconds = 1;

}  // namespace

void EffectPlayManager::DoGWPropFlyAnim(Vec3 beginPos, Vec3 targetPos, Action palyEndCallBack, float time) {
    PooledEffect effect(*this, kPropFolder, "GWPropEffect_1");
    effect.beforeRelease = std::move(palyEndCallBack);
    // FlyToTowerEffControl starts at the depth of its target, so this shift applies to the whole
    // flight and not just to its end.
    parms_Dic.Fill({{"BEGIN_POS", beginPos}, {"TARGET_POS", targetPos + kTowardViewer}});
    effect.Play<FlyToTowerEffControl>(parms_Dic, time);
}

void EffectPlayManager::DoGWPropBlastAnim(Vec3 playPos, float animTime, Action palyEndCallBack) {
    PooledEffect effect(*this, kPropFolder, "GWPropBlastEffect");
    effect.beforeRelease = std::move(palyEndCallBack);
    parms_Dic.Fill({{"BLAST_POS", playPos}});
    effect.Play<GamePieceBlastControl>(parms_Dic, animTime);
}

void EffectPlayManager::DoStarFlyToTargetAnim(Vec3 beginPos, Vec3 targetPos) {
    PooledEffect effect(*this, "Prefabs/Effect/FlyToTargetUIEff", "FlyToTargetUIEffect_3", PooledEffect::Parent::None);
    parms_Dic.Fill({{"BEGIN_POS", beginPos}, {"TARGET_POS", targetPos}});
    effect.Play<StarFlyToTargetEffControl>(parms_Dic, kStarFlightSeconds);
}

void EffectPlayManager::DoFiveBrizzShowEffAnim(Vec3 beginPos, float animTime) {
    PooledEffect effect(*this, "Prefabs/Effect/FiveBrizzEff", "FiveBrizzShowEffect", PooledEffect::Parent::None);
    parms_Dic.Fill({{"BEGIN_POS", beginPos}});
    effect.Play<FiveBrizzShowEffControl>(parms_Dic, animTime);
}

}  // namespace marlune
