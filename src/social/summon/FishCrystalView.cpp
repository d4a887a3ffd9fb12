/*
 * Shows the current pool's name, prices, rules and ad counter, and counts down to its free draw.
 * The controller fills all this through SetCallInfo, and the countdown then keeps isFree up to
 * date, which the controller reads back when the single draw is pressed. Clicks on the named
 * buttons and the two pool actions go the other way, to the controller. The field fishCrystal ties
 * the parts together: it is the pool that the ad counter and the preview go by, and it is 0 while
 * the view is hidden.
 */
#include "social/summon/FishCrystalView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "data/player/UserDataRoot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/summon/FishCrystalViewControl.h"
#include "social/summon/SummonPools.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

using namespace std::chrono_literals;

// The names are those the controller gives to ButtonAddAction, so the two lists have to agree.
constexpr std::pair<const char*, const char*> kControllerButtons[] = {
    {"Exit", "BG/Exit"},         {"Tip", "BG/Tip"}, {"Single", "BG/Info/Single"}, {"Multiple", "BG/Info/Multiple"},
    {"Share", "Panel/BG/Share"},
};
constexpr const char* kOtherSoundingButtons[] = {
    "BG/Info/Single/Free", "BG/Info/Single/Normal", "BG/Last", "BG/Next", "BG/Rule", "RuleMask", "Panel/BG/Receive",
};

// The children of Type are named by pool number: for pool 2 only the child "2" is left showing.
void ShowPrice(const SceneObject& button, int pool, int price) {
    ShowOnlyNamed(button.Child("Type"), std::to_string(pool));
    button.Require<Text>("Num").SetNumber(price);
}

}  // namespace

// Holds one action for each name, so a second call replaces the first. An unknown name is ignored.
void FishCrystalView::EventAddAction(const std::string& name, PoolAction action) {
    if (name == "SwitchFishCrystal") {
        action_SwitchFishCrystal = std::move(action);
    } else if (name == "SwitchReward") {
        action_SwitchReward = std::move(action);
    }
}

void FishCrystalView::SetCallInfo(int pool, const std::string& name, int singlePrice, int tenPrice,
                                  const std::string& ruleText, TimeSpan time) {
    // Has to come before UpdateAdNum, which looks the pool up by this field.
    fishCrystal = pool;
    Require<Text>("BG/Info/Name/Text").SetText(name);
    ShowPrice(Child("BG/Info/Single"), pool, singlePrice);
    ShowPrice(Child("BG/Info/Multiple"), pool, tenPrice);
    UpdateAdNum();
    Require<Text>("BG/Rule/BG/Grid/Info").SetText(ruleText);
    // Two countdowns at once would overwrite each other's text and isFree, and this method runs
    // again for the same pool whenever the player's data is updated.
    er_Free.Stop();
    er_Free = StartRoutine(CountDownToFreeDraw(time));
}

void FishCrystalView::SetFriendNum(int points) {
    Require<Text>("BG/Friend/Text").SetNumber(points);
}

// Changes nothing when no pool is set. A pool without a counter gets an empty text; with CurTime 1
// and MaxTime 5 it reads "1 / 5".
void FishCrystalView::UpdateAdNum() {
    if (const SummonPoolInfo* pool = FindSummonPool(fishCrystal)) {
        const auto counter = UserDataRoot::Instance().GetUserAllAdData().GetUserAdInfo(pool->adCounter);
        Require<Text>("BG/Info/Multiple/Info")
            .SetText(counter ? fmt::format("{} / {}", counter->CurTime, counter->MaxTime) : "");
    }
}

void FishCrystalView::onViewAwake() {
    SetViewControl<FishCrystalViewControl>();
    m_UnknownButtonError = "非法绑定按钮事件";
    for (const auto& [name, path] : kControllerButtons) {
        NameButton(name, path).onClick.Add(PlayClickSound);
    }
    for (const char* path : kOtherSoundingButtons) {
        Require<Button>(path).onClick.Add(PlayClickSound);
    }
    WireCarousel();
    WireOverlays();
}

// Hiding ends the routines, so a burst that is cut short has to give the exit button back here.
void FishCrystalView::onViewDisable() {
    fishCrystal = 0;
    SetBursting(false);
    ShowBackgroundEffect(true);
}

void FishCrystalView::OnClick(std::string_view path, void (FishCrystalView::*action)()) {
    Require<Button>(path).onClick.Add(this, action);
}

// SetTime runs before the first wait, so a time of zero or less makes the draw free at once. From
// 2 seconds it shows 2, 1 and 0, and the last of these sets isFree.
Routine FishCrystalView::CountDownToFreeDraw(TimeSpan time) {
    SetTime(time);
    while (time > 0s) {
        co_await WaitSeconds(1);
        time -= 1s;
        SetTime(time);
    }
}

void FishCrystalView::SetTime(TimeSpan time) {
    isFree = time <= 0s;
    const SceneObject& single = Child("BG/Info/Single");
    // Free and Normal are children that serve as samples: the button takes its look from one of
    // them.
    CopyButtonLook(single.Child(isFree ? "Free" : "Normal"), single);
    single.Child("Type").SetActive(!isFree);
    single.Child("Num").SetActive(!isFree);
    single.Child("FreeValue").SetActive(isFree);
    single.Require<Text>("Info").SetText(isFree ? "免费唤醒一次" : FormatTimeSpan(time) + "后\n免费唤醒一次");
}

}  // namespace marlune
