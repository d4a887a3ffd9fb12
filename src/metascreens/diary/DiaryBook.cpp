#include "metascreens/diary/DiaryBook.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace marlune {
namespace {

// A change of tab riffles through blank pages quickly, and turns the new tab's page in at the usual pace, which
// stays the pace of the turns after it.
constexpr float kQuickFlipSeconds = 0.2f;
constexpr float kTabPageSeconds = 0.5f;
// The fold moves in steps of a fiftieth of a second of game time, whatever the frame rate.
constexpr double kStepSeconds = 0.02;
constexpr double kTolerance = 1e-6;
// The fold starts along the page's foot and ends along the spine.
constexpr float kFoldAtFoot = 0;
constexpr float kFoldAtSpine = 90;
constexpr float kLeafAtRest = -180;

void MovePages(const SceneObject& from, SceneObject& to) {
    for (const Ref<SceneObject>& page : from.Children()) {
        page->SetParent(to, KeepPose::Local);
    }
}

void SetAngle(SceneObject& widget, float degrees) {
    widget.SetEulerAngles({0, 0, degrees});
}

}  // namespace

void DiaryBook::TurningPage(TurnPage turnPage) {
    const bool isForward = turnPage == TurnPage::RightToLeft || turnPage == TurnPage::MaxRightToLeft;
    const bool isMax = turnPage == TurnPage::MaxRightToLeft || turnPage == TurnPage::MaxLeftToRight;
    if (isMax && !isMaxTurning) {
        StartRoutine(MaxTurning(isForward));
    } else if (!isMax && !isTurning) {
        StartRoutine(SingleTurn(isForward));
    }
}

SceneObject& DiaryBook::AddTabPage(const SceneObject& pageTemplate) {
    for (const Ref<SceneObject>& holder : {tf_Info, rt_Right}) {
        for (const Ref<SceneObject>& oldPage : holder->Children()) {
            oldPage->GetOrAddComponent<CanvasGroup>().touchable = false;
        }
    }
    SceneObject& page = pageTemplate.Clone(tf_TempInfo);
    page.SetActive(true);
    return page;
}

void DiaryBook::SetAsideForTurn(SceneObject& page) {
    page.Clone(page.Parent()).GetOrAddComponent<CanvasGroup>().touchable = false;
    page.SetParent(tf_NextInfo, KeepPose::Local);
}

void DiaryBook::ListFields(FieldList& fields) {
    fields.Add("turningTime", turningTime);
    fields.Add("maxTrunNum", maxTrunNum);
}

void DiaryBook::OnCreated() {
    rt_DisappearMask = Object().Child("DisappearMask");
    rt_Left = Object().Child("DisappearMask/Left");
    rt_Shadow = Object().Child("DisappearMask/Left/Shadow");
    rt_AppearMask = Object().Child("AppearMask");
    rt_Right = Object().Child("AppearMask/Right");
    tf_Info = Object().Child("Info");
    tf_NextInfo = Object().Child("NextInfo");
    tf_TempInfo = Object().Child("TempInfo");
}

// A turn that is cut short leaves pages in any of the holders.
void DiaryBook::OnDeactivated() {
    isTurning = false;
    SetMaxTurning(false);
    ResetBook();
    for (const Ref<SceneObject>& holder : {tf_Info, tf_NextInfo, tf_TempInfo, rt_Right}) {
        holder->DestroyChildren();
    }
}

Routine DiaryBook::TurningRightToLeft(double seconds) {
    MovePages(*tf_NextInfo, *rt_Right);
    co_await Sweep(kFoldAtFoot, kFoldAtSpine, seconds);
    tf_Info->DestroyChildren();
    MovePages(*rt_Right, *tf_Info);
}

Routine DiaryBook::TurningLeftToRight(double seconds) {
    MovePages(*tf_Info, *rt_Right);
    MovePages(*tf_NextInfo, *tf_Info);
    co_await Sweep(kFoldAtSpine, kFoldAtFoot, seconds);
    rt_Right->DestroyChildren();
}

Routine DiaryBook::SingleTurn(bool isForward) {
    isTurning = true;
    ShowMasks(true);
    if (isForward) {
        co_await TurningRightToLeft(turningTime);
    } else {
        co_await TurningLeftToRight(turningTime);
    }
    ResetBook();
    isTurning = false;
}

// Nothing waits to be turned in during the quick flips, so the first takes the old page away and the others are blank.
Routine DiaryBook::MaxTurning(bool isForward) {
    SetMaxTurning(true);
    turningTime = kQuickFlipSeconds;
    for (int flip = 0; flip < maxTrunNum; ++flip) {
        co_await WaitUntil([this] { return !isTurning; });
        co_await SingleTurn(isForward);
    }
    MovePages(*tf_TempInfo, *tf_NextInfo);
    turningTime = kTabPageSeconds;
    co_await WaitUntil([this] { return !isTurning; });
    co_await SingleTurn(isForward);
    SetMaxTurning(false);
}

// The last step falls short of the end, where the book snaps to rest.
Routine DiaryBook::Sweep(float fromDegrees, float toDegrees, double seconds) {
    const double stepsInTurn = seconds / kStepSeconds;
    const auto lastStep = static_cast<int>(std::ceil(stepsInTurn - kTolerance));
    const auto degreesPerStep = static_cast<float>((toDegrees - fromDegrees) / stepsInTurn);
    float degrees = fromDegrees;
    SetFold(degrees);
    double elapsed = 0;
    for (int step = 1; step <= lastStep; ++step) {
        while (elapsed + kTolerance < step * kStepSeconds) {
            co_await NextFrame();
            elapsed += Time::DeltaTime();
        }
        if (step < lastStep) {
            degrees += degreesPerStep;
            SetFold(degrees);
        }
    }
}

void DiaryBook::SetMaxTurning(bool value) {
    isMaxTurning = value;
    onMaxTurning.Raise(value);
}

void DiaryBook::SetFold(float degrees) {
    SetAngle(*rt_DisappearMask, degrees);
    SetAngle(*rt_Left, kLeafAtRest + 2 * degrees);
    SetAngle(*rt_Shadow, degrees);
    SetAngle(*rt_AppearMask, degrees);
    SetAngle(*rt_Right, 0);
    rt_Right->SetPosition(Object().Position());
}

void DiaryBook::ShowMasks(bool isShown) {
    rt_DisappearMask->SetActive(isShown);
    rt_AppearMask->SetActive(isShown);
}

void DiaryBook::ResetBook() {
    ShowMasks(false);
    SetFold(kFoldAtFoot);
}

}  // namespace marlune
