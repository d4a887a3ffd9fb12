// Sends the fish on the blackboard to the tank that the player chooses: fish that the player owns, from the fish book,
// or the fish that a call brought.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/ViewBaseControl.h"
#include "data/player/UserAllFishTankData.h"
#include "tankscreens/move/IFishTankMoveView.h"

namespace marlune {

class Picture;

class FishTankMoveViewControl : public ViewBaseControl<IFishTankMoveView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;

private:
    struct BindProcesser;

    void Init();
    void PutClick(int fishTankId);
    void ExitClick() { CloseScreen(); }

    static constexpr int kTankPictures = 8;
    // Read again at each rebuild.
    std::shared_ptr<UserAllFishTankInfo> userAllFishTankInfo;
    std::vector<std::shared_ptr<Picture>> fishTankSpriteList;
};

}  // namespace marlune
