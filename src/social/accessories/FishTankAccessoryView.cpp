/*
 * Draws the accessory screen: a grid of cells made from a template, a panel about one accessory,
 * and the milestone bar. `onViewAwake` finds the widgets that the other methods use, and names the
 * buttons so that the control can attach actions to them. `CreateGridItem` has to run before the
 * calls that fill a cell, since those look the cell up by index. The view keeps only the
 * highlighted index; which accessory a cell stands for is known to the control.
 */
#include "social/accessories/FishTankAccessoryView.h"

#include "core/AudioManager.h"
#include "core/resource/ImageResManager.h"
#include "data/player/UserAccessoryInfo.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "social/accessories/DecorationBar.h"
#include "social/accessories/FishTankAccessoryViewControl.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

constexpr Vec2 kTipPlace{-150, 0};
constexpr float kTipSeconds = 5;
constexpr int kNoSeaArea = 0;

constexpr std::pair<const char*, const char*> kButtons[] = {
    {"Exit", "Frame/Right/Exit"},
    {"Left", "Frame/Right/Info/Icon/Left"},
    {"Right", "Frame/Right/Info/Icon/Right"},
    {"Put", "Frame/Right/Info/Func/Put"},
    {"Receive", "Frame/Right/Info/Func/Receive"},
};

// Kinds are numbered in sets of twenty, with the grand ones in the second half.
int DecorationPointsOf(int accessoryId) {
    // Kind 7 gives 5 points; kind 33 leaves a remainder of 13 and gives 10.
    return accessoryId % 20 > 10 ? 10 : 5;
}

}  // namespace

void FishTankAccessoryView::CreateGridItem(int num) {
    gridList = RefillFromTemplate(Child("Frame/Left/Contents/BG/Grid"), num);
}

void FishTankAccessoryView::SetAccessoryItem(int index, std::shared_ptr<Picture> icon, bool show, Action action, int) {
    SetAccessoryItem(index, false, std::move(action));
    ShowPicture(*gridList.at(index), "Icon", std::move(icon));
    gridList.at(index)->Child("New").SetActive(show);
}

// Both marks follow one flag: a locked cell shows the add mark too, and an open one shows neither.
void FishTankAccessoryView::SetAccessoryItem(int index, bool lock) {
    SetAccessoryItem(index, lock, lock);
}

void FishTankAccessoryView::SetAccessoryItem(int index, bool lock, Action action) {
    // This clears the cell's click action on its way, so it has to come before the new action is
    // set.
    SetAccessoryItem(index, lock);
    SetClickAction(gridList.at(index)->Require<Button>(), this, std::move(action));
}

void FishTankAccessoryView::SetAccessoryItem(int index, bool lock, bool add) {
    const SceneObject& cell = *gridList.at(index);
    cell.Child("BG/Lock").SetActive(lock);
    cell.Child("Add").SetActive(add);
    cell.Require<Button>().onClick.Clear();
}

// The panel with nothing chosen. It sets the bar to 0 as well, so a caller with points to show
// must call `SetSliderValue` afterwards.
void FishTankAccessoryView::SetAccessoryInfo() {
    for (const char* widget : {"Icon/Icon", "BG/Content/Flower", "Func"}) {
        m_Info->Child(widget).SetActive(false);
    }
    for (const char* text : {"Name", "BG/Content/Info", "BG/Content/Num"}) {
        m_Info->Require<Text>(text).SetText("");
    }
    m_Info->Child("Hint").SetActive(true);
    SetSliderValue(0);
    ShowSeaArea(kNoSeaArea);
}

// The two buttons exclude each other: an accessory that is in the tank offers only Receive, and
// one that is not offers only Put.
void FishTankAccessoryView::SetAccessoryInfo(bool isPut) {
    m_Info->Child("Func").SetActive(true);
    m_Info->Child("Func/Receive").SetActive(isPut);
    m_Info->Child("Func/Put").SetActive(!isPut);
}

void FishTankAccessoryView::SetAccessoryInfo(const UserAccessoryInfo& accessory) {
    ShowPicture(*m_Info, "Icon/Icon",
                ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_AccessoryIcon, accessory.AccessoryId));
    m_Info->Require<Text>("Name").SetText(accessory.Name);
    m_Info->Require<Text>("BG/Content/Info").SetText(accessory.Introduce);
    m_Info->Require<Text>("BG/Content/Num").SetNumber(DecorationPointsOf(accessory.AccessoryId));
    m_Info->Child("BG/Content/Flower").SetActive(true);
    m_Info->Child("Hint").SetActive(false);
    SetAccessoryInfo(accessory.IsIntoFlag);
    ShowSeaArea(accessory.FishTankID);
}

