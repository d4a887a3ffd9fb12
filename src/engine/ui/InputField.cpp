/*
 * Turns the frame's key presses and typed characters into one line of text while its object is the
 * selected one. OnFrame takes the focus from the EventSystem's selection, then reads keys and
 * redraws the label. Edits pass through SetText, and the end of focus passes through SetFocused,
 * which raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace marlune {

void InputField::SetText(std::string text) {
    std::erase_if(text, [](char byte) { return byte == '\n' || byte == '\r'; });
    if (characterLimit > 0) {
        text = FirstCharacters(text, characterLimit);
    }
    // An unchanged text stops here, so TakeKeys can call this in each focused frame without waking
    // the listeners.
    if (m_Text != text) {
        m_Text = text;
        Show();
        onValueChanged.Raise(text);
    }
}

void InputField::Focus() {
    EventSystem::SetSelected(Object());
    SetFocused(true);
}

void InputField::DropFocus() {
    if (EventSystem::CurrentSelected() == Object()) {
        EventSystem::SetSelected(nullptr);
    }
    SetFocused(false);
}

void InputField::ListFields(FieldList& fields) {
    Selectable::ListFields(fields);
    fields.Add("text", m_Text);
    fields.Add("characterLimit", characterLimit);
    fields.Add("label", m_Label);
    fields.Add("placeholder", m_Placeholder);
}

void InputField::OnActivated() {
    Selectable::OnActivated();
    m_Label->style.richText = false;
    Show();
}

void InputField::OnFrame() {
    // Selecting another object, or switching this one off with SetInteractable, ends the edit
    // here.
    SetFocused(IsInteractable() && EventSystem::CurrentSelected() == Object());
    if (m_Focused) {
        const Rect area = Object().LocalRect();
        Input::StartTextEntry({WidgetToScreen(Object(), area.min), WidgetToScreen(Object(), area.max)});
        TakeKeys();
        Show();
    }
}

void InputField::OnDeactivated() {
    Selectable::OnDeactivated();
    DropFocus();
}

void InputField::SetFocused(bool focused) {
    // Raises onEndEdit only on the step from focused to not. The flag is already down by then, so
    // a listener may call DropFocus without a second event.
    if (std::exchange(m_Focused, focused) && !focused) {
        Input::StopTextEntry();
        Show();
        onEndEdit.Raise(std::string(m_Text));
    }
}

void InputField::TakeKeys() {
    // While an input method is composing, the keys are its own.
    const bool composing = !Input::ComposingText().empty();
    if (!composing && Input::KeyPressed(Key::Backspace)) {
        SetText(FirstCharacters(m_Text, CharacterCount(m_Text) - 1));
    }
    SetText(m_Text + Input::TypedText());
    // Comes after the typed text is added, so onEndEdit carries characters that arrived in the
    // same frame as Enter.
    if (!composing && (Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Escape))) {
        DropFocus();
    }
}

void InputField::Show() {
    // The caret is on for the first half of each second, and a space stands in for it in the other
    // half.
    const bool caretShows = std::fmod(Time::RealTime(), 1) < 0.5;
    if (m_Label) {
        m_Label->SetText(m_Focused ? m_Text + Input::ComposingText() + (caretShows ? "|" : " ") : m_Text);
    }
    if (m_Placeholder) {
        m_Placeholder->SetActive(m_Text.empty() && !m_Focused);
    }
}

}  // namespace marlune
