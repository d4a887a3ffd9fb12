// Lists the day's offers, buys and refreshes them, and returns to the scene in the blackboard's OPEN_SHOP_TYPE_INFO.
// It changes no offer itself: the grid is drawn again when the shop's store announces a change.
#pragma once

#include "core/AllEnum.h"
#include "core/ui/ViewBaseControl.h"
#include "metascreens/shop/IShopView.h"

namespace marlune {

struct UserAllShopItemInfo;

class ShopViewControl : public ViewBaseControl<IShopView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;
    enum class Tab { Time, Package, Month };

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void TimeClick(bool value);
    void PackageClick(bool value);
    void MonthClick(bool value);
    void SelectTab(bool value, Tab tab, const char* eventId);
    void SetShopInfo();
    void ShopItemClick(int shopId);
    void ShowClick(int shopId);
    void RefreshClick();
    void ExitClick();

    std::string sceneName;
    AllEnum::LoadingViewType loadingViewType = AllEnum::LoadingViewType::LVT_V;
    Tab shopType = Tab::Time;
    std::shared_ptr<UserAllShopItemInfo> userAllShopItemInfo;
};

}  // namespace marlune
