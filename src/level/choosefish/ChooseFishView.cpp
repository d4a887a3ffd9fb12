/*
 * Fills the row of fish slots and turns a chosen slot into a card that slides to the first slot's
 * place and back. InitView has to come first, since the card copies its picture, texts and rarity
 * from what the slot shows or has stored. The slide also needs the slot distance that
 * OnShowComplete measures. The clicks, and the times at which marker and card appear, are set from
 * outside through the other methods.
 */
#include "level/choosefish/ChooseFishView.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelWidgets.h"
#include "level/choosefish/ChooseFishViewControl.h"

namespace marlune {
namespace {

constexpr int kMostFlakesShown = 999;
constexpr float kSlideSeconds = 0.1f;
constexpr float kSlideSecondsPerSlot = 0.4f;

std::string FlakesText(int flakes) {
    // 999 is shown as it is, 1000 becomes 999+, and a negative number becomes 0.
    return flakes > kMostFlakesShown ? "999+" : std::to_string(std::max(flakes, 0));
}

// The marker of each level from 1.
void ShowRarity(const std::vector<Ref<SceneObject>>& markers, int rareRatioLevel) {
    for (std::size_t j = 0; j < markers.size(); ++j) {
        // Level 1 lights marker 0. A level of 0, or one above the number of markers, hides them
        // all.
        markers[j]->SetActive(rareRatioLevel == static_cast<int>(j) + 1);
    }
}

}  // namespace

void ChooseFishView::onViewAwake() {
    SetViewControl<ChooseFishViewControl>();
    m_Tf_FishList = Child("AnimGo/AllFish/FishList");
    for (const Ref<SceneObject>& slot : m_Tf_FishList->Children()) {
        // These lists grow together, so one index means the same slot in each of them.
        m_Btn_FishItemArr.push_back(slot->Require<Button>());
        m_Img_FishIconArr.push_back(slot->Require<Image>("Content/FishIcon/Img_FishIcon"));
        m_Txt_FishNameArr.push_back(slot->Require<Text>("Content/Title/Txt_FishName"));
        m_Txt_FlakesNumArr.push_back(slot->Require<Text>("Content/FlakesInfo/Txt_FlakesNum"));
        m_RareRatioLevelArr.push_back(slot->Child("Content/RareRatioLevel").Children());
    }
    m_ChoosedFishItem = Child("AnimGo/FishDesc/ChoosedFishItem");
    m_ChoosedFishDesc = m_ChoosedFishItem->Child("Desc");
    m_ChoosedFishIcon = m_ChoosedFishItem->Require<Image>("Content/FishIcon/Img_FishIcon");
    m_Txt_ChoosedFishName = m_ChoosedFishDesc->Require<Text>("Txt_FishName");
    m_Txt_ChoosedFlakesNum = m_ChoosedFishItem->Require<Text>("Content/FlakesInfo/Txt_FlakesNum");
    m_Txt_ChoosedFishDescInfo = m_ChoosedFishDesc->Require<Text>("Txt_DescInfo");
    m_Img_ChoosedRareRatioLevel = m_ChoosedFishItem->Child("Content/RareRatioLevel").Children();
    m_Btn_Ok = m_ChoosedFishDesc->Require<Button>("Btn_Ok");
    m_Btn_Cancel = m_ChoosedFishDesc->Require<Button>("Btn_Cancel");
    m_Tf_ChooseFish = Child("AnimGo/ChooseFish");
}

void ChooseFishView::OnShowComplete() {
    ViewBase::OnShowComplete();
    // Measured once the view is fully shown, and needs at least two slots. With the first at x 1
    // and the second at x 3 the offset is -2, so a positive slot count moves the card toward the
    // first slot.
    m_Offset_x = m_Tf_FishList->ChildAt(0).Position().x - m_Tf_FishList->ChildAt(1).Position().x;
}

void ChooseFishView::InitView(const std::vector<int>& fishIds, const std::vector<std::shared_ptr<Picture>>& icons,
                              const std::vector<std::string>& names, const std::vector<int>& rareRatioLevels,
                              const std::vector<int>& flakesNums, const std::vector<std::string>& descInfos) {
    m_Tf_FishList->SetActive(true);
    const std::size_t slots = m_Btn_FishItemArr.size();
    // Sized by slots and not by fish, so a slot without a fish keeps blank values. Fish beyond the
    // last slot are not shown.
    m_FishIdArr.assign(slots, 0);
    m_AllFishRRLArr.assign(slots, 0);
    m_FishDescInfoArr.assign(slots, "");
    for (std::size_t i = 0; i < slots; ++i) {
        SceneObject& slot = m_Btn_FishItemArr[i]->Object();
        slot.SetActive(i < fishIds.size());
        if (!slot.IsActiveSelf()) {
            continue;
        }
        m_FishIdArr[i] = fishIds[i];
        // The other lists must be at least as long as the fish shown, or at() throws.
        m_AllFishRRLArr[i] = rareRatioLevels.at(i);
        m_FishDescInfoArr[i] = descInfos.at(i);
        m_Img_FishIconArr[i]->picture = icons.at(i);
        m_Txt_FishNameArr[i]->SetText(names.at(i));
        m_Txt_FlakesNumArr[i]->SetText(FlakesText(flakesNums.at(i)));
        ShowRarity(m_RareRatioLevelArr[i], m_AllFishRRLArr[i]);
    }
    m_Tf_ChooseFish->SetActive(false);
    m_ChoosedFishItem->SetActive(false);
}

void ChooseFishView::SetBtnChooseOkOnClick(Action action) {
    ReplaceClick(*m_Btn_Ok, std::move(action));
}

void ChooseFishView::SetBtnChooseCancelOnClick(Action action) {
    ReplaceClick(*m_Btn_Cancel, std::move(action));
}

void ChooseFishView::ChooseFishOnClick(int fishIndex, Action action) {
    // The index is a slot's place in the row, not a fish id, and at() throws outside the row.
    ReplaceClick(*m_Btn_FishItemArr.at(fishIndex), std::move(action));
}

void ChooseFishView::ShowChoosedFishItem(int fishIndex) {
    // Copied from the slot's own widgets, so the card shows just what the slot did, including a
    // count cut to 999+.
    m_ChoosedFishIcon->picture = m_Img_FishIconArr.at(fishIndex)->picture;
    const std::string& name = m_Txt_FishNameArr[fishIndex]->GetText();
    m_ChoosedFishItem->Require<Text>("Content/Title/Txt_FishName").SetText(name);
    m_Txt_ChoosedFishName->SetText(name);
    m_Txt_ChoosedFlakesNum->SetText(m_Txt_FlakesNumArr[fishIndex]->GetText());
    m_Txt_ChoosedFishDescInfo->SetText(m_FishDescInfoArr.at(fishIndex));
    ShowRarity(m_Img_ChoosedRareRatioLevel, m_AllFishRRLArr[fishIndex]);

    m_Tf_FishList->SetActive(false);
    // Stays off until SetChooseFishWindow shows the marker and turns it on again.
    m_Btn_Ok->SetInteractable(false);
    m_ChoosedFishItem->SetActive(true);
    // The card starts exactly over the tapped slot, and the hidden list still gives that slot's
    // position.
    m_ChoosedFishItem->SetPosition(m_Btn_FishItemArr[fishIndex]->Object().Position());
    SlideCard(fishIndex, [this] { m_ChoosedFishDesc->SetActive(true); });
}

void ChooseFishView::CloseChoosedFishItem(int fishIndex) {
    // The negated index sends the card back by as many slots as it came. The list returns only
    // when the slide is over, so that card and slots do not overlap on the way.
    SlideCard(-fishIndex, [this] {
        m_ChoosedFishItem->SetActive(false);
        m_Tf_FishList->SetActive(true);
    });
}

// A tap on another fish may come in mid-slide, and the old slide must not finish after the new one.
void ChooseFishView::SlideCard(int slots, Action then) {
    SceneObject& card = *m_ChoosedFishItem;
    // The description, which holds both buttons, is hidden while the card moves. Opening shows it
    // again at the end of the slide, and closing leaves it hidden.
    m_ChoosedFishDesc->SetActive(false);
    Tween::KillAllOf(card);
    // Slot 2 takes 0.1 + 0.4 * 2 = 0.9 seconds. Slot 0 has no way to go but still takes 0.1
    // seconds, so its action also runs through the tween.
    const float seconds = kSlideSeconds + kSlideSecondsPerSlot * std::abs(slots);
    Tween::Move(card, Axis::X, card.Position().x + m_Offset_x * slots, seconds).OnComplete(this, std::move(then));
}

void ChooseFishView::SetChooseFishWindow(bool isShown, Vec3 position) {
    m_Tf_ChooseFish->SetActive(isShown);
    if (isShown) {
        // Only a shown marker is placed, so the position does not matter when hiding it.
        UpdateChooseFishPos(position);
        m_Btn_Ok->SetInteractable(true);
    }
}

void ChooseFishView::UpdateChooseFishPos(Vec3 position) {
    MoveKeepingDepth(*m_Tf_ChooseFish, position);
}

}  // namespace marlune
