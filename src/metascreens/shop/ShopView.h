// The widgets of the shop: the grid of offers, the tabs, the tip line and the countdown to midnight.
#pragma once

#include <chrono>
#include <map>

#include "core/ui/ViewBase.h"
#include "engine/tween/Tween.h"
#include "metascreens/shop/IShopView.h"

namespace marlune {

// Takes finished lists and hands clicks back; it decides nothing about what is on sale.
class ShopView : public ViewBase<IShopView> {
public:
    void ToggleAddAction(const std::string& name, std::function<void(bool)> action) override;
    void SetShopItemInfo(const SharedList<UserShopItemInfo>& userShopItemInfoList, OfferAction buyAction,
                         OfferAction showAction) override;
    void SetShopPackageInfo(const SharedList<UserShopPackageInfo>& userShopPackageInfoList, OfferAction buyAction,
                            OfferAction showAction) override;
    void SetTipText(const std::string& str, float delay) override;

private:
    void onViewAwake() override;
    void onViewEnable() override;
    void ShowClearedGrid(const SceneObject& grid, bool willStayEmpty);
    SceneObject& AddEntry(SceneObject& grid, int shopId);
    void StartRefreshTime();
    Routine CountDown(std::chrono::seconds time);

    Ref<SceneObject> m_ItemGrid;
    Ref<SceneObject> m_PackageGrid;
    // The entries now in a grid, by shop id. Both grids share this map, since only one is shown at
    // a time.
    std::map<int, Ref<SceneObject>> shopInfoDic;
    // The running countdown, kept so that a new one can stop it.
    RoutineHandle enumerable_Refresh;
    // The typing of the tip line, kept so that a new tip can cut it off.
    Tween tween;
};

}  // namespace marlune
