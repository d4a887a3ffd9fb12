// The shop. Its buttons are named "Exit" and "Refresh", and its tabs "Time", "Package" and "Month".
#pragma once

#include "core/ui/IViewBase.h"
#include "data/player/UserAllShopItemData.h"

namespace marlune {

class IShopView : public IViewBase {
public:
    using OfferAction = std::function<void(int shopId)>;

    virtual void ToggleAddAction(const std::string& name, std::function<void(bool)> action) = 0;
    virtual void SetShopItemInfo(const SharedList<UserShopItemInfo>& userShopItemInfoList, OfferAction buyAction,
                                 OfferAction showAction) = 0;
    // Packages are not on sale: each gets a plain entry, and the actions are not bound.
    virtual void SetShopPackageInfo(const SharedList<UserShopPackageInfo>& userShopPackageInfoList,
                                    OfferAction buyAction, OfferAction showAction) = 0;
    // Types the text into the tip line, after a delay in seconds.
    virtual void SetTipText(const std::string& str, float delay) = 0;
};

}  // namespace marlune
