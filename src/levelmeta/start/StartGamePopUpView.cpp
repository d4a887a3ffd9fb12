/*
 * Puts a level's number, stars, targets, props and first-win bonus into the widgets of the start
 * popup. The handles found in onViewAwake are used by the other methods, so it has to run first,
 * and CreatePropItem must make the prop entries before SetPropItem fills them. An entry carries
 * its prop's type id as its object name, which GetSelectList reads back. For the targets, one
 * overload of SetConditionInfo shows a single fish, while the other two work as a pair on the
 * grid. The tweens that are started while the popup shows are ended in onViewDisable.
 */
#include "levelmeta/start/StartGamePopUpView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/ui/TweenAnimationManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "levelmeta/StarMarks.h"
#include "levelmeta/WealthEntries.h"
#include "levelmeta/start/StartGamePopUpViewControl.h"

namespace marlune {
namespace {

// The target grid begins with the time entry and the template.
constexpr int kFirstTarget = 2;
// The bonus panel rocks about the z axis between 0 and this angle.
constexpr Vec3 kBonusRockAngle{0, 0, 2};
constexpr float kBonusRockSeconds = 2;

const char* ColourOf(AllEnum::FightingCapacityStatus status) {
    using enum AllEnum::FightingCapacityStatus;
    switch (status) {
        case FCS_GreenStatus:
            return "green";
        case FCS_YellowStatus_1:
        case FCS_YellowStatus_2:
            return "yellow";
        case FCS_RedStatus:
            return "red";
    }
    // A status that has no case above is shown in white.
    return "white";
}

}  // namespace

void StartGamePopUpView::SetTotalLevelNum(int num, int advice, AllEnum::FightingCapacityStatus fightingCapacityStatus) {
    Require<Text>("Panel/BG/LevelPanel/NumImg/Num").SetNumber(num);
    // The arguments are picked by index, as the colour stands before the number in the text: an
    // advice of 1200 with the red status shows 1200 in red.
    Require<Text>("Panel/BG/LevelPanel/Info/Text")
        .SetText(fmt::format("推荐魔力值<color={1}>{0}</color>", advice, ColourOf(fightingCapacityStatus)));
}

void StartGamePopUpView::SetLevelInfo(const std::string& info) {
    Require<Text>("Panel/BG/FuncPanel/Score").SetText(info);
}

void StartGamePopUpView::SetPropItem(int index, Icon icon, int wealthType, int price, int num, int propId) {
    // An index for which CreatePropItem has made no entry throws.
    SceneObject& item = *m_PropItems.at(index);
    // The name is the only place where the entry keeps its type id, and GetSelectList parses it as
    // a number.
    item.SetName(std::to_string(propId));
    item.Require<Image>("Icon").picture = std::move(icon);
    // Any other wealth type leaves both currency marks as they are.
    if (wealthType == kPricedInCrystal || wealthType == kPricedInCoin) {
        item.Child("BG/Crystal").SetActive(wealthType == kPricedInCrystal);
        item.Child("BG/Coin").SetActive(wealthType == kPricedInCoin);
    }
    item.Require<Text>("BG/Price").SetNumber(price);
    item.Require<Text>("Num/Text").SetNumber(num);
    item.SetActive(true);
}

bool StartGamePopUpView::SetStarNum(int num) {
    if (IsStarCount(num)) {
        UncoverStars(Child("Panel/BG/StarPanel"), num);
    }
    return IsStarCount(num);
}

// Appends to the entries that exist already, so a second call would add a second set. The control
// calls it once, when it awakes.
void StartGamePopUpView::CreatePropItem(int num) {
    const SceneObject& itemTemplate = m_PropGrid->Child("Item");
    for (int index = 0; index < num; ++index) {
        SceneObject& item = itemTemplate.Clone(m_PropGrid);
        item.SetActive(true);
        m_PropItems.emplace_back(item);
    }
}

void StartGamePopUpView::SetShopItemInfo(Action action) {
    Button& shop = m_PropGrid->Require<Button>("Shop");
    // The action is set anew on each showing; without the clearing, one click would run it several
    // times.
    shop.onClick.Clear();
    shop.onClick.Add(this, std::move(action));
    shop.Object().SetActive(true);
    // Keeps the shop behind the prop entries, which are cloned into the same grid.
    shop.Object().SetAsLastSibling();
}

std::vector<int> StartGamePopUpView::GetSelectList() const {
    std::vector<int> ticked;
    for (const Ref<SceneObject>& item : m_PropItems) {
        if (item->Require<Toggle>("Icon").IsOn()) {
            // A name that is not a number makes value() throw, so a ticked entry must have been
            // filled by SetPropItem.
            ticked.push_back(ParseInt(item->Name()).value());
        }
    }
    return ticked;
}

void StartGamePopUpView::SetPropNotSellet() {
    for (const Ref<SceneObject>& item : m_PropItems) {
        item->Require<Toggle>("Icon").SetOn(false);
    }
}

void StartGamePopUpView::SetConditionInfo(Icon seaAreaIcon, Icon fishIcon) {
    ShowScene(std::move(seaAreaIcon), true);
    m_TargetFish->Require<Image>().picture = std::move(fishIcon);
}

// The first half of setting up the grid; the overload with the lists has to follow, since it
// checks whether the time entry is active. A limit of 60 shows as "60s", and kNoTimeLimit hides
// the entry.
void StartGamePopUpView::SetConditionInfo(Icon seaAreaIcon, int second) {
    ShowScene(std::move(seaAreaIcon), false);
    SceneObject& time = m_TargetGrid->Child("Time");
    time.SetActive(second != kNoTimeLimit);
    time.ChildAt(0).Require<Text>().SetText(fmt::format("{}s", second));
}

void StartGamePopUpView::SetConditionInfo(const std::vector<Icon>& iconList, const std::vector<int>& numList) {
    // Removes the targets of an earlier showing, from child 2 on, so that they do not pile up. The
    // time entry and the template stay, as both are needed below.
    m_TargetGrid->DestroyChildren(kFirstTarget);
    // Only a level with neither targets nor a time limit shows the lost fish: an empty list with a
    // limit of 60 seconds keeps it hidden.
    m_LostFish->SetActive(iconList.empty() && !m_TargetGrid->Child("Time").IsActiveSelf());
    for (std::size_t index = 0; index < iconList.size(); ++index) {
        SceneObject& target = m_TargetGrid->Child("Item").Clone(m_TargetGrid);
        target.Require<Image>().picture = iconList[index];
        // The numbers belong to the icons by index, and at() throws if numList is the shorter
        // list.
        target.ChildAt(0).Require<Text>().SetText(fmt::format("x {}", numList.at(index)));
        target.SetActive(true);
    }
}

void StartGamePopUpView::SetFirstPlay(bool isFirstPlay, int gold, int crystal) {
    m_BonusPanel->SetActive(isFirstPlay);
    if (!isFirstPlay) {
        return;
    }
    ShowWealthEntries(m_BonusPanel->Child("Grid"),
                      {{WealthPicture::Gold, gold, "%"}, {WealthPicture::Crystal, crystal}});
    // A rocking killed by the last closing may have left the panel tilted.
    m_BonusPanel->SetLocalEulerAngles(Vec3(0));
    // Loops without end, so onViewDisable has to kill it.
    Tween::LocalRotate(*m_BonusPanel, kBonusRockAngle, kBonusRockSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::kForever, Loop::PingPong);
}

// The Go button is animated only once the popup is fully shown, and onViewDisable takes the
// animation off again.
void StartGamePopUpView::OnShowComplete() {
    ViewBase::OnShowComplete();
    TweenAnimationManager::Instance().AddButton(*m_Go);
}

void StartGamePopUpView::onViewAwake() {
    SetViewControl<StartGamePopUpViewControl>();
    // The control attaches its own actions under the names given here.
    NameButton("Back", "Panel/BG/FuncPanel/Back").onClick.Add(PlayClickSound);
    NameButton("Go", "Panel/BG/FuncPanel/Go").onClick.Add(PlayClickSound);
    m_Go = Child("Panel/BG/FuncPanel/Go");
    m_TargetFish = Child("Panel/BG/ScenePanel/Frame/Fish");
    m_LostFish = Child("Panel/BG/ScenePanel/Frame/LostFish");
    m_TargetGrid = Child("Panel/BG/ScenePanel/Frame/Grid");
    m_PropGrid = Child("Panel/BG/PropPanel/Grid");
    m_BonusPanel = Child("Panel/BG/FuncPanel/BG");
}

void StartGamePopUpView::onViewDisable() {
    // No handle to the endless rocking is kept, so it is ended through the object that it turns.
    Tween::KillAllOf(*m_BonusPanel);
    TweenAnimationManager::Instance().RemoveTween(*m_Go, AllEnum::MainAnimation::Button);
}

// The single fish and the target grid exclude each other. The lost fish is hidden at first in
// either case, and the overload with the lists may bring it back.
void StartGamePopUpView::ShowScene(Icon seaAreaIcon, bool isFishTarget) const {
    Require<Image>("Panel/BG/ScenePanel/Frame/BG/Icon").picture = std::move(seaAreaIcon);
    m_TargetFish->SetActive(isFishTarget);
    m_LostFish->SetActive(false);
    m_TargetGrid->SetActive(!isFishTarget);
}

}  // namespace marlune
