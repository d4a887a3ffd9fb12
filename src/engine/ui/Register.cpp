/*
 * Ties the UI component types to the names by which they are registered.
 */
#include "engine/ui/Register.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace marlune {

// The names match the keys in the headers' examples, so renaming one breaks data that uses the old
// key. A new component needs its own line here. Layout and Selectable are absent because they
// serve as bases for the registered types.
void RegisterUiComponents() {
    RegisterComponent<Button>("Button");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<Dropdown>("Dropdown");
    RegisterComponent<EventTrigger>("EventTrigger");
    RegisterComponent<GridLayout>("GridLayout");
    RegisterComponent<Image>("Image");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<Mask>("Mask");
    RegisterComponent<RowLayout>("RowLayout");
    RegisterComponent<Scrollbar>("Scrollbar");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<Text>("Text");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<ToggleGroup>("ToggleGroup");
}

}  // namespace marlune
