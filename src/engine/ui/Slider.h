// Controls with a handle that is dragged along a track. The handle moves across its parent, by its anchors.
//
//     "Slider": {"min": 0, "max": 1, "value": 0.5, "fill": "Track/Fill", "handle": "Track/Handle"}
//     "Scrollbar": {"vertical": true, "handle": "Handle"}       1 is the top, or the right
//
// A slider's fill is a filled image, or else an object that is stretched from the left to the value.
#pragma once

#include "engine/ui/Selectable.h"

namespace marlune {

class Slider : public Selectable, public DragHandler {
public:
    float Value() const { return m_Value; }
    // A change runs the listeners.
    void SetValue(float value);
    void SetValueQuietly(float value);
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool WantsDrag() const override { return IsInteractable(); }
    void ListFields(FieldList& fields) override;

    Event<float> onValueChanged;

protected:
    void OnActivated() override;
    void ShowValue();

    // The share of the track that the handle covers.
    float m_HandleShare = 0;

private:
    void MoveTo(Vec2 screenPoint);

    float m_Value = 0;
    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    bool m_Vertical = false;
    Ref<SceneObject> m_Fill;
    Ref<SceneObject> m_Handle;
};

class Scrollbar : public Slider {
public:
    Scrollbar() { m_HandleShare = 0.2f; }

    void SetHandleShare(float share);
};

}  // namespace marlune
