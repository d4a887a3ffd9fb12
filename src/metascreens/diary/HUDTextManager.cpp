/*
 * Places the diary's tooltip above or below a widget, fits its height to the text and keeps it off
 * the screen's sides.
 */
#include "metascreens/diary/HUDTextManager.h"

#include <algorithm>

#include "engine/device/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace marlune {
namespace {

constexpr float kGapToWidget = 100;
constexpr float kGapToScreenEdge = 50;

}  // namespace

void HUDTextManager::SetPos(const SceneObject& parent, bool up) {
    Object().SetPosition(parent.Position());
    // Measured from the widget's centre: a height of 200 gives 100 + 100 = 200.
    const float distance = parent.Size().y * 0.5f + kGapToWidget;
    Object().SetAnchoredPosition(Object().AnchoredPosition() + Vec2(0, up ? -distance : distance));
    KeepOnScreen();
}

void HUDTextManager::SetInfo(const std::string& info) {
    text_Info->SetText(info);
    // Only the height follows the text; the width stays that of the text object.
    Object().SetSize({text_Info->Object().Size().x, text_Info->PreferredHeight()});
}

void HUDTextManager::OnCreated() {
    text_Info = Object().Require<Text>("Info");
}

// The tail stays where it was, at the widget.
void HUDTextManager::KeepOnScreen() {
    // Largest offset from the middle: a 1080 screen and 600 text leave 240 - 50 = 190, so x = 250
    // shifts by -60 and the tail by +60.
    const float room = (static_cast<float>(Display::Width()) - text_Info->Object().Size().x) * 0.5f - kGapToScreenEdge;
    const Vec2 position = Object().AnchoredPosition();
    const Vec2 shift{std::clamp(position.x, -room, room) - position.x, 0};
    Object().SetAnchoredPosition(position + shift);
    SceneObject& tail = Object().Child("Tail");
    tail.SetAnchoredPosition(tail.AnchoredPosition() - shift);
}

}  // namespace marlune
