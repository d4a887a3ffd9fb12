// Asks the server for the player's tanks and fills the popup with them. The tank that is selected when the popup closes
// becomes the default one.
#pragma once

#include <vector>

#include "core/ui/ViewBaseControl.h"
#include "tankscreens/switch/IFishTankSwitchView.h"

namespace marlune {

struct TankFill;

class FishTankSwitchViewControl : public ViewBaseControl<IFishTankSwitchView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

private:
    struct BindProcesser;

    static constexpr int fishTankNum = 2;

    void ShowTanks(const std::vector<TankFill>& owned);
    void ShowOwnedTank(const TankFill& tank);
    void ShowTankForSale(int fishTankId);
    void SetDefaultFishTank() const;
    void ExitClick();

    // The selected tank's id.
    int select = 0;
};

}  // namespace marlune
