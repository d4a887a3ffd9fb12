/*
 * Fills one card for each tank, in one of two forms: an owned tank to look at, enlarge or select,
 * or one for sale with its price. The controller first has the cards made, then fills them by
 * index and last clicks the toggle of the selected one. Both ways of filling go through one helper
 * that switches the card's parts, so a card can change form when the list is filled again.
 */
#include "tankscreens/switch/FishTankSwitchView.h"

#include "core/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "levelmeta/tankslots/TankSlotList.h"
#include "tankscreens/common/TankWidgets.h"
#include "tankscreens/switch/FishTankSwitchViewControl.h"

namespace marlune {
namespace {

// Refilling a card also puts its label back in the unselected colour, whatever colour it had
// before.
void SetLabel(const SceneObject& item, std::string_view path, const std::string& text) {
    Text& label = item.Require<Text>(path);
    label.SetText(text);
    label.color = TankSlotList::unSelectColor;
}

}  // namespace

void FishTankSwitchView::CreateFishTankItem(int num) {
    m_Slots->CreateItems(num);
}

void FishTankSwitchView::SetFishTankInfo(int index, const std::string& name, std::shared_ptr<Picture> icon, Action buy,
                                         bool canBuy, int num) {
    const SceneObject& item = ShowItem(index, false, std::move(icon));
    SetLabel(item, "Lock/Name", name);
    item.Require<Text>("Lock/Buy/Text").SetNumber(num);
    SetClickAction(item.Require<Button>("Lock/Buy/Buy"), this, std::move(buy));
    // When the tank cannot be bought yet, the button stays visible but dead, and the notice beside
    // it says why.
    item.Require<Button>("Lock/Buy/Buy").SetInteractable(canBuy);
    item.Child("Lock/TooEarly").SetActive(!canBuy);
}

void FishTankSwitchView::SetFishTankInfo(int index, const std::string& name, const std::string& num,
                                         std::shared_ptr<Picture> icon, Action expansion, Action look, bool isFull,
                                         Action defaultFishTank) {
    const SceneObject& item = ShowItem(index, true, std::move(icon));
    SetLabel(item, "UnLock/Name", name);
    SetLabel(item, "UnLock/Num", num);
    SetClickAction(item.Require<Button>("UnLock/Expansion"), this, std::move(expansion));
    item.Require<Button>("UnLock/Expansion").SetInteractable(!isFull);
    SetClickAction(item.Require<Button>("UnLock/Look"), this, std::move(look));
    // A toggle reports going off as well as on. Only going on counts as a choice, or else the card
    // that loses the selection would run its action too.
    m_Slots->ArmToggle(index).onValueChanged.Add(this, [defaultFishTank](bool isOn) {
        if (isOn) {
            defaultFishTank();
        }
    });
}

void FishTankSwitchView::ClickToggle(int index) {
    m_Slots->ClickToggle(index);
}

int FishTankSwitchView::GetSelectFishTank() const {
    return m_Slots->SelectedTankId();
}

void FishTankSwitchView::onViewAwake() {
    SetViewControl<FishTankSwitchViewControl>();
    m_Slots = Object().Require<TankSlotList>();
    NameButton("Exit", "BG/Exit").onClick.Add(PlayClickSound);
}

// Each call sets both groups of parts, one on and the other off, so that nothing of the old form
// stays on a card whose tank has just been bought.
SceneObject& FishTankSwitchView::ShowItem(int index, bool isOwned, std::shared_ptr<Picture> icon) const {
    SceneObject& item = m_Slots->Item(index);
    for (const char* part : {"BG/Light", "Frame/Light", "Frame/Toggle", "UnLock"}) {
        item.Child(part).SetActive(isOwned);
    }
    for (const char* part : {"BG/Dark", "Frame/Dark", "Lock"}) {
        item.Child(part).SetActive(!isOwned);
    }
    item.Child("Frame/Select").SetActive(false);
    ShowPicture(item, isOwned ? "Frame/Light" : "Frame/Dark", std::move(icon));
    item.SetActive(true);
    return item;
}

}  // namespace marlune
