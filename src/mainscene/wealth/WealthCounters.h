// Counters for one currency each, for a screen that has no currency bar. The whole widget is a plus button.
#pragma once

#include "core/bus/Receiver.h"
#include "engine/scene/Component.h"
#include "mainscene/wealth/Currency.h"

namespace marlune {

class ValueViewItem;

class WealthCounter : public Component {
protected:
    explicit WealthCounter(const Currency& currency) : m_Currency(currency) {}

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { m_Binding.Unbind(); }

private:
    struct BindProcesser;

    int Amount() const;
    void SetWealthyValue() const;

    const Currency& m_Currency;
    Ref<ValueViewItem> m_ValueViewItem;
    MessageBinding m_Binding;
};

class CoinWealthView : public WealthCounter {
public:
    CoinWealthView() : WealthCounter(kCoinCurrency) {}
};

class CrystalWealthView : public WealthCounter {
public:
    CrystalWealthView() : WealthCounter(kCrystalCurrency) {}
};

class EnergyWealthView : public WealthCounter {
public:
    EnergyWealthView() : WealthCounter(kEnergyCurrency) {}

    void SetMaxEnergy(bool value) const;
};

// Gives an energy counter the look of unlimited energy, or its usual one.
void ShowUnlimitedEnergy(const SceneObject& counter, bool isUnlimited);

}  // namespace marlune
