/*
 * Shows the player's scales and boxes as a list of toggles, beside two tabs that share one chosen
 * item. A tapped item or tab is passed to the controller, which calls back with a record to fill
 * the visible tab or without one to blank it. The two overloads for a tab therefore mirror each
 * other: what one hides, the other has to bring back. The view also holds the chosen number of
 * upgrades, which the controller reads when it sends a request.
 */
#include "tankscreens/scales/FishTankScaleView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "data/player/PlayerLookup.h"
#include "engine/base/Saturating.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tankscreens/common/TankWidgets.h"
#include "tankscreens/scales/FishTankScaleViewControl.h"

namespace marlune {
namespace {

using Paths = std::initializer_list<const char*>;

void SetShown(const SceneObject& parent, Paths paths, bool isShown) {
    for (const char* path : paths) {
        parent.Child(path).SetActive(isShown);
    }
}

void ClearTexts(const SceneObject& parent, Paths paths) {
    for (const char* path : paths) {
        parent.Require<Text>(path).SetText("");
    }
}

void ShowItem(SceneObject& item, const UserPropInfo& prop) {
    // The name is more than a label: the controller parses it back into the prop id to learn which
    // item was tapped.
    item.SetName(std::to_string(prop.PropTypeId));
    item.Require<Text>("Num/Text").SetNumber(prop.PropNum);
    const bool isFishScale = IsFishScale(prop.PropTypeId);
    // The template has two looks, a framed fish for fish scales and a plain icon for everything
    // else, and exactly one is switched on.
    SetShown(item, {"Normal", "Rare"}, isFishScale);
    SetShown(item, {"Icon"}, !isFishScale);
    if (isFishScale) {
        ShowPicture(item, "Normal/Icon", FishIcon(prop.RelateOtherId));
        ShowPicture(item, "Rare", ScaleFrame(prop.scaleRare));
    } else {
        ShowPicture(item, "Icon", PropIcon(prop.PropTypeId));
    }
}

// Tells how many universal scales would fill the gap. With 10 owned and no shortfall it reads "10
// / 0"; with a shortfall of 4 it passes on 10, 4 and true.
std::string UniversalNeedText(int owned, int shortfall) {
    if (shortfall <= 0) {
        return fmt::format("{0} / {1}", owned, 0);
    }
    return OwnedOfNeeded(owned, std::min(shortfall, owned), shortfall <= owned);
}

}  // namespace

void FishTankScaleView::ButtonAddAction(const std::string& name, Action action) {
    // "Switch" stands for a change of tab and not for a button. No button is named so in
    // onViewAwake, so the action is kept here for SwitchToggleLabel.
    if (name == "Switch") {
        switchAction = std::move(action);
    } else {
        ViewBase::ButtonAddAction(name, std::move(action));
    }
}

void FishTankScaleView::SetScaleInfo(const std::vector<std::shared_ptr<UserPropInfo>>& userPropInfoList,
                                     std::function<void(int)> action, int select) {
    // Works on a copy, so the caller's list stays whole. Records with a count of zero or less get
    // no item, and the others keep their order.
    auto owned = userPropInfoList;
    std::erase_if(owned, [](const auto& prop) { return prop->PropNum <= 0; });
    const auto items = RefillFromTemplate(Child("Mask/BG/Left/Contents/BG/Grid"), static_cast<int>(owned.size()));
    for (std::size_t index = 0; index < owned.size(); ++index) {
        ShowItem(*items[index], *owned[index]);
        const int propTypeId = owned[index]->PropTypeId;
        Toggle& toggle = items[index]->Require<Toggle>();
        toggle.onValueChanged.Add(this, [action, propTypeId](bool isOn) {
            if (isOn) {
                PlayClickSound();
                action(propTypeId);
            }
        });
        // Comes after the listener is added, so that switching the chosen item on is reported like
        // any other change. The listener ignores items that go off.
        toggle.SetOn(propTypeId == select);
    }
    Child("Mask/BG/Left/Empty").SetActive(owned.empty());
}

bool FishTankScaleView::GetIsLevelToggleIsOn() const {
    return m_LevelTab->IsOn();
}

// Must not be called for the best universal scale, which has nothing above it; the controller
// blanks the tab in that case.
void FishTankScaleView::SetLevelInfo(const UserPropInfo& userScaleInfo) {
    const SceneObject& tab = *m_LevelInfo;
    const int id = userScaleInfo.PropTypeId;
    const int fishId = userScaleInfo.RelateOtherId;
    // A fish scale turns into the universal scale of its fish's rarity, while a universal scale
    // moves up to the next id, for example from 31 to 32.
    const int resultId =
        IsFishScale(id) ? UniversalScalePropId(lookup::FishKind(fishId)->RareRatioLevel) : SaturatingAdd(id, 1);

    ShowPicture(tab, "Icon/Image", IsFishScale(id) ? FishIcon(fishId) : PropIcon(id));
    ShowPicture(tab, "Frame/Image", PropIcon(resultId));
    // Shows again the parts that the overload without a record hides.
    SetShown(tab, {"Add", "Sub", "Icon/BG"}, true);
    tab.Require<Text>("Info/Text")
        .SetText(fmt::format("每5个{0}可以升级成1个{1}", userScaleInfo.PropName, lookup::PropKind(resultId)->PropName));
    tab.Require<Text>("Num/Num").SetNumber(userScaleInfo.PropNum);
    // Each newly shown record starts at one upgrade, which also decides whether the button can be
    // pressed.
    SetLevelNum(1, userScaleInfo.PropNum);
}

// Used when there is nothing to upgrade. LevelNum keeps its last value here, so the disabled
// button is what stops a request with it.
void FishTankScaleView::SetLevelInfo() {
    SetShown(*m_LevelInfo, {"Icon/Image", "Frame/Image", "Icon/BG", "Add", "Sub"}, false);
    ClearTexts(*m_LevelInfo, {"Num/Num", "Info/Text"});
    m_LevelInfo->Require<Button>("Button").SetInteractable(false);
}

void FishTankScaleView::SetSynthesisInfo(const UserPropInfo& userScaleInfo, const UserPropInfo& userUniversalInfo) {
    const SceneObject& tab = *m_SynthesisInfo;
    const auto fish = lookup::FishKind(userScaleInfo.RelateOtherId);
    ShowPicture(tab, "Icon", FishIcon(fish->FishId));
    ShowPicture(tab, "Fish/Rare/Normal/Icon", FishIcon(fish->FishId));
    ShowPicture(tab, "Fish/Rare", ScaleFrame(userScaleInfo.scaleRare));
    ShowPicture(tab, "Universal/Image", PropIcon(UniversalScalePropId(fish->RareRatioLevel)));
    SetShown(tab, {"Fish/Icon", "Prompt"}, false);
    ShowRarity(tab.Child("Rare"), fish->RareRatioLevel);
    tab.Require<Text>("FishName").SetText(fish->Name);
    tab.Require<Text>("ScaleName/Text").SetText(fish->Name + "的鳞片");

    const std::optional<int> needed = userScaleInfo.ScalesPerFish();
    if (!needed) {
        return;
    }
    // Negative when the player has more than enough. With 20 needed and 15 owned, 5 are missing
    // and 6 universal scales enable the button; with 25 owned the result is -5, and even 0
    // universal scales will do.
    const int shortfall = SaturatingSub(*needed, userScaleInfo.PropNum);
    // A negative count is treated as none, so it can't reach the text or the comparison.
    const int universal = std::max(userUniversalInfo.PropNum, 0);
    tab.Require<Text>("Fish/Sub/Sub").SetText(OwnedOfNeeded(userScaleInfo.PropNum, *needed, shortfall <= 0));
    tab.Require<Text>("Universal/Sub/Sub").SetText(UniversalNeedText(universal, shortfall));
    tab.Require<Text>("Info").SetText(fmt::format("集齐{0}个鳞片，可以合成{1}", *needed, fish->Name));
    tab.Require<Button>("Button").SetInteractable(universal >= shortfall);
}

void FishTankScaleView::SetSynthesisInfo() {
    SetShown(*m_SynthesisInfo, {"Icon", "Fish/Icon", "Fish/Rare", "Universal/Image"}, false);
    // The prompt takes the place of the pictures and texts, and the overload with a record hides
    // it again.
    SetShown(*m_SynthesisInfo, {"Prompt"}, true);
    ShowRarity(m_SynthesisInfo->Child("Rare"), 0);
    ClearTexts(*m_SynthesisInfo, {"Fish/Sub/Sub", "Universal/Sub/Sub", "Info", "FishName", "ScaleName/Text"});
    m_SynthesisInfo->Require<Button>("Button").SetInteractable(false);
}

// The number is shown even if the player can't afford it, and only the button reacts. At five
// scales for one, as the tab's text says, 12 scales allow 2 upgrades, which take 10, but not 3,
// which take 15.
void FishTankScaleView::SetLevelNum(int num, int total) {
    LevelNum = num;
    m_LevelInfo->Require<Text>("Result/Text").SetNumber(num);
    m_LevelInfo->Require<Button>("Button").SetInteractable(total >= num * kScalesForEachUpgrade);
}

void FishTankScaleView::onViewAwake() {
    SetViewControl<FishTankScaleViewControl>();
    m_UnknownButtonError = "非法给按钮添加绑定事件";
    m_LevelInfo = Child("Mask/BG/Right/LevelInfo");
    m_SynthesisInfo = Child("Mask/BG/Right/SynthesisInfo");
    m_LevelTab = Require<Toggle>("Mask/BG/Right/LevelLabel");
    // Both tabs share one handler, so it has to look at the level tab to know which of them was
    // chosen.
    m_LevelTab->onValueChanged.Add(this, &FishTankScaleView::SwitchToggleLabel);
    Require<Toggle>("Mask/BG/Right/SynthesisLabel").onValueChanged.Add(this, &FishTankScaleView::SwitchToggleLabel);

    NameButton("Home", "Mask/Home/Home").onClick.Add(PlayClickSound);
    NameButton("Level", "Mask/BG/Right/LevelInfo/Button").onClick.Add(PlayClickSound);
    NameButton("Synthesis", "Mask/BG/Right/SynthesisInfo/Button").onClick.Add(PlayClickSound);
    // Each name doubles as the name of the child object, so renaming one in the scene breaks its
    // lookup here.
    for (const std::string name : {"Add", "Sub", "Max"}) {
        NameButton(name, "Mask/BG/Right/LevelInfo/" + name).onClick.Add(PlayClickSound);
    }
    WireHelp(*m_LevelInfo, "Mask/LevelHelp", "Fishscalerule2_Click");
    WireHelp(*m_SynthesisInfo, "Mask/SynthesisHelp", "Fishscalerule1_Click");
}

// The page is itself a button, so a tap on it closes it. The closures hold their own copy of the
// reference because they outlive this call.
void FishTankScaleView::WireHelp(const SceneObject& tab, std::string_view pagePath, const char* eventId) {
    const Ref<SceneObject> page = Child(pagePath);
    page->SetActive(false);
    SetClickAction(page->Require<Button>(), this, [page] { page->SetActive(false); });
    SetClickAction(tab.Require<Button>("Help"), this, [page, eventId] {
        page->SetActive(true);
        SendAnalyticsEvent(eventId);
    });
}

void FishTankScaleView::SwitchToggleLabel(bool isOn) {
    // A change of tab can call this twice, for the tab that goes off and for the one that comes
    // on. Only the second does the work.
    if (!isOn) {
        return;
    }
    PlayClickSound();
    SendAnalyticsEvent(m_LevelTab->IsOn() ? "Fishscalebtn2_Click" : "Fishscalebtn1_Click");
    m_LevelInfo->SetActive(m_LevelTab->IsOn());
    m_SynthesisInfo->SetActive(!m_LevelTab->IsOn());
    // Runs last, so the controller fills the tab that has just become visible. The action must
    // have been registered by now.
    switchAction();
}

}  // namespace marlune
