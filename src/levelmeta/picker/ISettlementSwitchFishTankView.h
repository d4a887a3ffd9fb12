// The list of tanks from which the player picks a home for a reward fish. Its close button is named "Exit".
#pragma once

#include <memory>
#include <vector>

#include "core/ui/IViewBase.h"
#include "engine/base/Ref.h"

namespace marlune {

class Picture;
struct TankFill;
struct TankOffer;

class ISettlementSwitchFishTankView : public IViewBase {
public:
    // A tank as it looks when it is owned, and when it is locked.
    struct TankPictures {
        std::shared_ptr<Picture> light;
        std::shared_ptr<Picture> dark;
    };

    virtual void CreateItem(int num) = 0;
    // The title and the question: the tanks are full, or the player is choosing where the fish goes.
    virtual void ShowReason(bool isFishWithoutRoom) = 0;
    // A locked tank.
    virtual void SetFishTankItemInfo(int index, const TankPictures& pictures, const TankOffer& offer, Action buy) = 0;
    // An owned tank. One that cannot grow has no action to expand it, and one that is full has none to put a fish in.
    virtual void SetFishTankItemInfo(int index, const TankPictures& pictures, const TankFill& fill,
                                     const std::string& name, Action expand, Action put) = 0;
    virtual void ClickToggle(int index) = 0;
    // The selected tank type.
    virtual int GetSelectSeaArea() const = 0;
    // Objects that are to be destroyed when the picker closes.
    virtual std::vector<Ref<SceneObject>>& GetTempList() = 0;
};

}  // namespace marlune
