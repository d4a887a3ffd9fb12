/*
 * Drives a fish through its states, with one routine per state and SwitchStatus as the single gate
 * between them. An accepted switch stops whatever routine is running and starts the next, so a
 * state can be cut off at any of its waits. Swimming and resting hand over to each other, and a
 * hit or a counter-attack returns to swimming. The end pose leads nowhere: it sets the lock and
 * keeps it.
 */
#include "level/fish/LevelFishStateControl.h"

#include "board/BrizzGameManager.h"
#include "core/AssetsNameStrings.h"
#include "core/Messaging.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/PickOne.h"
#include "engine/base/Random.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "level/CurrentLevel.h"
#include "level/GameCameraManager.h"
#include "level/fish/Fish.h"
#include "level/rules/GameWinCondition.h"

namespace marlune {
namespace {

using enum AllEnum::FishStatus;

constexpr float kFadeSeconds = 0.2f;
constexpr float kTurnSeconds = 1;

// Where a fish that is being considered waits: as shares of the screen, and in front of the camera.
constexpr Vec2 kChoosingPoint{0.5f, 0.8f};
constexpr float kChoosingDepth = 90;

// The first chance of a rest comes 2 + 5 = 7 seconds into swimming, and further ones follow every
// 5 seconds.
constexpr float kSecondsBeforeRests = 2;
constexpr float kSecondsBetweenRests = 5;
constexpr int kRestPercent = 20;

constexpr Vec3 kEndPoseHeading{-0.5f, 0, -1};

}  // namespace

void LevelFishStateControl::OnCreated() {
    m_FishAmin = Object().GetComponentInChildren<ClipPlayer>();
    m_Fish = Object().Require<Fish>();
}

void LevelFishStateControl::SwitchStatus(AllEnum::FishStatus status) {
    // The end pose skips both tests, so it can break into a locked counter-attack and can also
    // restart itself.
    if (status != FS_SpecialIll && (status == m_CurFishStatus || m_LockStatusFlag)) {
        return;
    }
    m_CurFishStatus = status;
    // This also ends the routine that asked for the switch, so a routine makes its switch as its
    // last statement.
    StopAllRoutines();
    switch (status) {
        case FS_Idle:
            break;
        case FS_Choose:
            StartRoutine(onChoose(), "onChoose");
            break;
        case FS_Swiming:
            StartRoutine(onSwiming(), "onSwiming");
            break;
        case FS_OnHit:
            StartRoutine(onHit(), "onHit");
            break;
        case FS_CounterAttack:
            StartRoutine(onCounterAttack(), "onCounterAttack");
            break;
        case FS_SpecialIll:
            StartRoutine(onSpecialIll(), "onSpecialIll");
            break;
        case FS_OnStop:
            StartRoutine(onStop(), "onStop");
            break;
    }
}

// The length returned is that of the whole clip, fade included, and callers wait for it before
// they move on.
float LevelFishStateControl::CrossFade(const std::string& clip) {
    m_AnimName = clip;
    m_FishAmin->CrossFade(clip, kFadeSeconds);
    return m_FishAmin->ClipLength(clip);
}

void LevelFishStateControl::Wander() {
    CrossFade(FishAnimName::FAN_Swimming);
    m_Fish->ResetMoveMent();
    m_Fish->StartMovement();
}

Routine LevelFishStateControl::onSwiming() {
    Wander();
    co_await WaitSeconds(kSecondsBeforeRests);
    do {
        co_await WaitSeconds(kSecondsBetweenRests);
    } while (Random::Range(0, 100) >= kRestPercent);
    SwitchStatus(FS_OnStop);
}

Routine LevelFishStateControl::onStop() {
    Wander();
    // The fish slows down by one step a second: a draw of 3 gives the speeds 3, 2 and 1. Wander
    // comes first because it resets the movement.
    for (int speed = Random::Range(2, 4); speed > 0; --speed) {
        m_Fish->ChangeMoveSpeed(static_cast<float>(speed));
        co_await WaitSeconds(1);
    }
    co_await NextFrame();
    SwitchStatus(FS_Swiming);
}

// A further hit during the clip is refused as the present state, so the clip isn't restarted. The
// collect rate is read after the wait and so takes in what was collected meanwhile.
Routine LevelFishStateControl::onHit() {
    const float seconds = CrossFade(FishAnimName::FAN_Hit);
    m_Fish->SetOnHitEff(true);
    co_await WaitSeconds(seconds);
    m_Fish->SetHeiZiNumRate(CurrentGoals().GetCurCollectRate());
    m_Fish->SetOnHitEff(false);
    SwitchStatus(FS_Swiming);
}

Routine LevelFishStateControl::onCounterAttack() {
    // The lock keeps hits and other states from cutting the attack short, which would skip the
    // lines below that give the board back.
    m_LockStatusFlag = true;
    CurrentBoard().SetBoardMoveAble(false);
    m_Fish->SetOnHitEff(true);
    m_Fish->SetFishKuangBao(true);
    m_Fish->StopMovement();
    m_Fish->SetRotateTargetDir(-kForward);
    co_await WaitSeconds(kTurnSeconds);

    const float attackSeconds = CrossFade(FishAnimName::FAN_CounterAttack);
    GameCameraManager::Instance().OpenCameraShake(attackSeconds);
    co_await WaitSeconds(attackSeconds);

    CrossFade(FishAnimName::FAN_Swimming);
    m_Fish->StartFishFeedback();
    co_await WaitSeconds(1);

    m_Fish->SetFishKuangBao(false);
    m_Fish->SetOnHitEff(false);
    // The lock has to be open before the switch, or the change to swimming would be refused. Input
    // is resumed first too, since the switch ends this routine.
    m_LockStatusFlag = false;
    CurrentGoals().ResumeBoardInput();
    SwitchStatus(FS_Swiming);
}

Routine LevelFishStateControl::onSpecialIll() {
    m_LockStatusFlag = true;
    m_Fish->StopMovement();
    m_Fish->SetHeiqiGo(false);
    m_Fish->SetRotateTargetDir(Normalized(kEndPoseHeading));
    co_await WaitSeconds(kTurnSeconds);

    std::vector<std::string> tricks = m_FishAmin->ClipNames();
    // Only clips whose names start with the prefix stay in the draw. With none left, the fish goes
    // straight to the illustration clip.
    std::erase_if(tricks, [](const std::string& clip) { return !clip.starts_with(FishAnimName::FAN_SpecialIll); });
    if (!tricks.empty()) {
        const float seconds = CrossFade(PickOne(tricks));
        co_await WaitSeconds(seconds);
    }
    CrossFade(FishAnimName::FAN_Illustration);
}

// The arrival outlives the routine, until a later state resets the movement.
Routine LevelFishStateControl::onChoose() {
    CrossFade(FishAnimName::FAN_Swimming);
    const Camera& camera = GameCameraManager::Instance().FishTankCamera();
    // On a display of 1000 by 2000 the point is (500, 1600), at depth 90 from the tank camera.
    const Vec3 point = camera.ScreenToWorld({Display::Size() * kChoosingPoint, kChoosingDepth});
    m_Fish->SetSwimTargetPos(point, [self = Ref(this)] { self->ArriveAtChoosingPoint(); });
    // This message goes out as the swim begins, while the one for the window waits for the
    // arrival.
    PostToClient(GameMessageDefine::Open_Choose_UI_Msg, m_Fish->FishUID());
    co_return;
}

void LevelFishStateControl::ArriveAtChoosingPoint() const {
    m_Fish->StopMovement();
    m_Fish->SetRotateTargetDir(kRight);
    PostToClient(GameMessageDefine::Open_Choose_Window_Msg, m_Fish->FishUID());
}

}  // namespace marlune
