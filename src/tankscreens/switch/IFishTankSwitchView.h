// The tank switch popup, as its controller sees it. Its one named button is "Exit".
#pragma once

#include <memory>

#include "core/ui/IViewBase.h"

namespace marlune {

class Picture;

class IFishTankSwitchView : public IViewBase {
public:
    virtual void CreateFishTankItem(int num) = 0;
    // A tank that is for sale; `num` is its price.
    virtual void SetFishTankInfo(int index, const std::string& name, std::shared_ptr<Picture> icon, Action buy,
                                 bool canBuy, int num) = 0;
    // A tank that the player owns. `defaultFishTank` runs when the player selects it.
    virtual void SetFishTankInfo(int index, const std::string& name, const std::string& num,
                                 std::shared_ptr<Picture> icon, Action expansion, Action look, bool isFull,
                                 Action defaultFishTank) = 0;
    virtual void ClickToggle(int index) = 0;
    virtual int GetSelectFishTank() const = 0;

protected:
    ~IFishTankSwitchView() = default;
};

}  // namespace marlune
