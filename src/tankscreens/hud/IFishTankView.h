// The display over the player's tank, as its controller sees it. Its buttons are "Receive", "Fish", "Accessory",
// "Shop", "Friend" and "Scale", which each have a red dot, and "Home", "Change" and "FishTank".
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

enum class TankCount { Fish = 1, Accessory = 2 };

class IFishTankView : public IViewBase {
public:
    // Turns the virtual screen the other way.
    virtual void SwitchScreen(int widht, int height) = 0;
    virtual void SetNumberValue(TankCount type, float value, float max) = 0;
    virtual void SetNewMessage(const std::string& name, bool info) = 0;
    virtual void SetFishTankName(const std::string& name, int id) = 0;
    virtual void SetFodderNum(int num) = 0;
    // Whether the fish or the accessories have a red dot.
    virtual bool GetMessageActive() const = 0;
    virtual void SetCallTime(int second) = 0;
    // Runs the action once a second while the display is shown.
    virtual void StartCheckAccessoryIsReceive(Action action) = 0;

protected:
    ~IFishTankView() = default;
};

}  // namespace marlune
