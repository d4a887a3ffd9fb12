// The currency bar's widgets: the counting numbers, their floating differences and the clock of unlimited energy.
#pragma once

#include "core/ui/ViewBase.h"
#include "mainscene/wealth/bar/IWealthView.h"

namespace marlune {

// Holds what the player's record does not know: the numbers last shown, the labels in flight and
// the running clock.
class WealthView : public ViewBase<IWealthView> {
public:
    void SetCoinValue(int num, bool init) override { SetValue(coin, num, init); }
    void SetEnergyValue(int num, bool init) override { SetValue(energy, num, init); }
    void SetCrystalValue(int num, bool init) override { SetValue(crystal, num, init); }
    void SetPos(const std::string& name) override;
    std::vector<Ref<SceneObject>>& GetTempList() override { return tempList; }
    void SetEnergyTimeShow(int num) override;

private:
    struct Counter {
        Ref<SceneObject> widget;
        // Differences are measured from this, not from the text, which may still be counting.
        int shown = 0;
    };

    void onViewAwake() override;
    Counter FindCounter(const std::string& name);
    void SetValue(Counter& counter, int num, bool init);
    void ShowDifference(const Counter& counter, std::int64_t difference);
    // Takes a Ref so that it can tell after each wait whether the label still exists.
    Routine FloatLabel(Ref<SceneObject> label);
    Routine CountUnlimitedEnergy(int second);
    void ShowClock(bool isShown) const;

    Counter coin;
    Counter energy;
    Counter crystal;
    // Handed out by reference, as the controller empties it when the bar is enabled.
    std::vector<Ref<SceneObject>> tempList;
    // Kept so that the next SetEnergyTimeShow can stop the countdown, including a call with 0.
    RoutineHandle enumerator_UnlimitedEnergy;
};

}  // namespace marlune
