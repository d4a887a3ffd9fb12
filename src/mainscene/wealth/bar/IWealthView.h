// The currency bar. Its buttons are "Energy", "Coin" and "Crystal".
#pragma once

#include <vector>

#include "core/ui/IViewBase.h"
#include "engine/base/Ref.h"

namespace marlune {

class IWealthView : public IViewBase {
public:
    // With `init` a change is counted to and floats off as a label; without, the value is simply there.
    virtual void SetCoinValue(int num, bool init) = 0;
    virtual void SetEnergyValue(int num, bool init) = 0;
    virtual void SetCrystalValue(int num, bool init) = 0;
    // Lays the bar out for the scene of that name.
    virtual void SetPos(const std::string& name) = 0;
    // The floating labels that are alive.
    virtual std::vector<Ref<SceneObject>>& GetTempList() = 0;
    // Counts down so many seconds of unlimited energy in place of the number; 0 brings the number back.
    virtual void SetEnergyTimeShow(int num) = 0;
};

}  // namespace marlune
