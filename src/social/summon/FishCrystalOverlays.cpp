// What opens over the carousel: the rules, the preview of the rewards, and a draw's burst and result.
#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "social/summon/FishCrystalView.h"
#include "social/summon/SummonPools.h"
#include "social/summon/SummonRewardItem.h"

namespace marlune {
namespace {

// PlayBurst keeps the veil up for this long before it fills the result. The wait is fixed and does
// not ask the particle system whether it has finished, so a longer effect needs a longer time
// here.
constexpr float kBurstSeconds = 1.8f;
// A heading and a grid.
constexpr int kPreviewTemplates = 2;
// The order of the rows is the order of the sections in the preview, tier 3 first. A reward whose
// rare matches no row is left out of the list.
constexpr std::pair<int, const char*> kTierHeadings[] = {{3, "稀有奖励"}, {2, "高级奖励"}, {1, "普通奖励"}};

std::string PreviewTab(int pool) {
    return "Mask/Info/" + std::to_string(pool);
}

}  // namespace

// Rebuilds the preview for one pool. The first two children are templates and stay, while the
// sections cloned for the last pool go. A tier without rewards still gets its heading, above an
// empty grid.
void FishCrystalView::CreateRewardItem(const std::vector<RewardInfo>& rewards) {
    SceneObject& list = Child("Mask/Info/Panel/Grid");
    list.DestroyChildren(kPreviewTemplates);

    std::vector<Ref<SceneObject>> sections;
    for (const auto& [tier, heading] : kTierHeadings) {
        SceneObject& line = list.Child("Line").Clone(list);
        line.Require<Text>("Text").SetText(heading);
        SceneObject& grid = list.Child("Grid").Clone(list);
        for (const RewardInfo& reward : rewards) {
            if (reward.rare == tier) {
                AddSummonRewardItem(grid, reward, SummonRewardPlace::Preview);
            }
        }
        sections.insert(sections.end(), {line, grid});
    }
    Require<ScrollView>("Mask/Info/Panel").SetPosition(1);
    // The last reveal may still be running if the player changes tabs quickly. Its sections were
    // destroyed above, so it must end before the new one starts.
    m_Reveal.Stop();
    m_Reveal = StartRoutine(Reveal(std::move(sections)));
}

// The routine takes its own copy of the rewards, because the caller's vector is gone by the time
// the burst ends.
void FishCrystalView::ShowResultInfo(const std::vector<RewardInfo>& rewards) {
    StartRoutine(PlayBurst(rewards));
}

void FishCrystalView::WireOverlays() {
    OnClick("BG/Rule", &FishCrystalView::ShowRuleMask);
    OnClick("RuleMask", &FishCrystalView::HideRuleMask);
    OnClick("BG/Tip", &FishCrystalView::ShowTipInfo);
    OnClick("Mask/Exit", &FishCrystalView::HideTipInfo);
    OnClick("Panel/BG/Receive", &FishCrystalView::ReceiveResult);
    for (int pool = 1; pool <= kSummonPoolCount; ++pool) {
        Toggle& tab = Require<Toggle>(PreviewTab(pool));
        // The handler also runs when a tab goes off, and SwitchShowReword ignores that case.
        tab.onValueChanged.Add(this, [this, pool](bool isOn) { SwitchShowReword(pool, isOn); });
    }
}

void FishCrystalView::ShowBackgroundEffect(bool isShown) const {
    Child("choushuijing").SetActive(isShown);
}

void FishCrystalView::ShowRuleMask() {
    SendAnalyticsEvent("Wishrules_Click");
    const SceneObject& rules = Child("BG/Rule/BG");
    // SetCallInfo writes the text into the original under the button, so a copy made at each click
    // shows the rules of the current pool, in the same place but inside the mask.
    SceneObject& copy = rules.Clone(Child("RuleMask"));
    copy.SetPosition(rules.Position());
    copy.SetActive(true);
    Child("RuleMask").SetActive(true);
}

void FishCrystalView::HideRuleMask() {
    Child("RuleMask").SetActive(false);
    // Without this the copies would pile up, one for each time the rules are opened.
    Child("RuleMask").DestroyChildren();
    ShowBackgroundEffect(true);
}

// All tabs go off first, so that the pool's own comes on, and fills the list, even if it was on the last time.
void FishCrystalView::ShowTipInfo() {
    SendAnalyticsEvent("WishReward_Click");
    for (int pool = 1; pool <= kSummonPoolCount; ++pool) {
        Require<Toggle>(PreviewTab(pool)).SetOn(false);
    }
    ShowBackgroundEffect(false);
    // Coming on raises SwitchShowReword, which asks the controller for this pool's rewards and so
    // leads back to CreateRewardItem.
    Require<Toggle>(PreviewTab(fishCrystal)).SetOn(true);
    Child("Mask").SetActive(true);
}

void FishCrystalView::HideTipInfo() {
    Child("Mask").SetActive(false);
    ShowBackgroundEffect(true);
}

void FishCrystalView::SwitchShowReword(int pool, bool isOn) const {
    if (isOn) {
        PlayClickSound();
        action_SwitchReward(pool);
    }
}

// Shows one section a frame, which spreads the work of a long list. Three tiers make six sections,
// a heading and a grid each, so the whole list takes six frames.
Routine FishCrystalView::Reveal(std::vector<Ref<SceneObject>> sections) {
    for (const Ref<SceneObject>& section : sections) {
        section->SetActive(true);
        co_await EndOfFrame();
    }
}

Routine FishCrystalView::PlayBurst(std::vector<RewardInfo> rewards) {
    SetBursting(true);
    Require<ParticleSystem>("choushuijing_boom/lizi").Play();
    ShowBackgroundEffect(false);
    co_await WaitSeconds(kBurstSeconds);
    SetBursting(false);

    SceneObject& grid = Child("Panel/BG/Panel/Grid");
    // The first child is the template that AddSummonRewardItem clones, so it has to survive.
    grid.DestroyChildren(1);
    for (const RewardInfo& reward : rewards) {
        AddSummonRewardItem(grid, reward, SummonRewardPlace::Result);
    }
    Child("Panel").SetActive(true);
    // The result can be left only through its own button: ReceiveResult brings back the exit and
    // the background effect, which has been off since the burst began.
    Child("BG/Exit").SetActive(false);
}

// The veil takes all touches: a second draw during the burst would be paid for and replace the first one's result.
void FishCrystalView::SetBursting(bool isBursting) const {
    Require<Button>("BG/Exit").SetInteractable(!isBursting);
    Child("Veil").SetActive(isBursting);
}

void FishCrystalView::ReceiveResult() {
    SendAnalyticsEvent("Wish_Obtained");
    Child("Panel").SetActive(false);
    Child("BG/Exit").SetActive(true);
    ShowBackgroundEffect(true);
}

}  // namespace marlune
