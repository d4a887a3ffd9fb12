// The camera of the preview tool's rows: the keys move it, the wheel raises it, and a press on a fish opens that fish.
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace marlune {

class Button;
class InputField;
class PreviewSingleFish;

class ViewController : public Component {
public:
    // Jumps to the fish whose id is in the input.
    void BackOriginOnClick();
    void OpenSigle();

    void ListFields(FieldList& fields) override;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    float speed = 50;
    float mouseSpeed = 20;
    float mouseSpeedSmooth = 2;
    Ref<InputField> indexInput;
    Ref<Button> m_JumpButton;
    Ref<SceneObject> target;
    Vec3 offset{0};
    Ref<SceneObject> allFishesGo;
    Ref<PreviewSingleFish> singleFishGo;
    std::string currentFishID;
};

}  // namespace marlune
