/*
 * Keeps a control's pressed and interactable state and shows it through scale, tint and a picture
 * override. Pointer events, SetInteractable and deactivation all go through SetPressed, which
 * animates a change and then calls ShowState.
 */
#include "engine/ui/Selectable.h"

#include "engine/reflect/FieldList.h"
#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace marlune {
namespace {

constexpr float kSquashSeconds = 0.06f;
constexpr float kSpringBackSeconds = 0.25f;

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    // Disabling releases a held control, and enabling does not press it. The call is needed even
    // without a press, because it refreshes the picture.
    SetPressed(m_Pressed && interactable);
}

Color Selectable::Tint() const {
    return m_Interactable || disabledPicture ? kWhite : disabledTint;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    SetPressed(m_Interactable);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Selectable::ListFields(FieldList& fields) {
    fields.Add("interactable", m_Interactable);
    fields.Add("image", image);
    fields.Add("pressedPicture", pressedPicture);
    fields.Add("disabledPicture", disabledPicture);
    fields.Add("disabledTint", disabledTint);
    fields.Add("pressedScale", pressedScale);
}

void Selectable::OnActivated() {
    ShowState();
}

void Selectable::OnDeactivated() {
    SetPressed(false);
}

void Selectable::SetPressed(bool pressed) {
    if (std::exchange(m_Pressed, pressed) != pressed && pressedScale != 1) {
        // The earlier tween drives the same m_Scale, so it must end before the new one starts.
        Tween::KillAllOf(*this);
        Tween::Float(*this, m_Scale, pressed ? pressedScale : 1, pressed ? kSquashSeconds : kSpringBackSeconds)
            .SetEase(pressed ? Ease::OutQuad : Ease::OutBack);
    }
    ShowState();
}

void Selectable::ShowState() {
    if (!image) {
        image = Object().GetComponent<Image>();
    }
    if (image) {
        // Disabled wins over pressed. A null override brings back the image's own picture.
        image->overridePicture = !m_Interactable ? disabledPicture : m_Pressed ? pressedPicture : nullptr;
    }
}

}  // namespace marlune
