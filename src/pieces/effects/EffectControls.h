// The controllers of the effects that EffectPlayManager plays, and a few more for prefabs to carry.
#pragma once

#include "engine/tween/Ease.h"
#include "pieces/effects/AnimControl.h"

namespace marlune {

// Both managers drive their effects in the same way.
using EffectControl = AnimControl;

// Plays at "BLAST_POS".
class GamePieceBlastControl : public EffectControl {
public:
    void Init(const EffectParms& parms, Action palyOverAction) override;

private:
    Vec3 m_BlastPos{0};
};

// Plays at "BLAST_POS", at the size "BLAST_SCALE".
class FixedPosControl : public EffectControl {
public:
    void Init(const EffectParms& parms, Action palyOverAction) override;

private:
    Vec3 m_BlastPos{0};
    Vec3 m_BlastScale{1};
};

// Flies from "BEGIN_POS" to "TARGET_POS" in the play time, and ends on arrival.
class FlyingEffControl : public EffectControl {
public:
    void Init(const EffectParms& parms, Action palyOverAction) override;
    void Play(float time) override;

protected:
    struct Flight {
        Ease ease = Ease::Linear;
        bool startsAtTargetDepth = false;
        Vec3 targetOffset{0};
        float scale = 1;
    };

    explicit FlyingEffControl(Flight flight) : m_Flight(flight) {}

private:
    Flight m_Flight;
    Vec3 m_TargetPos{0};
};

class FlyToTowerEffControl : public FlyingEffControl {
public:
    FlyToTowerEffControl() : FlyingEffControl({.ease = Ease::InBack, .startsAtTargetDepth = true}) {}
};

class HVBrizzEffControl : public FlyingEffControl {
public:
    HVBrizzEffControl() : FlyingEffControl({.startsAtTargetDepth = true, .targetOffset = kTowardViewer}) {}
};

class FlyToTargetUIEffControl : public FlyingEffControl {
public:
    FlyToTargetUIEffControl() : FlyingEffControl({.ease = Ease::Linear}) {}
};

// Turns as it flies.
class StarFlyToTargetEffControl : public FlyingEffControl {
public:
    StarFlyToTargetEffControl() : FlyingEffControl({.scale = 0.5f}) {}
    void Play(float time) override;
};

// Plays at "BEGIN_POS", while its child "FiveBrizzSprite" makes one turn.
class FiveBrizzShowEffControl : public EffectControl {
public:
    void Init(const EffectParms& parms, Action palyOverAction) override;
    void Play(float time) override;
};

}  // namespace marlune
