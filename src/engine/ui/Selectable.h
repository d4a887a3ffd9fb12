// The base of the controls. A control squashes while it is pressed and dims while it cannot be used; it needs a
// touchable image on its own object or below it. All controls take these:
//
//     "interactable": false, "pressedScale": 1, "image": "Face", "pressedPicture": "...", "disabledPicture": "..."
//
// The state pictures go on `image`, by default the object's own. With a disabled picture, the control is not dimmed.
#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace marlune {

class Image;
class Picture;

class Selectable : public TreeEffect, public PressHandler {
public:
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);

    Color Tint() const override;
    float Scale() const override { return m_Scale; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void ListFields(FieldList& fields) override;

    Ref<Image> image;
    std::shared_ptr<Picture> pressedPicture;
    std::shared_ptr<Picture> disabledPicture;
    Color disabledTint{0.72f, 0.72f, 0.72f, 0.85f};
    float pressedScale = 1;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void SetPressed(bool pressed);
    void ShowState();

    bool m_Interactable = true;
    bool m_Pressed = false;
    float m_Scale = 1;
};

}  // namespace marlune
