// The screen over a friend's tank, as its controller sees it. Its buttons are "Home" and "Feeding".
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

struct UserFriendFishTankInfo;
struct UserFriendInfo;

class IFriendFishTankView : public IViewBase {
public:
    // The action runs when the player has rubbed the glass clean.
    virtual void DelegateAddAction(Action action) = 0;
    virtual void SetFriendFishTankInfo(const UserFriendInfo& userFriendInfo, const UserFriendFishTankInfo& tank) = 0;

protected:
    ~IFriendFishTankView() = default;
};

}  // namespace marlune
