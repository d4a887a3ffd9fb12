/*
 * Draws the shop: a grid of entries for the selected tab, a tip line that types itself and a
 * countdown to midnight. A grid is never patched; a new list destroys the old entries and builds
 * fresh ones. Clicks carry only a shop id back to the control. Enabling the view starts the
 * countdown and replays the state of the tabs, which makes the control fill the grid.
 */
#include "metascreens/shop/ShopView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/ui/ItemIcon.h"
#include "core/ui/Widgets.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "metascreens/shop/ShopViewControl.h"

namespace marlune {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTabs[] = {"Time", "Package", "Month"};
constexpr float kTypingSeconds = 2;
constexpr double kMostPercent = 1e6;

void ShowPrice(const SceneObject& entry, const UserShopItemInfo& item) {
    ShowOnlyNamed(entry.Child("Price/Type"), std::to_string(static_cast<int>(item.Type)));
    entry.Require<Text>("Price/Price").SetText(FormatNumber(item.Discount));
    const bool isDiscounted = item.Discount != item.Price;
    entry.Child("Price/Discount").SetActive(isDiscounted);
    entry.Child("ShopState").SetActive(isDiscounted);
    if (isDiscounted) {
        // A price of 0 or a wild discount from a damaged record must not make the share overflow.
        double share = 100.0 * item.Discount / item.Price;
        // With a price of 0 the division gives infinity or NaN; a share of 100 then means 0% off.
        if (!std::isfinite(share)) {
            share = 100.0;
        }
        // A full price of 200 and an asked price of 150 give a share of 75 and the text "-25%折扣".
        // The clamp keeps the value within what a long can hold.
        const long percentOff = 100 - std::lround(std::clamp(share, -kMostPercent, kMostPercent));
        entry.Require<Text>("Price/Discount").SetText(FormatNumber(item.Price));
        entry.Require<Text>("ShopState/Text").SetText(fmt::format("-{0}%折扣", percentOff));
    }
}

void ShowSaleState(const SceneObject& entry, AllEnum::ShopState state) {
    // Only these two states are handled; with another one the entry keeps the look it got from the
    // template.
    if (state != AllEnum::ShopState::Null && state != AllEnum::ShopState::Time) {
        Console::Error("非法商品售卖状态");
        return;
    }
    const bool isSoldOut = state == AllEnum::ShopState::Null;
    for (const char* button : {".", "Num", "Price", "ShopState"}) {
        entry.Require<Button>(button).SetInteractable(!isSoldOut);
    }
    entry.Child("Null").SetActive(isSoldOut);
}

void FillEntry(const SceneObject& entry, const UserShopItemInfo& item) {
    std::shared_ptr<Picture> picture;
    const bool isScale = item.GetSprite(picture);
    ShowItemIcon(entry, picture, isScale, item.BaseId);
    entry.Require<Text>("Num/Text").SetText(fmt::format("x {}", item.Num));
    ShowPrice(entry, item);
    entry.Child("ShopTag/Sale").SetActive(item.ShopTag == AllEnum::ShopTag::Sale);
    entry.Child("ShopTag/Hot").SetActive(item.ShopTag == AllEnum::ShopTag::Hot);
    ShowSaleState(entry, item.ShopState);
}

}  // namespace

void ShopView::ToggleAddAction(const std::string& name, std::function<void(bool)> action) {
    if (std::ranges::find(kTabs, name) == std::end(kTabs)) {
        Console::Error("非法绑定单选框事件");
        return;
    }
    Child("Bottom").Require<Toggle>(name).onValueChanged.Add(this, std::move(action));
}

void ShopView::SetShopItemInfo(const SharedList<UserShopItemInfo>& userShopItemInfoList, OfferAction buyAction,
                               OfferAction showAction) {
    ShowClearedGrid(*m_ItemGrid, userShopItemInfoList.empty());
    for (const auto& item : userShopItemInfoList) {
        const SceneObject& entry = AddEntry(*m_ItemGrid, item->ShopId);
        FillEntry(entry, *item);
        // The id is bound by value, not the item, so a click does not need this list to be alive;
        // the control looks the item up again.
        SetClickAction(entry.Require<Button>("Price"), this, std::bind_front(buyAction, item->ShopId));
        SetClickAction(entry.Require<Button>(), this, std::bind_front(showAction, item->ShopId));
    }
}

