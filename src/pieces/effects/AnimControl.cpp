/*
 * Holds the end action of an effect and runs it when the timer or a derived class says so.
 */
#include "pieces/effects/AnimControl.h"

namespace marlune {

void AnimControl::Init(const EffectParms&, Action palyOverAction) {
    m_PlayOverCallBack = std::move(palyOverAction);
}

void AnimControl::Play(float time) {
    // Otherwise the wait of an earlier Play could end the new one too soon.
    StopRoutine("PlayWait");
    StartRoutine(PlayWait(time), "PlayWait");
}

Routine AnimControl::PlayWait(float time) {
    co_await WaitSeconds(time);
    ReportEnd();
}

void AnimControl::ReportEnd() {
    // Emptied before the call, so that an action which calls Init again does not lose its new
    // callback.
    if (const Action action = std::exchange(m_PlayOverCallBack, nullptr)) {
        action();
    }
}

void AnimControl::RunEnd() const {
    if (m_PlayOverCallBack) {
        m_PlayOverCallBack();
    }
}

void AnimControl::PlaceAt(Vec3 position, Vec3 scale) const {
    Object().SetPosition(position);
    Object().SetRotation(kNoRotation);
    Object().SetLocalScale(scale);
}

}  // namespace marlune
