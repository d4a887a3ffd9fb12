/*
 * Gives one panel two forms, an item with its price or a bare question. Each setter first switches
 * the form through ShowItem and then fills the widgets that form shows. The widgets are looked up
 * by path when the view awakes, so both setters need that to have happened.
 */
#include "core/dialogs/confirm/RepeatAffirmanceView.h"

#include "core/dialogs/confirm/RepeatAffirmanceViewControl.h"
#include "core/resource/ImageResManager.h"
#include "data/tables/ShowItemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace marlune {
namespace {

constexpr int kAnyFishIcon = 0;

}  // namespace

void RepeatAffirmanceView::SetGridInfo(const ShowItemInfo& showItemInfo, int price, bool isCall) {
    ShowItem(true);
    // A count of 2 gives the plural title, the general icon and the number; a count of 1 gives the
    // singular title, the fish's own icon and no number.
    const bool isSeveral = showItemInfo.Number > 1;
    if (isSeveral) {
        text_Title->SetText("确定放生这些鱼吗？");
        img_Icon->picture = ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_FishIcon, kAnyFishIcon);
    } else {
        text_Title->SetText("确定放生这条鱼吗？");
        showItemInfo.GetItemSprite(img_Icon->picture);
    }
    // Must follow the choice above, as it replaces either title. The icon and the number stay as
    // chosen.
    if (isCall) {
        text_Title->SetText("有鱼正在召唤，确定要放生吗？");
    }
    go_Num->SetActive(isSeveral);
    text_Num->SetNumber(showItemInfo.Number);
    text_Price->SetNumber(price);
}

void RepeatAffirmanceView::SetTipText(const std::string& info) {
    ShowItem(false);
    text_Tip->SetText(info);
}

void RepeatAffirmanceView::onViewAwake() {
    SetViewControl<RepeatAffirmanceViewControl>();
    // The control attaches its actions by these names, so both sides must spell them alike.
    btn_Ok = NameButton("Ok", "Panel/Ok");
    btn_Cancel = NameButton("Cancel", "Panel/Cancel");
    img_Icon = Require<Image>("Panel/Item/Icon");
    text_Price = Require<Text>("Panel/Item/Frame/Text");
    text_Num = Require<Text>("Panel/Item/Num/Text");
    go_Num = Child("Panel/Item/Num");
    go_Item = Child("Panel/Item");
    text_Title = Require<Text>("Panel/Title");
    text_Tip = Require<Text>("Panel/Tip");
}

// Title and tip lie beside the item in the panel, not below it, so each is switched separately.
void RepeatAffirmanceView::ShowItem(bool isShown) const {
    go_Item->SetActive(isShown);
    text_Title->Object().SetActive(isShown);
    text_Tip->Object().SetActive(!isShown);
}

}  // namespace marlune
