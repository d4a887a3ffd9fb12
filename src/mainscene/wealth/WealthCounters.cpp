/*
 * Shows one amount from the player's record and keeps it current while the counter is active.
 * Activation subscribes to user updates and puts the number up directly; each later update goes
 * through the value item. Deactivation unsubscribes, and whatever changed in between appears on
 * the next activation, which reads the record afresh.
 */
#include "mainscene/wealth/WealthCounters.h"

#include "core/AudioManager.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageLog.h"
#include "core/ui/ValueViewItem.h"
#include "data/player/PlayerLookup.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace marlune {

struct WealthCounter::BindProcesser : Receiver<WealthCounter> {
    HandlerTable Handlers() override {
        return {BIND_TO_MESSAGE(GameMessageDefine::Update_User_Info_Over_Msg, ReceiveUserChanged)};
    }

    void ReceiveUserChanged(const Message& msg) {
        LogMessageReceived(msg);
        owner->SetWealthyValue();
    }
};

void WealthCounter::OnCreated() {
    m_ValueViewItem = Object().Require<ValueViewItem>();
    Button& btn_Add = Object().Require<Button>();
    btn_Add.onClick.Add(this, [this] { m_Currency.AddWealth(); });
    btn_Add.onClick.Add(PlayClickSound);
}

void WealthCounter::OnActivated() {
    m_Binding.Bind<BindProcesser>(*this);
    m_ValueViewItem->InitValue(Amount());
    Object().Require<Text>("Num").SetNumber(Amount());
}

// The currency holds a pointer to a member of the record, so kCoinCurrency reads Gold here. A user
// record must exist.
int WealthCounter::Amount() const {
    return (*lookup::User()).*m_Currency.amount;
}

void WealthCounter::SetWealthyValue() const {
    m_ValueViewItem->SetValue(Amount());
}

void EnergyWealthView::SetMaxEnergy(bool value) const {
    ShowUnlimitedEnergy(Object(), value);
}

// Also called by the currency bar, so both kinds of energy counter need an Animator with a "Max"
// flag and a "Normal" child.
void ShowUnlimitedEnergy(const SceneObject& counter, bool isUnlimited) {
    counter.Require<Animator>().SetBool("Max", isUnlimited);
    counter.Child("Normal").SetActive(!isUnlimited);
}

}  // namespace marlune
