/*
 * Maps a value in a range to a place along a track, and a pointer on the track back to a value.
 * Presses and drags go through MoveTo to SetValue, which limits the value, shows it and raises the
 * event on a change. Scrollbar adds a handle whose length can vary.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace marlune {
namespace {

void SpanAnchors(SceneObject& object, int axis, float from, float to) {
    Anchoring anchoring = object.GetAnchoring();
    if (anchoring.anchorMin[axis] != from || anchoring.anchorMax[axis] != to) {
        anchoring.anchorMin[axis] = from;
        anchoring.anchorMax[axis] = to;
        object.SetAnchoring(anchoring);
    }
}

}  // namespace

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueQuietly(value);
    // Compares the value after rounding and limits, so a drag within one whole number raises
    // nothing.
    if (m_Value != before) {
        onValueChanged.Raise(m_Value);
    }
}

void Slider::SetValueQuietly(float value) {
    // Rounding comes before the limits, so with a maximum of 2.5 a value of 2.6 becomes 3 and then
    // 2.5. If the range is reversed, the minimum wins.
    m_Value = std::max(m_Min, std::min(m_WholeNumbers ? std::round(value) : value, m_Max));
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    SetValue(m_Value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    MoveTo(event.position);
}

void Slider::ListFields(FieldList& fields) {
    Selectable::ListFields(fields);
    fields.Add("value", m_Value);
    fields.Add("min", m_Min);
    fields.Add("max", m_Max);
    fields.Add("wholeNumbers", m_WholeNumbers);
    fields.Add("vertical", m_Vertical);
    fields.Add("fill", m_Fill);
    fields.Add("handle", m_Handle);
}

void Slider::OnActivated() {
    Selectable::OnActivated();
    ShowValue();
}

void Slider::ShowValue() {
    const int axis = m_Vertical ? 1 : 0;
    const float share = m_Max > m_Min ? Clamp01((m_Value - m_Min) / (m_Max - m_Min)) : 0;
    if (m_Handle) {
        // The handle travels only the part of the track that it does not cover: at share 0.5 with
        // a handle of 0.2, it spans 0.4 to 0.6.
        const float start = share * (1 - m_HandleShare);
        SpanAnchors(*m_Handle, axis, start, start + m_HandleShare);
    }
    if (!m_Fill) {
        return;
    }
    if (const Ref<Image> bar = m_Fill->GetComponent<Image>(); bar && bar->filled) {
        bar->SetFillAmount(share);
    } else {
        SpanAnchors(*m_Fill, axis, 0, share);
    }
}

void Slider::MoveTo(Vec2 screenPoint) {
    const SceneObject& track = m_Handle ? *m_Handle->Parent() : Object();
    const std::optional<Vec2> point = ScreenToWidget(track, screenPoint);
    const int axis = m_Vertical ? 1 : 0;
    const Rect area = track.LocalRect();
    const float handleLength = area.Size()[axis] * m_HandleShare;
    const float travel = area.Size()[axis] - handleLength;
    // A handle that fills the track has no travel, and this check also avoids dividing by zero.
    if (IsInteractable() && point && travel > 0) {
        // Puts the handle's middle under the pointer. On a track of 200 with a handle of 40, a
        // pointer at 100 gives (100 - 20) / 160 = 0.5.
        SetValue(Lerp(m_Min, m_Max, ((*point)[axis] - area.min[axis] - handleLength / 2) / travel));
    }
}

void Scrollbar::SetHandleShare(float share) {
    constexpr float kSmallestShare = 0.08f;
    // A view that shows 0.04 of its content still gets a handle of 0.08, which leaves something to
    // grab.
    m_HandleShare = std::clamp(share, kSmallestShare, 1.0f);
    ShowValue();
}

}  // namespace marlune
