// The popup that levels a fish up or advances it, as its controller sees it. Its buttons are "Left" and "Right", which
// set the count of fodder, "Level" and "Advenced".
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

struct UserFishInfo;

class IFishTankFishLevelUpView : public IViewBase {
public:
    // The action runs for each step of "Left" or "Right": once for a click, and again and again while it is held.
    virtual void EventTriggerAddAction(const std::string& name, Action action) = 0;
    // Shows the level panel with what this much fodder would do. The count can rise until it first takes the fish out
    // of its block of ten levels, and no further.
    virtual void SetLevelInfo(int propNum, const UserFishInfo& userFishInfo) = 0;
    virtual int GetPropNum() const = 0;
    virtual void SetFodderNum(int num) = 0;
    virtual void SetAdvencedInfo(const UserFishInfo& userFishInfo) = 0;

protected:
    ~IFishTankFishLevelUpView() = default;
};

}  // namespace marlune
