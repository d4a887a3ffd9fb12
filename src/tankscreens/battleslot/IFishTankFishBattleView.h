// The popup that asks which fish of a full line-up is to make way, as its controller sees it. Its buttons are "Ok" and
// "Cancel".
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

struct UserBattleFishInfo;

class IFishTankFishBattleView : public IViewBase {
public:
    virtual void SetFishBattleInfo(const UserBattleFishInfo& slot) = 0;
    // The slot that was picked last, in this showing or an earlier one; at first 0.
    virtual int GetSwitchBattleFishId() const = 0;

protected:
    ~IFishTankFishBattleView() = default;
};

}  // namespace marlune