// While `select` is still -1, a call chooses nothing whatever index it gets; it only moves
// `select` to 0. After that, an index other than -1 is highlighted and returned: calls with -1 and
// then 3 return 0 and 3. A result of 0 can therefore mean the first cell or no choice at all.
int FishTankAccessoryView::SelectGrid(int index) {
    const bool isChoice = index != -1 && select != -1;
    HighlightCell(gridList, select, false);
    select = isChoice ? index : 0;
    HighlightCell(gridList, select, isChoice);
    return select;
}

void FishTankAccessoryView::SetNoNew(int index) {
    gridList.at(index)->Child("New").SetActive(false);
}

void FishTankAccessoryView::GridClickToggle(int index) {
    Toggle& tick = gridList.at(index)->Require<Toggle>("Select");
    tick.SetOn(!tick.IsOn());
}

// At 60 points two milestones are reached: the second shows its unlock button and icon, the third
// and fourth show their locks, and the first shows none of these. Milestones count from 1 and the
// arrays from 0.
void FishTankAccessoryView::SetSliderValue(int value) {
    ShowDecorationPoints(*m_Bar, value);
    const int reached = DecorationMilestonesReached(value);
    for (int milestone = 1; milestone <= kDecorationMilestones; ++milestone) {
        go_UnLock.at(milestone - 1)->SetActive(milestone == reached);
        img_IconValue.at(milestone - 1)->Object().SetActive(milestone == reached);
        go_Lock.at(milestone - 1)->SetActive(milestone > reached);
    }
}

void FishTankAccessoryView::SetFishTypeIccon(std::shared_ptr<Picture> sprite) {
    for (const Ref<Image>& icon : img_IconValue) {
        icon->picture = sprite;
    }
}

// Must run from a tap, because the tip is hung under the parent of the button just selected. The
// fixed offset then puts it at the same place beside whichever milestone that is.
void FishTankAccessoryView::ShowFishTankEffectType(const std::string& info) {
    m_Tip->Require<Text>("Text").SetText(info);
    m_Tip->SetParent(EventSystem::CurrentSelected()->Parent(), KeepPose::Local);
    m_Tip->SetAnchoredPosition(kTipPlace);
    m_Tip->SetActive(true);
    // Without this, the timer of an earlier tip would hide the new one too soon: after taps at 0
    // and 3 seconds, the tip would go at 5 instead of 8.
    enumerator_Tip.Stop();
    enumerator_Tip = CallAfter(kTipSeconds, [this] { m_Tip->SetActive(false); });
}

void FishTankAccessoryView::OnShowComplete() {
    ViewBase::OnShowComplete();
    CallAfter(PanelPair::kDelay, [this] { m_Panels.SlideIn(Ease::OutElastic); });
}

void FishTankAccessoryView::onViewAwake() {
    SetViewControl<FishTankAccessoryViewControl>();
    m_UnknownButtonError = "非法绑定按钮事件";
    m_Info = Child("Frame/Right/Info");
    m_Bar = Child("Frame/Right/Slider");
    // Found once and kept, because the tip later moves under a milestone, where this path no
    // longer leads to it.
    m_Tip = m_Bar->Child("Tip");
    m_Panels.Attach(Child("Frame/Left"), Child("Frame/Right"));

    for (const auto& [name, path] : kButtons) {
        NameButton(name, path).onClick.Add(PlayClickSound);
    }
    // All the lock and unlock buttons share the name "Buttons", under which the control adds a
    // single action. It tells them apart by the name of the tapped button's parent, "1" to "4", so
    // these object names carry meaning.
    for (int number = 1; number <= kDecorationMilestones; ++number) {
        const std::string milestone = "Frame/Right/Slider/" + std::to_string(number);
        Button& lock = NameButton("Buttons", milestone + "/Lock");
        Button& unlock = NameButton("Buttons", milestone + "/UnLock");
        lock.onClick.Add(PlayClickSound);
        unlock.onClick.Add(PlayClickSound);
        go_Lock.at(number - 1) = Ref<SceneObject>(lock.Object());
        go_UnLock.at(number - 1) = Ref<SceneObject>(unlock.Object());
        img_IconValue.at(number - 1) = Require<Image>(milestone + "/Icon");
    }
}

void FishTankAccessoryView::onViewEnable() {
    m_Tip->SetActive(false);
}

void FishTankAccessoryView::onViewDisable() {
    m_Panels.Reset();
}

void FishTankAccessoryView::ShowSeaArea(int id) const {
    ShowPicture(*m_Info, "Icon/BG", ImageResManager::Instance().GetImage(ImageResType::IRT_MS_SeaArea, id));
}

}  // namespace marlune
