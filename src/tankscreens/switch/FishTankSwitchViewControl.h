// Asks the server for the player's tanks and fills the popup with them. The tank that is selected when the popup closes
// becomes the default one.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/ViewBaseControl.h"
#include "tankscreens/switch/IFishTankSwitchView.h"

namespace marlune {

class Picture;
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

    void InitFishTankPanel();
    std::shared_ptr<Picture> TankPicture(int fishTankId, bool isOwned) const;
    void ShowTanks(const std::vector<TankFill>& owned);
    void ShowOwnedTank(const TankFill& tank);
    void ShowTankForSale(int fishTankId);
    void SetDefaultFishTank() const;
    void ExitClick();

    // The selected tank's id.
    int select = 0;
    std::vector<std::shared_ptr<Picture>> fishTankSpriteLists;
};

}  // namespace marlune
