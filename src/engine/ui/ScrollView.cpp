/*
 * Moves a content object along one axis inside its parent, by drag, fling, wheel, scrollbar or
 * code. Movement goes through Shift, and Offset and Overshoot are measured afresh from where the
 * content lies. A drag moves the content at once, while OnLateFrame tracks its speed, or coasts
 * and springs back after release. Report then updates the scrollbar quietly, so the two do not
 * call each other in a loop.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"

namespace marlune {
namespace {

// The shares that are kept or taken in each frame.
constexpr float kGlide = 0.955f;
constexpr float kGlidePastEnd = 0.5f;
constexpr float kSpringBack = 0.2f;
constexpr float kDragPastEnd = 0.35f;
constexpr float kFlingSmoothing = 0.35f;

constexpr float kRestingSpeed = 10;
constexpr float kWheelStep = 140;

}  // namespace

float ScrollView::Range() const {
    return std::max(content->Size()[AxisIndex()] - content->Parent()->Size()[AxisIndex()], 0.0f);
}

// Shifting the content by some distance lowers this by the same distance, on both axes. Content of
// 1000 in a view of 400 has a range of 600; raised by 150 from the top, its offset is 450 and its
// position 0.75.
float ScrollView::Offset() const {
    const Rect view = content->Parent()->LocalRect();
    const Rect area = content->LocalRect();
    const Vec2 position = content->LocalPosition();
    // Measured from the top or the left, where content that is too short to scroll rests.
    return vertical ? Range() - (position.y + area.max.y - view.max.y) : view.min.x - (position.x + area.min.x);
}

// Negative before the start, positive past the end, and 0 between them, so Shift(Overshoot())
// brings the content back to the nearest end.
float ScrollView::Overshoot() const {
    return Offset() - std::clamp(Offset(), 0.0f, Range());
}

float ScrollView::Position() const {
    if (!content || Range() <= 0) {
        return vertical ? 1 : 0;
    }
    return Clamp01(Offset() / Range());
}

void ScrollView::SetPosition(float position) {
    // The range depends on the content's size, so pending layout changes must be in place before
    // it is measured.
    Layout::Rebuild(*content);
    m_Velocity = 0;
    Shift(Offset() - Clamp01(position) * Range());
    Report();
}

void ScrollView::Reveal(const SceneObject& widget) {
    Layout::Rebuild(*content);
    const SceneObject& viewport = *content->Parent();
    const auto along = [&](Vec2 corner) { return viewport.ToLocal(widget.ToWorld(Vec3(corner, 0)))[AxisIndex()]; };
    const float under = viewport.LocalRect().min[AxisIndex()] - along(widget.LocalRect().min);
    const float over = along(widget.LocalRect().max) - viewport.LocalRect().max[AxisIndex()];
    m_Velocity = 0;
    // A widget from 350 to 450 in a view from 0 to 400 is 50 over, so the content moves by -50.
    Shift(std::max(under, 0.0f) - std::max(over, 0.0f));
    Shift(Overshoot());
}

void ScrollView::Shift(float distance) {
    if (distance != 0) {
        Vec2 position = content->AnchoredPosition();
        position[AxisIndex()] += distance;
        content->SetAnchoredPosition(position);
    }
}

float ScrollView::PointerAlongAxis(const PointerEvent& event) const {
    const std::optional<Vec2> point = ScreenToWidget(*content->Parent(), event.position);
    // Without a point on the widget's plane, the last one stands in and the drag moves by 0.
    return point ? (*point)[AxisIndex()] : m_LastPointer;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_Dragging = true;
    m_Velocity = 0;
    m_LastPointer = PointerAlongAxis(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float pointer = PointerAlongAxis(event);
    const float moved = pointer - std::exchange(m_LastPointer, pointer);
    m_DraggedThisFrame = moved;
    // Opposite signs mean that the move adds to the overshoot, so it is damped: 20 past the end, a
    // move of -10 counts as -3.5 and leaves 23.5.
    Shift(Overshoot() * moved < 0 ? moved * kDragPastEnd : moved);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_Dragging = false;
}

void ScrollView::OnWheel(float notches) {
    m_Velocity = 0;
    Shift(notches * (vertical ? -kWheelStep : kWheelStep));
    Shift(Overshoot());
}

void ScrollView::ListFields(FieldList& fields) {
    fields.Add("content", content);
    fields.Add("scrollbar", scrollbar);
    fields.Add("vertical", vertical);
}

void ScrollView::OnActivated() {
    if (scrollbar) {
        scrollbar->onValueChanged.Add(this, &ScrollView::SetPosition);
    }
}

void ScrollView::OnDeactivated() {
    m_Dragging = false;
    m_Velocity = 0;
    if (scrollbar) {
        scrollbar->onValueChanged.RemoveAllOf(this);
    }
}

void ScrollView::OnLateFrame() {
    if (!content) {
        return;
    }
    if (m_Dragging) {
        // Taking the distance and leaving 0 lets the speed fade while the pointer rests: 1000
        // drops to 650, then 422.5, so a pause before release weakens the fling.
        m_Velocity = Lerp(m_Velocity, std::exchange(m_DraggedThisFrame, 0) / Time::kFrameSeconds, kFlingSmoothing);
    } else {
        Coast();
    }
    Report();
}

void ScrollView::Coast() {
    constexpr float kSnapDistance = 0.5f;
    const float overshoot = Overshoot();
    m_Velocity *= overshoot == 0 ? kGlide : kGlidePastEnd;
    if (std::abs(m_Velocity) < kRestingSpeed) {
        m_Velocity = 0;
    }
    // From 50 past the end at rest, a frame takes back 10 and leaves 40. The last half unit goes
    // in one step, as shares alone would never reach the end.
    Shift(m_Velocity * Time::kFrameSeconds + overshoot * (std::abs(overshoot) < kSnapDistance ? 1 : kSpringBack));
}

void ScrollView::Report() {
    const float position = Position();
    if (scrollbar) {
        const float viewLength = content->Parent()->Size()[AxisIndex()];
        scrollbar->SetHandleShare(Range() > 0 ? viewLength / (viewLength + Range()) : 1);
        scrollbar->SetValueQuietly(position);
    }
    // The stored position starts at -1, outside the valid range, so the first report raises the
    // event.
    if (std::exchange(m_ReportedPosition, position) != position) {
        onScrolled.Raise(position);
    }
}

}  // namespace marlune
