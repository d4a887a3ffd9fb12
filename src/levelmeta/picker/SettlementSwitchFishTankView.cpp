/*
 * Fills the slots of the tank picker: a slot is drawn either as a locked tank with a price or as
 * an owned one with its fill and two actions. CreateItem has to make the slots first; both forms
 * of SetFishTankItemInfo then go through ShowSlot, which switches the parts of the slot and hands
 * it back for its texts and buttons. ShowReason chooses between the texts that onViewAwake read
 * from the prefab and those that come in as fields.
 */
#include "levelmeta/picker/SettlementSwitchFishTankView.h"

#include "core/AudioManager.h"
#include "core/ui/Widgets.h"
#include "engine/reflect/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "levelmeta/picker/SettlementSwitchFishTankViewControl.h"
#include "levelmeta/tankslots/TankRequests.h"

namespace marlune {
namespace {

constexpr const char* kTitle = "BG/Ribbon/Title";
constexpr const char* kQuestion = "BG/Question";

void Write(Text& label, const std::string& text, Color colour = TankSlotList::unSelectColor) {
    label.SetText(text);
    label.color = colour;
}

// Without an action the button cannot be used.
void SetButton(Button& button, Action action) {
    // Tested before the move below, after which `action` could no longer tell whether there was
    // one.
    button.SetInteractable(action != nullptr);
    SetClickAction(button, &button, std::move(action));
}

}  // namespace

void SettlementSwitchFishTankView::SetFishTankItemInfo(int index, const TankPictures& pictures, const TankOffer& offer,
                                                       Action buy) {
    const SceneObject& slot = ShowSlot(index, pictures, false);
    Write(slot.Require<Text>("Lock/Name"), offer.name);
    Write(slot.Require<Text>("Lock/Price"), std::to_string(offer.price), TankSlotList::selectColor);
    // A tank that cannot be bought yet keeps its name and price in view, with the button switched
    // off by the null action.
    SetButton(slot.Require<Button>("Lock/Buy"), offer.canBuy ? std::move(buy) : nullptr);
}

void SettlementSwitchFishTankView::SetFishTankItemInfo(int index, const TankPictures& pictures, const TankFill& fill,
                                                       const std::string& name, Action expand, Action put) {
    const SceneObject& slot = ShowSlot(index, pictures, true);
    Write(slot.Require<Text>("UnLock/Name"), name);
    Write(slot.Require<Text>("UnLock/Num"), FormatTankFill(fill.fishCount, fill.capacity));
    // Off, so that the list marks the selected tank each time it is shown, also a full one that was marked before.
    m_Slots->ArmToggle(index).SetOnQuietly(false);
    SetButton(slot.Require<Button>("UnLock/Expansion"), std::move(expand));
    SetButton(slot.Require<Button>("UnLock/Put"), std::move(put));
}

void SettlementSwitchFishTankView::ShowReason(bool isFishWithoutRoom) {
    Require<Text>(kTitle).SetText(isFishWithoutRoom ? fullTitle : chooseTitle);
    Require<Text>(kQuestion).SetText(isFishWithoutRoom ? fullQuestion : chooseQuestion);
}

void SettlementSwitchFishTankView::ListFields(FieldList& fields) {
    ViewBase::ListFields(fields);
    fields.Add("chooseTitle", chooseTitle);
    fields.Add("chooseQuestion", chooseQuestion);
}

void SettlementSwitchFishTankView::onViewAwake() {
    // Read before ShowReason can write to these labels; later they may hold the other pair of
    // texts, and the prefab's wording would be lost.
    fullTitle = Require<Text>(kTitle).GetText();
    fullQuestion = Require<Text>(kQuestion).GetText();
    SetViewControl<SettlementSwitchFishTankViewControl>();
    NameButton("Exit", "BG/Exit").onClick.Add(PlayClickSound);
    m_Slots = Object().Require<TankSlotList>();
}

SceneObject& SettlementSwitchFishTankView::ShowSlot(int index, const TankPictures& pictures, bool isOwned) const {
    SceneObject& slot = m_Slots->Item(index);
    slot.Require<Image>("BG/Light").picture = pictures.light;
    slot.Require<Image>("BG/Dark").picture = pictures.dark;
    // Both groups are set either way, because a slot drawn as locked is drawn again as owned after
    // a purchase.
    for (const char* ownedPart : {"UnLock", "BG/Light", "BG/Toggle"}) {
        slot.Child(ownedPart).SetActive(isOwned);
    }
    for (const char* lockedPart : {"Lock", "LockBG", "BG/Dark"}) {
        slot.Child(lockedPart).SetActive(!isOwned);
    }
    slot.Child("BG/Select").SetActive(false);
    slot.SetActive(true);
    return slot;
}

}  // namespace marlune