void ShopView::SetShopPackageInfo(const SharedList<UserShopPackageInfo>& userShopPackageInfoList, OfferAction,
                                  OfferAction) {
    ShowClearedGrid(*m_PackageGrid, userShopPackageInfoList.empty());
    for (const auto& package : userShopPackageInfoList) {
        AddEntry(*m_PackageGrid, package->ShopId);
    }
}

void ShopView::SetTipText(const std::string& str, float delay) {
    // A tween still running from the last tip would go on writing into the same text. The line is
    // then blanked at once, as typing starts only after the delay.
    tween.Kill();
    Text& tip = Require<Text>("Tip/Tip/Scroll/Text");
    tip.SetText("");
    tween = tip.TweenTyping(str, kTypingSeconds).SetDelay(delay);
}

void ShopView::onViewAwake() {
    SetViewControl<ShopViewControl>();
    m_UnknownButtonError = "非法绑定按钮事件";
    NameButton("Exit", "Exit/Exit").onClick.Add(PlayClickSound);
    NameButton("Refresh", "Panel/Refresh/Button").onClick.Add(PlayClickSound);
    m_ItemGrid = Child("Panel/View/ShopItemGrid");
    m_PackageGrid = Child("Panel/View/ShopPackageGrid");
    for (const char* tab : kTabs) {
        ToggleAddAction(tab, PlayClickSoundWhenOn);
    }
}

void ShopView::onViewEnable() {
    StartRefreshTime();
    for (const char* tab : kTabs) {
        // Raised by hand, as a toggle that is already on does not change when the view appears.
        // The control acts on the tab that is on and ignores the others.
        const Toggle& toggle = Child("Bottom").Require<Toggle>(tab);
        toggle.onValueChanged.Raise(toggle.IsOn());
    }
}

void ShopView::ShowClearedGrid(const SceneObject& grid, bool willStayEmpty) {
    // Empties the map before destroying anything. It holds the entries of the grid filled last,
    // which need not be the one asked for now.
    for (const auto& [shopId, entry] : std::exchange(shopInfoDic, {})) {
        entry->DestroyNow();
    }
    m_ItemGrid->SetActive(&grid == m_ItemGrid.Get());
    m_PackageGrid->SetActive(&grid == m_PackageGrid.Get());
    Child("Panel/Empty").SetActive(willStayEmpty);
}

SceneObject& ShopView::AddEntry(SceneObject& grid, int shopId) {
    SceneObject& entry = AddFromTemplate(grid, shopId);
    // Ids must differ within one list: a second entry with the same id would push the first out of
    // the map, and ShowClearedGrid would no longer destroy it.
    shopInfoDic[shopId] = entry;
    return entry;
}

void ShopView::StartRefreshTime() {
    const DateTime now = LocalClock::Now();
    // Only one count may write the label. When CountDown itself calls this, the handle stopped is
    // its own, so nothing may follow that call there.
    enumerable_Refresh.Stop();
    // Rounding down relies on the extra second at zero: with 1.6 s left the label counts 1 and 0,
    // which takes 2 s and ends after midnight.
    enumerable_Refresh = StartRoutine(CountDown(std::chrono::floor<std::chrono::seconds>(StartOfDay(now) + 24h - now)));
}

// Zero is shown for a second like any other time, so that midnight has passed when the count starts again.
Routine ShopView::CountDown(std::chrono::seconds time) {
    for (; time >= 0s; time -= 1s) {
        // 3725 s splits into 1 hour, 125 s / 1 min = 2 and a rest of 5, shown as 01:02:05.
        Require<Text>("Panel/TimeInfo/Text")
            .SetText(fmt::format("道具刷新时间 {:02}:{:02}:{:02}", time / 1h, time % 1h / 1min, time % 1min / 1s));
        co_await WaitSeconds(1);
    }
    StartRefreshTime();
}

}  // namespace marlune
