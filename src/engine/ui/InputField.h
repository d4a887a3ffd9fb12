// One line of text that the player types, through an input method too. It has the keyboard while it is selected.
//
//     "InputField": {"label": "Text", "placeholder": "Placeholder", "characterLimit": 8}
#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace marlune {

class Text;

class InputField : public Selectable {
public:
    const std::string& GetText() const { return m_Text; }
    // A change runs the listeners.
    void SetText(std::string text);

    bool IsFocused() const { return m_Focused; }
    void Focus();
    void DropFocus();

    void ListFields(FieldList& fields) override;

    // In characters; 0 is no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    // On Enter, or when the focus goes elsewhere.
    Event<const std::string&> onEndEdit;

protected:
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    void SetFocused(bool focused);
    void TakeKeys();
    void Show();

    std::string m_Text;
    bool m_Focused = false;
    Ref<Text> m_Label;
    Ref<SceneObject> m_Placeholder;
};

}  // namespace marlune
