/*
 * Animates the cane from frame to frame and twinkles the stars around it. MagicCaneShow resets the
 * pose and raises a flag, and MagicCaneClose lowers it; each frame the cane rocks and then grows
 * or shrinks by that flag. The stars run apart from this, as routines that StarFlicker starts.
 */
#include "level/cane/MagicCane.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/reflect/FieldList.h"

namespace marlune {
namespace {

constexpr float kGrowthPerSecond = 4;
constexpr float kVanishedScale = 0.01f;

constexpr float kStarSpread = 2;
constexpr float kStarGrowthStep = 0.015f;
constexpr float kStarGrowthSeconds = 0.2f;
constexpr float kStarShrinkStep = 0.01f;
constexpr float kStarShrinkSeconds = 0.1f;
constexpr float kStarHoldSeconds = 0.5f;

// Adds the same amount to all three axes, so a uniform scale stays uniform and the checks below
// need to read only x.
void AddScale(SceneObject& object, float amount) {
    object.SetLocalScale(object.LocalScale() + Vec3(amount));
}

}  // namespace

void MagicCane::ListFields(FieldList& fields) {
    fields.Add("rotSpeed", m_RotSpeed);
    fields.Add("transSpeed", m_TransSpeed);
    fields.Add("rotMin", m_MagicCaneRotMin);
    fields.Add("rotMax", m_MagicCaneRotMax);
    fields.Add("starScaleMin", m_StarScaleMin);
    fields.Add("starScaleMax", m_StarScaleMax);
}

void MagicCane::OnCreated() {
    m_TfMagicCane = Object().Child("MagicCane");
    m_TfRot = Object().Child("MagicCane/RotPos");
    m_StarTfArr = Object().Child("Stars").Children();
    for (const Ref<SceneObject>& star : m_StarTfArr) {
        star->SetActive(false);
    }
}

void MagicCane::MagicCaneShow(Vec3 showPos, Vec3 targetPos) {
    m_CurShowTime = 0;
    m_StartShowPos = showPos;
    m_TargetShowPos = targetPos;
    // Rocking also shifts the swinging part, so its drift from the last appearance is cleared
    // here.
    m_TfMagicCane->SetLocalPosition(Vec3(0));
    Object().SetPosition(showPos);
    Object().SetLocalScale(Vec3(0));
    m_IsShowIng = true;
}

void MagicCane::OnFrame() {
    MagicCaneShake(Time::DeltaTime());
}

void MagicCane::MagicCaneShake(float deltaTime) {
    Rock(deltaTime);
    if (m_IsShowIng) {
        Grow(deltaTime);
    } else {
        Shrink(deltaTime);
    }
}

void MagicCane::Rock(float deltaTime) {
    const float angle = m_TfMagicCane->LocalEulerAngles().z;
    // The angle is read as 0 to 360, so the lower limit of -30 is met as 330. An angle of 325 has
    // swung past it and turns the cane forward, while 35 is past the upper limit of 30 and turns
    // it back. Between the limits the direction stays as it was.
    if (angle > 180 && angle < m_MagicCaneRotMin + 360) {
        m_RotDir = kForward;
        m_TransDir = -kRight;
    } else if (angle < 180 && angle > m_MagicCaneRotMax) {
        m_RotDir = -kForward;
        m_TransDir = kRight;
    }
    // The pivot is read anew each frame, because it moves with the cane during the glide.
    m_RotPos = m_TfRot->Position();
    m_TfMagicCane->RotateAround(m_RotPos, m_RotDir, m_RotSpeed * deltaTime);
    m_TfMagicCane->Translate(m_TransDir * m_TransSpeed * deltaTime);
}

void MagicCane::Grow(float deltaTime) {
    // At 4 per second full size takes about a quarter of a second, half the length of the glide.
    // The last step may end slightly above 1.
    if (Object().LocalScale().x <= 1) {
        AddScale(Object(), kGrowthPerSecond * deltaTime);
    }
    m_CurShowTime += deltaTime;
    Object().SetPosition(Lerp(m_StartShowPos, m_TargetShowPos, m_CurShowTime / m_ShowTotalTime));
}

void MagicCane::Shrink(float deltaTime) {
    if (Object().LocalScale().x <= kVanishedScale) {
        // Once tiny, the cane switches itself off, so it has to be made active again before the
        // next show.
        Object().SetActive(false);
    } else {
        AddScale(Object(), -deltaTime);
    }
}

void MagicCane::StarFlicker(float) {
    for (std::size_t i = 0; i < m_StarTfArr.size(); ++i) {
        if (!m_StarTfArr[i]->IsActiveSelf()) {
            StartRoutine(starFlicker(i), "starFlicker");
        }
    }
}

Routine MagicCane::starFlicker(std::size_t index) {
    const Ref<SceneObject> star = m_StarTfArr.at(index);
    const Vec3 scatter{Random::Range(-kStarSpread, kStarSpread), Random::Range(-kStarSpread, kStarSpread), 0};
    // Fixed before the wait, so the star appears around where the cane was when the routine
    // started.
    const Vec3 spot = Object().Position() + scatter;
    const float size = Random::Range(m_StarScaleMin, m_StarScaleMax);
    // One random number is both the delay in seconds and the size to reach, so bigger stars come
    // later.
    co_await WaitSeconds(size);

    star->SetPosition(spot);
    star->SetLocalScale(Vec3(0));
    star->SetActive(true);
    while (star->LocalScale().x < size) {
        AddScale(*star, kStarGrowthStep);
        co_await WaitSeconds(kStarGrowthSeconds);
    }
    co_await WaitSeconds(kStarHoldSeconds);
    while (star->LocalScale().x > kVanishedScale) {
        AddScale(*star, -kStarShrinkStep);
        co_await WaitSeconds(kStarShrinkSeconds);
    }
    co_await WaitSeconds(kStarHoldSeconds);
    // Hidden again, the star can be picked by the next StarFlicker.
    star->SetActive(false);
}

}  // namespace marlune
