// A control that is on or off. It belongs to the group that it names, or else to the nearest one above it.
//
//     "Toggle": {"isOn": true, "onMark": "Checkmark", "offMark": "Background"}      the marks are shown and hidden
//     "ToggleGroup": {"allowSwitchOff": true}
#pragma once

#include <vector>

#include "engine/ui/Selectable.h"

namespace marlune {

class Toggle;

// Keeps at most one of its active toggles on.
class ToggleGroup : public Component {
public:
    bool IsAnyOn() const;
    void SwitchAllOff();
    void ListFields(FieldList& fields) override;

    // Without it, the toggle that is on stays on when it is clicked or set off, and its listeners hear true.
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> m_Toggles;
};

class Toggle : public Selectable {
public:
    Toggle() { pressedScale = 0.95f; }

    bool IsOn() const { return m_IsOn; }
    // A change runs the listeners, first those of the toggle that the group switches off.
    void SetOn(bool isOn) { Set(isOn, true); }
    void SetOnQuietly(bool isOn) { Set(isOn, false); }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;
    void ListFields(FieldList& fields) override;

    Event<bool> onValueChanged;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Set(bool isOn, bool notify);
    void ShowMarks();
    void JoinGroup();
    void LeaveGroup();

    bool m_IsOn = false;
    Ref<SceneObject> m_OnMark;
    Ref<SceneObject> m_OffMark;
    Ref<ToggleGroup> m_Group;
    Ref<ToggleGroup> m_JoinedGroup;
};

}  // namespace marlune
