/*
 * Switches toggles and keeps the members of a group in step. SetOn, SetOnQuietly and a click all
 * lead to Set, which stores the state, lets the joined group overrule it, switches the other
 * members off, and then updates the marks and raises the event. A toggle joins its group on
 * activation and leaves on deactivation, so inactive ones do not count in IsAnyOn.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

bool ToggleGroup::IsAnyOn() const {
    return std::ranges::any_of(m_Toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

void ToggleGroup::SwitchAllOff() {
    // Lifted during the loop, or Set would turn the last lit toggle straight back on. The loop
    // walks a copy, since listeners may make toggles join or leave.
    const bool allowed = std::exchange(allowSwitchOff, true);
    for (const Ref<Toggle>& toggle : std::vector(m_Toggles)) {
        if (toggle) {
            toggle->SetOn(false);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::ListFields(FieldList& fields) {
    fields.Add("allowSwitchOff", allowSwitchOff);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    LeaveGroup();
    m_Group = group;
    if (IsActiveAndEnabled()) {
        JoinGroup();
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        SetOn(!m_IsOn);
    }
}

void Toggle::ListFields(FieldList& fields) {
    Selectable::ListFields(fields);
    fields.Add("isOn", m_IsOn);
    fields.Add("onMark", m_OnMark);
    fields.Add("offMark", m_OffMark);
    fields.Add("group", m_Group);
}

void Toggle::OnActivated() {
    Selectable::OnActivated();
    JoinGroup();
    // A state that arrives through the fields does not pass through Set, so the marks are matched
    // to it here.
    ShowMarks();
}

void Toggle::OnDeactivated() {
    Selectable::OnDeactivated();
    LeaveGroup();
}

void Toggle::Set(bool isOn, bool notify) {
    // Stored before the group is asked. If A is on and B is clicked, B already counts as on when
    // A's Set(false) calls IsAnyOn, so A stays off.
    if (std::exchange(m_IsOn, isOn) == isOn) {
        return;
    }
    if (const Ref<ToggleGroup> group = m_JoinedGroup; group && group->IsEnabled()) {
        m_IsOn = m_IsOn || (!group->allowSwitchOff && !group->IsAnyOn());
        // The conditional yields a copy of the list, so listeners may change the membership during
        // the loop.
        for (const Ref<Toggle>& other : m_IsOn ? group->m_Toggles : std::vector<Ref<Toggle>>()) {
            if (other && other.Get() != this) {
                other->Set(false, notify);
            }
        }
    }
    ShowMarks();
    if (notify) {
        onValueChanged.Raise(m_IsOn);
    }
}

void Toggle::ShowMarks() {
    if (m_OnMark) {
        m_OnMark->SetActive(m_IsOn);
    }
    if (m_OffMark) {
        m_OffMark->SetActive(!m_IsOn);
    }
}

void Toggle::JoinGroup() {
    m_JoinedGroup = m_Group ? m_Group : Object().GetComponentInParents<ToggleGroup>();
    if (m_JoinedGroup) {
        m_JoinedGroup->m_Toggles.emplace_back(this);
    }
}

void Toggle::LeaveGroup() {
    if (const Ref<ToggleGroup> group = std::exchange(m_JoinedGroup, nullptr)) {
        std::erase(group->m_Toggles, Ref(this));
    }
}

}  // namespace marlune
