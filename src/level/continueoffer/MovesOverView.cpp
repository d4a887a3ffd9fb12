/*
 * Puts the values and handlers it is given into the offer's widgets, which it finds by their paths
 * in the scene. onViewAwake has to come first, as the title, both offers and the target slots are
 * reached through what it stores. The paths and the order of the icons tie this code to the
 * layout.
 */
#include "level/continueoffer/MovesOverView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/continueoffer/MovesOverViewControl.h"

namespace marlune {

void MovesOverView::onViewAwake() {
    SetViewControl<MovesOverViewControl>();
    m_Title = Child("AnimGo/Content/Title");
    m_Ads = Child("AnimGo/Content/ContinueBtns/Ads");
    m_Diamond = Child("AnimGo/Content/ContinueBtns/Diamond");
    m_GameTarget = TargetSlots(Child("AnimGo/Content/GameTarget"), ".");
}

void MovesOverView::InitConditionItemDisplay(const Pictures& pictures, const std::vector<int>& counts) {
    m_GameTarget.Show(pictures, counts);
    // No pictures means nothing to collect, so the fish is shown as the target instead.
    Child("AnimGo/Content/FishTarget").SetActive(pictures.empty());
}

void MovesOverView::SetLevelType(bool isSpecialReward) {
    m_Title->Child("Img_LevelDifficult").SetActive(isSpecialReward);
    m_Title->Child("Img_LevelNormal").SetActive(!isSpecialReward);
}

void MovesOverView::SetAllowance(AllEnum::GameConditionType type, int forAd, int forDiamonds) {
    const bool isMoves = type == AllEnum::GameConditionType::GCT_MovesGame;
    Require<Text>("AnimGo/Content/Txt_Shortage").SetText(isMoves ? "步数用完啦！" : "时间到啦！");
    // With a gain of 5, the text reads "+5步" in a moves game and "+5秒" otherwise.
    for (const auto& [offer, gain] : {std::pair(m_Ads, forAd), std::pair(m_Diamond, forDiamonds)}) {
        offer->Require<Text>("Txt_Gain").SetText("+" + std::to_string(gain) + (isMoves ? "步" : "秒"));
        // The icons must stand in the order of GameConditionType, whose number picks the child.
        ShowOnlyChild(offer->Child("Icon"), static_cast<int>(type));
    }
}

void MovesOverView::SetExitBtnOnClick(Action handler) {
    ReplaceClick(m_Title->Require<Button>("Btn_Close"), std::move(handler));
}

void MovesOverView::SetContinueBtn(bool hidesAds, bool hidesDiamond) {
    // A false flag changes nothing, so a later call can't bring a hidden offer back.
    if (hidesAds) {
        m_Ads->SetActive(false);
    }
    if (hidesDiamond) {
        m_Diamond->SetActive(false);
    }
}

void MovesOverView::SetAdsBtnOnClick(Action handler) {
    ReplaceClick(m_Ads->Require<Button>("Btn_Ad"), std::move(handler));
}

void MovesOverView::SetDiamondBtnOnClick(Action handler) {
    ReplaceClick(m_Diamond->Require<Button>("Btn_Diamond"), std::move(handler));
}

}  // namespace marlune
