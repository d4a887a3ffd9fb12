// A control that opens a list of options and shows the chosen one.
//
//     "Dropdown": {"options": ["等级", "稀有度"], "caption": "Label", "list": "List"}
//
// The list is an inactive object with a layout. Its first child, a Button with a Text in it, is the pattern of a row.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace marlune {

class Text;

class Dropdown : public Selectable {
public:
    int Value() const { return m_Value; }
    // A change runs the listeners.
    void SetValue(int index);
    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);

    void OnPointerClick(const PointerEvent& event) override;
    void ListFields(FieldList& fields) override;

    Event<int> onValueChanged;

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    void Open();
    void ShowCaption();

    int m_Value = 0;
    std::vector<std::string> m_Options;
    Ref<Text> m_Caption;
    Ref<SceneObject> m_List;
};

}  // namespace marlune
