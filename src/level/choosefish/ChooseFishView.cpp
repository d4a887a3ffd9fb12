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

// A slot and the card have the same content.
void ShowFish(const SceneObject& content, const ChoosableFish& fish) {
    content.Require<Image>("FishIcon/Img_FishIcon").picture = fish.icon;
    content.Require<Text>("Title/Txt_FishName").SetText(fish.name);
    const std::string flakes = fish.flakes > kMostFlakesShown ? "999+" : std::to_string(std::max(fish.flakes, 0));
    content.Require<Text>("FlakesInfo/Txt_FlakesNum").SetText(flakes);
    ShowOnlyChild(content.Child("RareRatioLevel"), fish.rarity - 1);
}

}  // namespace

void ChooseFishView::onViewAwake() {
    SetViewControl<ChooseFishViewControl>();
    m_Tf_FishList = Child("AnimGo/AllFish/FishList");
    m_ChoosedFishItem = Child("AnimGo/FishDesc/ChoosedFishItem");
    m_ChoosedFishDesc = m_ChoosedFishItem->Child("Desc");
    m_Btn_Ok = m_ChoosedFishDesc->Require<Button>("Btn_Ok");
    m_Btn_Cancel = m_ChoosedFishDesc->Require<Button>("Btn_Cancel");
    m_Tf_ChooseFish = Child("AnimGo/ChooseFish");
}

void ChooseFishView::OnShowComplete() {
    ViewBase::OnShowComplete();
    m_Offset_x = m_Tf_FishList->ChildAt(0).Position().x - m_Tf_FishList->ChildAt(1).Position().x;
}

void ChooseFishView::InitView(std::vector<ChoosableFish> fish) {
    m_Fish = std::move(fish);
    m_Tf_FishList->SetActive(true);
    for (int i = 0; i < m_Tf_FishList->ChildCount(); ++i) {
        SceneObject& slot = m_Tf_FishList->ChildAt(i);
        slot.SetActive(i < std::ssize(m_Fish));
        if (slot.IsActiveSelf()) {
            ShowFish(slot.Child("Content"), m_Fish[i]);
        }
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
    ReplaceClick(m_Tf_FishList->ChildAt(fishIndex).Require<Button>(), std::move(action));
}

void ChooseFishView::ShowChoosedFishItem(int fishIndex) {
    const ChoosableFish& fish = m_Fish.at(fishIndex);
    ShowFish(m_ChoosedFishItem->Child("Content"), fish);
    m_ChoosedFishDesc->Require<Text>("Txt_FishName").SetText(fish.name);
    m_ChoosedFishDesc->Require<Text>("Txt_DescInfo").SetText(fish.description);

    m_Tf_FishList->SetActive(false);
    m_Btn_Ok->SetInteractable(false);
    m_ChoosedFishItem->SetActive(true);
    m_ChoosedFishItem->SetPosition(m_Tf_FishList->ChildAt(fishIndex).Position());
    SlideCard(fishIndex, [this] { m_ChoosedFishDesc->SetActive(true); });
}

void ChooseFishView::CloseChoosedFishItem(int fishIndex) {
    SlideCard(-fishIndex, [this] {
        m_ChoosedFishItem->SetActive(false);
        m_Tf_FishList->SetActive(true);
    });
}

// A tap on another fish may come in mid-slide, and the old slide must not finish after the new one.
void ChooseFishView::SlideCard(int slots, Action then) {
    SceneObject& card = *m_ChoosedFishItem;
    m_ChoosedFishDesc->SetActive(false);
    Tween::KillAllOf(card);
    const float seconds = kSlideSeconds + kSlideSecondsPerSlot * std::abs(slots);
    Tween::Move(card, Axis::X, card.Position().x + m_Offset_x * slots, seconds).OnComplete(this, std::move(then));
}

void ChooseFishView::SetChooseFishWindow(bool isShown, Vec3 position) {
    m_Tf_ChooseFish->SetActive(isShown);
    if (isShown) {
        UpdateChooseFishPos(position);
        m_Btn_Ok->SetInteractable(true);
    }
}

void ChooseFishView::UpdateChooseFishPos(Vec3 position) {
    MoveKeepingDepth(*m_Tf_ChooseFish, position);
}

}  // namespace marlune
