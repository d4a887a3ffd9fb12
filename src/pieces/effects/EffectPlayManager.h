// Plays the level's pooled effects that are not blasts of the board: props, stars, and the glow of a colour clear.
// A callback may be null. When an effect's prefab is missing it still runs, after the play time.
#pragma once

#include "core/SingletonComponent.h"
#include "pieces/effects/AnimControl.h"

namespace marlune {

class EffectPlayManager : public SingletonComponent<EffectPlayManager> {
public:
    using Action = AnimControl::Action;

    void DoGWPropFlyAnim(Vec3 beginPos, Vec3 targetPos, Action palyEndCallBack, float time);
    void DoGWPropBlastAnim(Vec3 playPos, float animTime, Action palyEndCallBack);
    // Takes one second.
    void DoStarFlyToTargetAnim(Vec3 beginPos, Vec3 targetPos);
    void DoFiveBrizzShowEffAnim(Vec3 beginPos, float animTime);

private:
    EffectParms parms_Dic;
};

}  // namespace marlune
