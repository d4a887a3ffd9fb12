// Lets content that is larger than its parent be dragged, flung and wheeled through it. The parent usually has a Mask
// and a touchable image; the content is usually anchored and pivoted at its top, with a layout that fits it.
//
//     "ScrollView": {"content": "Viewport/Content", "scrollbar": "Scrollbar"}
//     "ScrollView": {"content": "Viewport/Content", "vertical": false}       scrolls sideways
#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace marlune {

class Scrollbar;

class ScrollView : public Component, public DragHandler {
public:
    // From 0 to 1, where 1 is the top, or the right.
    float Position() const;
    void SetPosition(float position);
    // Scrolls no further than it takes to show the widget.
    void Reveal(const SceneObject& widget);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void ListFields(FieldList& fields) override;

    Ref<SceneObject> content;
    Ref<Scrollbar> scrollbar;
    bool vertical = true;
    Event<float> onScrolled;

protected:
    void OnActivated() override;
    void OnLateFrame() override;
    void OnDeactivated() override;

private:
    int AxisIndex() const { return vertical ? 1 : 0; }
    // How much of the content is out of view, and how much of that is below it or to its left.
    float Range() const;
    float Offset() const;
    float Overshoot() const;
    void Shift(float distance);
    void Coast();
    void Report();
    float PointerAlongAxis(const PointerEvent& event) const;

    bool m_Dragging = false;
    float m_LastPointer = 0;
    float m_DraggedThisFrame = 0;
    float m_Velocity = 0;
    float m_ReportedPosition = -1;
};

}  // namespace marlune
