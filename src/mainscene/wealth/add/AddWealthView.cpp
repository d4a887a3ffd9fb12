/*
 * Fills the popup's texts and icon, and gives its two buttons the names under which the controller
 * attaches its actions. The click sounds are added here, apart from those actions, so Get sounds
 * even when no ad is ready.
 */
#include "mainscene/wealth/add/AddWealthView.h"

#include "core/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainscene/wealth/add/AddWealthViewControl.h"

namespace marlune {

void AddWealthView::SetInfo(const std::string& title, const std::string& info, std::shared_ptr<Picture> sprite,
                            int num) {
    Require<Text>("Mask/BG/Title/Text").SetText(title);
    Require<Text>("Mask/BG/Info/Text").SetText(info);
    Require<Image>("Mask/BG/Frame/Icon").picture = std::move(sprite);
    Require<Text>("Mask/BG/Num/Text").SetText("x" + std::to_string(num));
}

void AddWealthView::onViewAwake() {
    SetViewControl<AddWealthViewControl>();
    NameButton("Get", "Mask/BG/Get").onClick.Add(PlayClickSound);
    NameButton("Exit", "Mask/BG/Exit").onClick.Add(PlayClickSound);
}

}  // namespace marlune
