// Sells what the blackboard's COMMON_SHOP_INFO names: a count of one shop item, or one step of a tank's expansion.
#pragma once

#include <optional>

#include "core/ui/ViewBaseControl.h"
#include "data/tables/FishTankExpansionData.h"
#include "metascreens/purchase/ICommonShopView.h"

namespace marlune {

struct CommonShopRecord;
struct UserShopItemInfo;

class CommonShopViewControl : public ViewBaseControl<ICommonShopView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void ShowItem(const CommonShopRecord& record);
    void ShowExpansion(const CommonShopRecord& record);
    void RightClick();
    void LeftClick();
    void OkClick();
    void CancelClick();
    void BuyExpansion();

    // The offer of this showing: the item when commonShop is set and the shop has it, else the expansion step if there
    // is one. With neither, the buy button does nothing.
    bool commonShop = false;
    std::shared_ptr<UserShopItemInfo> userShopItemInfo;
    std::shared_ptr<const FishTankExpansionBaseInfo> fishTankExpansionBaseInfo;
    std::optional<FishTankExpansionBaseInfo::Expansion> expansionInfo;
    int fishTankId = 0;
};

}  // namespace marlune
