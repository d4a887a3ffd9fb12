// The controllers of the effects that AnimPlayManager plays.
#pragma once

#include "pieces/effects/AnimControl.h"

namespace marlune {

class Animator;

// A hook for an animator's clip: clears "IsPlay" once the clip has played through.
void AnimPlayOver(Animator& animator, float normalizedTime);

// Plays at "BLAST_POS".
class GamePieceBlastCtrl : public AnimControl {
public:
    void Init(const EffectParms& parms, Action palyOverAction) override;

private:
    Vec3 m_BlastPos{0};
};

// Plays in front of "BLAST_POS".
class FixedPosBlastCtrl : public AnimControl {
public:
    void Init(const EffectParms& parms, Action palyOverAction) override;

private:
    Vec3 m_BlastPos{0};
};

// Sends two of its four children flying apart along a row or a column.
class GameHVBlastCtrl : public AnimControl {
public:
    void Init(const EffectParms& parms, Action palyOverAction) override;
    void ListFields(FieldList& fields) override;

    // World units each second. The cells of a line go at ten a second.
    float m_Speed = 60;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    // Moves an arm one step unless it has passed its stop.
    void Advance(SceneObject& arm, Vec3 direction, bool isHindered, Vec3 stop) const;

    Vec3 m_BlastPos{0};
    // 0 for a row, else a column.
    int m_animType = 0;
    bool m_IsLOrTHinder = false;
    Vec3 m_LeftOrTopPos{0};
    bool m_IsROrBHinder = false;
    Vec3 m_RigthOrBottomPos{0};
    Ref<SceneObject> m_Tf_H_Left;
    Ref<SceneObject> m_Tf_H_Right;
    Ref<SceneObject> m_Tf_V_Top;
    Ref<SceneObject> m_Tf_V_Bottom;
    Vec3 m_Left_Dir{-1, 0, 0};
    Vec3 m_Right_Dir{1, 0, 0};
    Vec3 m_Top_Dir{0, 1, 0};
    Vec3 m_Bottom_Dir{0, -1, 0};
};

// Flies along a curve, and hands over to the glitter at its target.
class FiveBrizzLightEffCtrl : public AnimControl {
public:
    void Init(const EffectParms& parms, Action palyOverAction) override;
    void Play(float time) override;

protected:
    void OnFrame() override;

private:
    static constexpr float m_FlyTime = 0.1f;

    Vec3 m_BeginPos{0};
    Vec3 m_MiddlePos{0};
    Vec3 m_TargetPos{0};
    float m_PlayTime = 0;
    float m_CurFlayTime = 0;
    bool m_StartFly = false;
};

// Shrinks, and then flies to its target, growing again. It ends on arrival, whatever time it is given.
class CollectElemCtrl : public AnimControl {
public:
    void Init(const EffectParms& parms, Action palyOverAction) override;
    void Play(float time) override;

protected:
    void OnFrame() override;

private:
    static constexpr Vec3 m_MaxScale{0.5f};

    Vec3 m_MiddlePos{0};
    Vec3 m_TargetPos{0};
    float m_FlyTime = 0;
    bool m_StartFly = false;
};

}  // namespace marlune
