// The fodder popup, as its controller sees it. Its one button is "Cancel".
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class IFishTankFeedingView : public IViewBase {
public:
    // A fodder that the player has can be fed, and any other bought.
    virtual void SetFodderItemInfo(int index, int id, int icon, int num, const std::string& name,
                                   const std::string& Introduction, Action feed, Action buy) = 0;
    virtual void CreateFodderItem(int num) = 0;

protected:
    ~IFishTankFeedingView() = default;
};

}  // namespace marlune
