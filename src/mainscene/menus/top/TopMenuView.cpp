/*
 * Puts the avatar, the player's id and the line-up's number into the scene's widgets, and gives
 * both buttons their click sound. The hint loops start when the menu has been shown, provided that
 * it is still active.
 */
#include "mainscene/menus/top/TopMenuView.h"

#include "core/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainscene/menus/top/TopMenuViewControl.h"

namespace marlune {

void TopMenuView::SetAvatarInfo(std::shared_ptr<Picture> icon, const std::string& id) {
    Require<Image>("Top/Avatar/HeadIcon").picture = std::move(icon);
    Require<Text>("Top/Avatar/Image/Image/Text").SetText("ID: " + id);
}

void TopMenuView::SetScaleNum(int num) {
    Require<Text>("Top/Menu/Grid/Scale/Num/Text").SetNumber(num);
}

void TopMenuView::OnShowComplete() {
    ViewBase::OnShowComplete();
    if (Object().IsActive()) {
        StartMenuTweens();
    }
}

void TopMenuView::onViewAwake() {
    SetViewControl<TopMenuViewControl>();
    NameButton("UserInfo", "Top/Avatar").onClick.Add(PlayClickSound);
    Button& lineUp = NameButton("Scale", "Top/Menu/Grid/Scale");
    lineUp.onClick.Add(PlayClickSound);
    // Only the line-up button is registered, so the avatar has no red dot or loop of its own.
    m_Hints.Add("Scale", lineUp.Object());
}

}  // namespace marlune
