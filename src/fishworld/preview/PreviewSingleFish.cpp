/*
 * Shows one fish with controls for its size, speed, clips and position, and saves the size and
 * speed on closing. OpenSingleFishView takes the model, and the handlers then act on currentfishGo
 * until Close gives it back, so they need a fish to be open. A new speed is applied by replacing
 * the FTFish component, with its record and range carried over. Freezing switches swimming and
 * dragging off and adds a ControlObj in their place.
 */
#include "fishworld/preview/PreviewSingleFish.h"

#include <fmt/format.h>

#include "board/framework/SceneHelpers.h"
#include "core/log/QXDebug.h"
#include "data/player/UserFishInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Strings.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "fishworld/behaviour/FTFish.h"
#include "fishworld/preview/PreviewAllFishes.h"
#include "fishworld/preview/PreviewFishesSceneManager.h"
#include "fishworld/preview/XmlTool.h"
#include "fishworld/tanks/FTFishInteractCtrl.h"
#include "fishworld/tanks/TankModels.h"

namespace marlune {
namespace {

constexpr float kViewSliderScale = 1.5f;

PreviewFishesSceneManager& Manager() {
    return PreviewFishesSceneManager::Instance();
}

}  // namespace

// The value becomes the upper end as well: Show(3) gives a range of 0 to 3 with the slider at 3.
// From there it can only be lowered, and a larger value has to be typed. The range is set first so
// that the value fits it.
void PreviewSingleFish::Setting::Show(float value) const {
    slider->SetRange(0, value);
    slider->SetValue(value);
    valueText->SetText(FormatNumber(value));
}

void PreviewSingleFish::Setting::TakeTypedValue() const {
    if (const std::optional<double> typed = ParseDouble(input->GetText());
        typed && *typed > 0 && std::isfinite(*typed)) {
        Show(static_cast<float>(*typed));
    }
}

void PreviewSingleFish::OpenSingleFishView(int fishId) {
    currentFishID = fishId;
    // Set before the rest, because InitAnimInfo and the handlers behind the sliders use it.
    currentfishGo = Manager().SetFishInfo(fishId);
    InitAnimInfo();
    FishInfo->SetText(fmt::format("ID: {}", fishId));
    m_Size.Show(PreviewFishesSceneManager::WidthOf(*currentfishGo));
    m_Speed.Show(currentfishGo->Require<FTFish>().m_UserFishInfo->SwimSpeed);
    Manager().ActiveBackGround(true);
    // Last, once there is a fish for the controls to act on. OnActivated had switched them off.
    Object().Require<CanvasGroup>("Controls").touchable = true;
}

// Saves the record and range and removes the component that held them. SliderSpeedEnd must follow,
// or the fish is left without a component and missing from fishList.
void PreviewSingleFish::SliderSpeedBegin() {
    FTFish& fish = currentfishGo->Require<FTFish>();
    tempFishInfo = fish.m_UserFishInfo;
    m_TempRange = fish.FishBorderRange;
    std::erase(Manager().fishList, Ref(fish));
    currentfishGo->Require<FTFishInteractCtrl>().DestroyNow();
    // Gone at once, since SliderSpeedEnd adds another FTFish to the same object within the same
    // click.
    fish.DestroyNow();
}

void PreviewSingleFish::SliderSpeedEnd() {
    // Written to the record before the new component receives it, so that the component begins
    // with the new speed.
    tempFishInfo->SwimSpeed = m_Speed.slider->Value();
    FTFish& fish = currentfishGo->AddComponent<FTFish>();
    fish.m_UserFishInfo = tempFishInfo;
    fish.FishBorderRange = m_TempRange;
    // GetFishInfo searches this list, and saving depends on finding the fish there.
    Manager().fishList.emplace_back(fish);
}

void PreviewSingleFish::ReleaseCurrentFish() {
    // The turn towards the screen may still be running, and would go on rotating a model that is
    // back in the pool.
    Tween::KillAllOf(*currentfishGo);
    TankModels::ReleaseFish(currentFishID, std::exchange(currentfishGo, nullptr));
}

void PreviewSingleFish::ListFields(FieldList& fields) {
    fields.Add("sizeSlider", m_Size.slider);
    fields.Add("sizeInput", m_Size.input);
    fields.Add("SetSizeButton", m_Size.setButton);
    fields.Add("MaxValue_size", m_Size.valueText);
    fields.Add("speedSlider", m_Speed.slider);
    fields.Add("speedInput", m_Speed.input);
    fields.Add("SetSpeedButton", m_Speed.setButton);
    fields.Add("MaxValue_speed", m_Speed.valueText);
    fields.Add("CloseButton", CloseButton);
    fields.Add("SingleModel_Btn", SingleModel_Btn);
    fields.Add("viewSizeSlider_Horizontal", viewSizeSlider_Horizontal);
    fields.Add("viewSizeSlider_Vetical", viewSizeSlider_Vetical);
    fields.Add("viewSizeText", viewSizeText);
    fields.Add("Grid", Grid);
    fields.Add("FishInfo", FishInfo);
    fields.Add("saveTip", saveTip);
    fields.Add("LookAtScreen", LookAtScreen);
}

void PreviewSingleFish::OnActivated() {
    // The fish follows a moment later.
    Object().Require<CanvasGroup>("Controls").touchable = false;
    m_Size.input->SetText("");
    m_Speed.input->SetText("");
    // Quietly, because the change handlers move currentfishGo, which OpenSingleFishView sets only
    // later.
    viewSizeSlider_Horizontal->SetValueQuietly(1);
    viewSizeSlider_Vetical->SetValueQuietly(1);
}

void PreviewSingleFish::OnStarted() {
    WireSettings();
    WireViewSliders();
    CloseButton->onClick.Add(this, &PreviewSingleFish::Close);
    SingleModel_Btn->onClick.Add(this, &PreviewSingleFish::ToggleFreeze);
    saveTip->SetActive(false);
}

void PreviewSingleFish::OnDeactivated() {
    // The first child is the template that InitAnimInfo clones, so it has to stay.
    Grid->DestroyChildren(1);
    animList.clear();
}

void PreviewSingleFish::WireSettings() {
    m_Size.slider->onValueChanged.Add(this, [this](float size) {
        m_Size.valueText->SetText(FormatNumber(size));
        // Size follows the slider at once. The speed slider below changes only its text until the
        // button is pressed or the view is closed.
        currentfishGo->Child(PreviewFishesSceneManager::kSizeNode).SetLocalScale(Vec3(size));
    });
    m_Size.setButton->onClick.Add(this, [this] { m_Size.TakeTypedValue(); });
    m_Speed.slider->onValueChanged.Add(this, [this](float speed) { m_Speed.valueText->SetText(FormatNumber(speed)); });
    m_Speed.setButton->onClick.Add(this, [this] {
        // The rebuild follows even if the typed text was refused, so pressing the button with an
        // empty field applies the slider's present speed.
        m_Speed.TakeTypedValue();
        if (!isFreeze) {
            SliderSpeedBegin();
            SliderSpeedEnd();
        }
    });
}

void PreviewSingleFish::WireViewSliders() {
    const auto moveAlong = [this](Vec3 axis, float value) {
        // Worked out from the root each time and not from where the fish is, so repeated events do
        // not add up: a value of 2 puts it 3 units along the axis.
        currentfishGo->SetLocalPosition(Manager().transform_FishRoot->Position() + axis * kViewSliderScale * value);
    };
    viewSizeSlider_Horizontal->onValueChanged.Add(this, [this, moveAlong](float value) {
        viewSizeText->SetText(FormatNumber(value));
        moveAlong(kForward, value);
    });
    viewSizeSlider_Vetical->onValueChanged.Add(this, [moveAlong](float value) { moveAlong(kUp, value); });
}

void PreviewSingleFish::InitAnimInfo() {
    Manager().mode = ViewMode::Single;
    currentAnim = currentfishGo->GetComponentInChildren<ClipPlayer>();
    animList = currentAnim->ClipNames();
    if (!animList.empty()) {
        currentAnimStr = animList.front();
    }
    for (const std::string& name : animList) {
        // The first child is kept as the template; each clip gets a visible copy of it, with a
        // mark if the clip loops.
        SceneObject& button = Grid->ChildAt(0).Clone(Grid);
        button.SetName(name);
        button.SetActive(true);
        button.Require<Text>("Label").SetText(name);
        button.Child("Tip").SetActive(currentAnim->IsLooping(name));
        // The name is captured by value, since animList is cleared when the view is hidden.
        button.Require<Button>().onClick.Add(this, [this, name] { PlayAnim(name); });
    }
}

void PreviewSingleFish::PlayAnim(const std::string& name) {
    currentAnimStr = name;
    if (name.starts_with("special")) {
        QXDebug::Log("特殊动作  正面播放");
        StartRoutine(PlaySpecialAnim(name));
        return;
    }
    currentAnim->CrossFade(name);
    // Swimming goes with movement, so only other clips halt the fish, and CompleteAnim sets it
    // going again.
    if (name != kSwimClip) {
        currentfishGo->Require<FTFish>().StopMovement();
        StartRoutine(CompleteAnim());
    }
}

// Takes the name by value, because the routine runs on after PlayAnim has returned and a reference
// could outlive its string.
Routine PreviewSingleFish::PlaySpecialAnim(std::string name) {
    currentfishGo->Require<FTFish>().StopMovement();
    Tween::Rotate(*currentfishGo, LookAtScreen->EulerAngles(), rotateToScreenTime);
    if (const Ref<RigidBody> body = currentfishGo->GetComponent<RigidBody>()) {
        body->useGravity = false;
    }
    // As long as the turn takes, so the clip starts once the fish faces the screen.
    co_await WaitSeconds(rotateToScreenTime);
    currentAnim->CrossFade(name);
    co_await CompleteAnim();
}

// The common end of special and ordinary clips. It undoes their StopMovement, without which the
// fish would stay halted.
Routine PreviewSingleFish::CompleteAnim() {
    co_await WaitSeconds(currentAnim->ClipLength(currentAnim->DefaultClip()));
    currentfishGo->Require<FTFish>().StartMovement();
    currentAnim->CrossFade(kSwimClip);
}

// Closing and changing the speed are locked while the fish is frozen: a rebuilt component would
// not be the one that was switched off. Size can still be changed.
void PreviewSingleFish::ToggleFreeze() {
    isFreeze = !isFreeze;
    SingleModel_Btn->Object().Require<Text>("Label").SetText(isFreeze ? "解 锁" : "锁 定");
    SetFishRunning(!isFreeze);
    CloseButton->SetInteractable(!isFreeze);
    m_Speed.slider->SetInteractable(!isFreeze);
    m_Speed.setButton->SetInteractable(!isFreeze);
    if (!isFreeze) {
        // Removed at once, so that freezing again straight away does not leave two on the fish.
        currentfishGo->Require<ControlObj>().DestroyNow();
        return;
    }
    const float width = PreviewFishesSceneManager::WidthOf(*currentfishGo);
    // Half the width in front of the parent, so a fish of width 4 stands 2 units forward. Swimming
    // is already off by now and cannot move it away again.
    currentfishGo->SetPosition(Manager().transform_FishParent->Position() + kForward * width / 2.0f);
    currentfishGo->SetEulerAngles({0, 180, 0});
    currentfishGo->AddComponent<ControlObj>();
}

void PreviewSingleFish::SetFishRunning(bool isRunning) const {
    currentfishGo->Require<FTFish>().SetEnabled(isRunning);
    currentfishGo->Require<FTFishInteractCtrl>().SetEnabled(isRunning);
}

// The fish is stopped while currentfishGo is still set, as releasing it clears the pointer. Saving
// needs only the id, the sliders and the manager's record, so it can come after the release. The
// other view is shown before its layout routine is started.
void PreviewSingleFish::Close() {
    Manager().mode = ViewMode::Multy;
    SetFishRunning(false);
    ReleaseCurrentFish();
    SaveButtonOnClick();
    Manager().ShowView(ViewMode::Multy);
    Manager().ActiveBackGround(false);
    Manager().allViewGo->Require<PreviewAllFishes>().SwitchOnClick();
}

// Saves what the sliders show, so a number that was typed but not set is not included. The size is
// rounded to two decimals, 1.256 becoming 1.26.
void PreviewSingleFish::SaveButtonOnClick() {
    XmlTool::addXMLData("Fish_Info", {.fishId = std::to_string(currentFishID),
                                      .name = Manager().GetFishInfo(currentFishID)->Name,
                                      .size = fmt::format("{:.2f}", m_Size.slider->Value()),
                                      .speed = FormatNumber(m_Speed.slider->Value())});
    QXDebug::Log("Save success");
    // A tween, since this view is hidden before the time is up.
    saveTip->SetActive(true);
    // Captures the tip itself and not this view, so the call does not depend on the view still
    // being there.
    Tween::DelayedCall(*saveTip, showTime, [tip = saveTip] { tip->SetActive(false); });
}

}  // namespace marlune
