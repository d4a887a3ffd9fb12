/*
 * Draws the currency bar: three counters, the labels that float off them and the clock of
 * unlimited energy. Waking finds the counters, which the other methods need. Each counter
 * remembers the number it was last given, so a change can be told from a repeat. The labels and
 * the clock run as routines of their own, and a new clock stops the one before it.
 */
#include "mainscene/wealth/bar/WealthView.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/AudioManager.h"
#include "core/loading/FSceneDefine.h"
#include "core/ui/ValueViewItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mainscene/wealth/WealthCounters.h"
#include "mainscene/wealth/bar/WealthViewControl.h"

namespace marlune {
namespace {

struct BarLayout {
    std::string_view scene;
    Vec2 position;
    // From the coin counter in the middle to each of the others.
    float spacing;
};

// For a scene without a row below.
constexpr BarLayout kDefaultLayout{"", {0, 0}, 310};
constexpr BarLayout kLayouts[] = {
    {FSceneDefine::MainScene_1, {84, -30}, 310},    {FSceneDefine::MainScene_2, {84, -30}, 310},
    {FSceneDefine::ShopScene, {0, -30}, 360},       {FSceneDefine::FishTankScene_1, {0, -30}, 360},
    {FSceneDefine::FishTankScene_2, {0, -30}, 360}, {FSceneDefine::FriendFishTankScene, {0, -30}, 360},
    {FSceneDefine::DiaryScene, {0, -30}, 350},
};

constexpr Vec2 kLabelDip{0, -70};
constexpr Vec2 kLabelExit{0, 200};
constexpr float kLabelDipSeconds = 1;
constexpr float kLabelExitSeconds = 0.5f;
// Counted from the start of the exit, so it must not be shorter than kLabelExitSeconds or the
// label would vanish on its way. With the dip, a label lives for two seconds.
constexpr float kLabelLingerSeconds = 1;
constexpr int kSecondsPerMinute = 60;

}  // namespace

void WealthView::SetPos(const std::string& name) {
    const auto row = std::ranges::find(kLayouts, name, &BarLayout::scene);
    const BarLayout& layout = row == std::end(kLayouts) ? kDefaultLayout : *row;
    Child("Top").SetAnchoredPosition(layout.position);
    crystal.widget->SetAnchoredPosition({layout.spacing, 0});
    energy.widget->SetAnchoredPosition({-layout.spacing, 0});
}

void WealthView::SetEnergyTimeShow(int num) {
    // Two countdowns would write to the same text, and the first to end would hide the clock of
    // the other.
    enumerator_UnlimitedEnergy.Stop();
    ShowClock(num > 0);
    if (num > 0) {
        enumerator_UnlimitedEnergy = StartRoutine(CountUnlimitedEnergy(num));
    }
}

void WealthView::onViewAwake() {
    SetViewControl<WealthViewControl>();
    coin = FindCounter(kCoinCurrency.name);
    crystal = FindCounter(kCrystalCurrency.name);
    energy = FindCounter(kEnergyCurrency.name);
}

WealthView::Counter WealthView::FindCounter(const std::string& name) {
    // The currency's name serves both as the button's name and as that of the child below "Top".
    Button& button = NameButton(name, "Top/" + name);
    button.onClick.Add(PlayClickSound);
    return {.widget = button.Object()};
}

// With `init`, 100 to 130 counts up and floats a +30, and a second 130 just writes the text again.
// Without it, the value item starts at the number and no label appears. The number is remembered
// in each case, so the next difference is right.
void WealthView::SetValue(Counter& counter, int num, bool init) {
    ValueViewItem& counting = counter.widget->Require<ValueViewItem>();
    const int before = std::exchange(counter.shown, num);
    if (init && num != before) {
        counting.SetValue(num);
        // Widened first, since two ints far apart differ by more than an int can hold.
        ShowDifference(counter, static_cast<std::int64_t>(num) - before);
        return;
    }
    if (!init) {
        counting.InitValue(num);
    }
    counter.widget->Require<Text>("Num").SetNumber(num);
}

void WealthView::ShowDifference(const Counter& counter, std::int64_t difference) {
    SceneObject& label = counter.widget->Child("Num").Clone(counter.widget);
    Text& text = label.Require<Text>();
    // SetValue calls this only for a real change, so what is not a gain is a loss: 100 to 70
    // floats a red -30.
    text.color = difference > 0 ? kGreen : kRed;
    text.SetText(fmt::format("{:+}", difference));
    tempList.emplace_back(label);
    StartRoutine(FloatLabel(label));
}

// The controller may clear the labels away at any time.
Routine WealthView::FloatLabel(Ref<SceneObject> label) {
    Tween::AnchoredMove(*label, kLabelDip, kLabelDipSeconds);
    co_await WaitSeconds(kLabelDipSeconds);
    if (!label) {
        co_return;
    }
    Tween::AnchoredMove(*label, kLabelExit, kLabelExitSeconds);
    co_await WaitSeconds(kLabelLingerSeconds);
    // Taken off the list before it is destroyed, so the controller does not find a dead label
    // there.
    std::erase(tempList, label);
    if (label) {
        label->Destroy();
    }
}

// Counts its own waits and does not look at the time of day. 125 seconds read as 2 and 5 around
// the colon, without padding. At the end it brings the number back by itself, with no call from
// the controller.
Routine WealthView::CountUnlimitedEnergy(int second) {
    for (; second > 0; --second) {
        energy.widget->Require<Text>("Time").SetText(
            fmt::format("{0}：{1}", second / kSecondsPerMinute, second % kSecondsPerMinute));
        co_await WaitSeconds(1);
    }
    ShowClock(false);
}

// The clock and the number take the same place in turn, so exactly one of them is switched on.
void WealthView::ShowClock(bool isShown) const {
    energy.widget->Child("Time").SetActive(isShown);
    energy.widget->Child("Num").SetActive(!isShown);
    ShowUnlimitedEnergy(*energy.widget, isShown);
}

}  // namespace marlune
