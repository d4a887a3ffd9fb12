// The preview tool's second view: one fish in a tank, with its clips to play and its size and speed to set. Closing
// it saves those two in the tuning file.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace marlune {

class BorderRange;
class Button;
class ClipPlayer;
class FTFish;
class InputField;
class Slider;
class Text;

struct UserFishInfo;

class PreviewSingleFish : public Component {
public:
    void OpenSingleFishView(int fishId);
    // The two halves of giving the fish a new component with the slider's speed.
    void SliderSpeedBegin();
    void SliderSpeedEnd();
    void ReleaseCurrentFish();

    void ListFields(FieldList& fields) override;

protected:
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

private:
    // A number that is set by a slider, or typed in, which also sets the slider's maximum.
    struct Setting {
        Ref<Slider> slider;
        Ref<InputField> input;
        Ref<Button> setButton;
        Ref<Text> valueText;

        void Show(float value) const;
        void TakeTypedValue() const;
    };

    void WireSettings();
    void WireViewSliders();
    void InitAnimInfo();
    void PlayAnim(const std::string& name);
    Routine PlaySpecialAnim(std::string name);
    Routine CompleteAnim();
    void ToggleFreeze();
    void SetFishRunning(bool isRunning) const;
    void Close();
    void SaveButtonOnClick();

    Setting m_Size;
    Setting m_Speed;
    Ref<Button> CloseButton;
    Ref<Button> SingleModel_Btn;
    Ref<Slider> viewSizeSlider_Horizontal;
    Ref<Slider> viewSizeSlider_Vetical;
    Ref<Text> viewSizeText;
    // Its first child is the pattern of a clip's button.
    Ref<SceneObject> Grid;
    Ref<Text> FishInfo;
    Ref<SceneObject> saveTip;
    float showTime = 0.5f;
    Ref<SceneObject> LookAtScreen;
    float rotateToScreenTime = 1.5f;

    // Empty until a fish has been opened.
    Ref<SceneObject> currentfishGo;
    int currentFishID = 0;
    Ref<ClipPlayer> currentAnim;
    // The clip last asked for, and the names of the open fish's clips.
    std::string currentAnimStr;
    std::vector<std::string> animList;
    bool isFreeze = false;
    // What the fish's component held, while it is being replaced.
    std::shared_ptr<UserFishInfo> tempFishInfo;
    std::shared_ptr<BorderRange> m_TempRange;
};

}  // namespace marlune
