/*
 * Rebuilds the rows from the pattern at each opening, so options set while the list is open show
 * at the next one. A click on a row closes the list and passes its index to SetValue, which
 * updates the caption and raises onValueChanged only on a change.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace marlune {
namespace {

// Compared after camera order and sorting layer, so it lifts the list only among canvases equal in
// both.
constexpr int kAboveEverything = 30000;

}  // namespace

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2; with none, any index becomes 0.
    index = std::clamp(index, 0, std::max(static_cast<int>(m_Options.size()) - 1, 0));
    if (std::exchange(m_Value, index) != index) {
        ShowCaption();
        onValueChanged.Raise(m_Value);
    }
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    // Falling back to 0 does not raise onValueChanged.
    m_Value = m_Value < std::ssize(m_Options) ? m_Value : 0;
    ShowCaption();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    // Checked first, so an open list can be closed even when the control is not interactable.
    if (m_List->IsActiveSelf()) {
        m_List->SetActive(false);
    } else if (IsInteractable()) {
        Open();
    }
}

void Dropdown::ListFields(FieldList& fields) {
    Selectable::ListFields(fields);
    fields.Add("value", m_Value);
    fields.Add("options", m_Options);
    fields.Add("caption", m_Caption);
    fields.Add("list", m_List);
}

void Dropdown::OnActivated() {
    Selectable::OnActivated();
    m_List->SetActive(false);
    ShowCaption();
}

void Dropdown::OnFrame() {
    const Ref<SceneObject> selected = EventSystem::CurrentSelected();
    if (!selected || (selected.Get() != &Object() && !selected->IsBelow(Object()))) {
        m_List->SetActive(false);
    }
}

void Dropdown::Open() {
    SceneObject& pattern = m_List->ChildAt(0);
    pattern.SetActive(false);
    while (m_List->ChildCount() > 1) {
        // Destroyed at once, because the loop waits for ChildCount to fall.
        m_List->ChildAt(1).DestroyNow();
    }
    for (int index = 0; index < std::ssize(m_Options); ++index) {
        SceneObject& row = pattern.Clone(m_List);
        row.SetName("Option" + std::to_string(index));
        row.SetActive(true);
        row.GetComponentInChildren<Text>()->SetText(m_Options[index]);
        row.Require<Button>().onClick.Add(this, [this, index] {
            m_List->SetActive(false);
            SetValue(index);
        });
    }
    m_List->GetOrAddComponent<Canvas>().sortingOrder = kAboveEverything;
    m_List->SetActive(true);
}

void Dropdown::ShowCaption() {
    if (m_Caption) {
        m_Caption->SetText(m_Value >= 0 && m_Value < std::ssize(m_Options) ? m_Options[m_Value] : "");
    }
}

}  // namespace marlune
