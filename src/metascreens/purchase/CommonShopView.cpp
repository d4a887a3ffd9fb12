/*
 * Fills the purchase popup and keeps the count that is being bought. SetInfo stores the price of
 * one piece and SetNum multiplies it; both write the same price label, so the last to run decides
 * what it shows. The control reads the count back through GetNum to step it or to send the
 * purchase.
 */
#include "metascreens/purchase/CommonShopView.h"

#include "core/AudioManager.h"
#include "core/ui/HoldToRepeat.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "metascreens/purchase/CommonShopViewControl.h"

namespace marlune {

void CommonShopView::EventTriggerAddAction(const std::string& name, Action action) {
    // Only the two count buttons take a repeating action; any other name is ignored without a
    // message.
    if (name == "Left" || name == "Right") {
        m_Panel->Require<HoldToRepeat>("Num/" + name).onStep.Add(this, std::move(action));
    }
}

void CommonShopView::SetInfo(const Offer& offer) {
    m_Panel->Require<Text>("Title").SetText(offer.title);
    m_Panel->Require<Text>("Name").SetText(offer.name);
    m_Panel->Require<Text>("Introduction").SetText(offer.introduction);
    m_Panel->Require<Image>("Item/Icon").picture = offer.icon;
    m_Panel->Child("Item/Mask").SetActive(offer.isScale);
    m_Panel->Child("Num").SetActive(!offer.expansion);

    const bool isCrystal = offer.type == AllEnum::GameCurrencyType::GCT_Diamond;
    const bool isCash = offer.type == AllEnum::GameCurrencyType::GCT_CASH;
    m_Panel->Child("Price/Crystal").SetActive(isCrystal);
    m_Panel->Child("Price/Cash").SetActive(isCash);
    // Coin is the fallback for a currency that is neither diamond nor cash.
    m_Panel->Child("Price/Coin").SetActive(!isCrystal && !isCash);
    price = offer.price;
    m_Panel->Require<Text>("Price/Num").SetText(FormatNumber(price));
}

void CommonShopView::SetNum(int num) {
    m_Count = num;
    m_Panel->Require<Text>("Num/Num").SetNumber(num);
    // Starts from the price of one each time, so repeated steps do not build on each other: a
    // price of 30 and a count of 3 show 90.
    m_Panel->Require<Text>("Price/Num").SetText(FormatNumber(price * static_cast<float>(num)));
}

void CommonShopView::OnShowComplete() {
    ViewBase::OnShowComplete();
    Object().Require<Animator>().SetTrigger("Animation");
}

void CommonShopView::onViewAwake() {
    SetViewControl<CommonShopViewControl>();
    m_Panel = Child("Mask/BG");
    NameButton("Down", "Mask/BG/Num/Left").onClick.Add(PlayClickSound);
    NameButton("Up", "Mask/BG/Num/Right").onClick.Add(PlayClickSound);
    NameButton("Ok", "Mask/BG/FuncPanel/Ok").onClick.Add(PlayClickSound);
    NameButton("Cancel", "Mask/BG/FuncPanel/Cancel").onClick.Add(PlayClickSound);
}

}  // namespace marlune
