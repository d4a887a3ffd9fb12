/*
 * Decides what the shop shows and turns its clicks into requests. Choosing a tab, or a message
 * that the offers changed, leads to SetShopInfo, which hands the view the whole list for the
 * current tab. A click on an offer comes back with a shop id, which is looked up again in the
 * player's data before anything is counted or sent. Replies to purchases and refreshes are only
 * toasted; the grid changes when the shop data messages arrive.
 */
#include "metascreens/shop/ShopViewControl.h"

#include <algorithm>
#include <iterator>

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/loading/FSceneManager.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "metascreens/purchase/Purchase.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

constexpr float kWelcomeDelay = 1;
constexpr ResultToast kRefreshResults[] = {{1, "刷新成功"}, {2, "刷新失败，钻石不足"}};

enum class Counted { Bought, Click };

struct CountedProp {
    int id;
    const char* bought;
    const char* click;
};

constexpr CountedProp kCountedProps[] = {
    {1, "DoubleFourMT_Bought", "DoubleFourMT_Click"},
    {2, "TLMT_Bought", "TLMT_Click"},
    {3, "DoubleFiveMT_Bought", "DoubleFiveMT_Click"},
    {15, "BottleofMP50%_Bought", "BottleofMP50%_Click"},
    {16, "BottleofMP100%_Bought", "BottleofMP100%_Click"},
    {21, "Food_Bought", "Food_Click"},
    {32, "Nscalesgiftpack_Bought", "Nscalesgiftpack_Click"},
    {33, "Rscalesgiftpack_Bought", "Rscalesgiftpack_Click"},
    {34, "SRscalesgiftpack_Bought", "SRscalesgiftpack_Click"},
    {35, "SSRscalesgiftpack_Bought", "SSRscalesgiftpack_Click"},
};

// Empty for an item that is not counted. Accessories share the name of the scales.
std::string AnalyticsName(const UserShopItemInfo& item, Counted what) {
    using enum AllEnum::AssetsType;
    // Ends the names that are built from an id, such as "Fish_12_Bought" for fish 12; the table
    // holds whole names.
    const char* suffix = what == Counted::Bought ? "_Bought" : "_Click";
    if (item.AssetsType == Fish) {
        return "Fish_" + std::to_string(item.BaseId) + suffix;
    }
    if (item.AssetsType == Accessory || (item.AssetsType == Prop && IsFishScale(item.BaseId))) {
        // The remainder gives a scale and an accessory one name when their ids differ by a
        // multiple of kFishScaleBase.
        return "Fishscales_" + std::to_string(item.BaseId % kFishScaleBase) + suffix;
    }
    const auto prop = std::ranges::find(kCountedProps, item.BaseId, &CountedProp::id);
    // The table's ids stand for props, so an item of another type is left out even when its id is
    // found. Prop 21 gives "Food_Click" for a click, and a prop that is not listed gives no name.
    // Testing for the end also guards the dereference below.
    if (item.AssetsType != Prop || prop == std::end(kCountedProps)) {
        return "";
    }
    return what == Counted::Bought ? prop->bought : prop->click;
}

void CountItemEvent(const UserShopItemInfo& item, Counted what) {
    if (const std::string name = AnalyticsName(item, what); !name.empty()) {
        SendAnalyticsEvent(name);
    }
}

}  // namespace

struct ShopViewControl::BindProcesser : Receiver<ShopViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Shop_Info_Msg, ReceiveMEssageUpdateUserShopInfoMsg),
            BIND_TO_MESSAGE(GameMessageDefine::Delete_User_Shop_Item_Info_Msg, ReceiveMessageDeleteUserShopItemInfoMsg),
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_BuyShopItem, ReceiveMessageBuyShopItem),
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_RefreshShopItem, ReceiveMessageRefreshShopItem),
        };
    }

    void ReceiveMEssageUpdateUserShopInfoMsg(const Message& msg) { ReceiveOffersChanged(msg); }
    void ReceiveMessageDeleteUserShopItemInfoMsg(const Message& msg) { ReceiveOffersChanged(msg); }
    // Both shop messages mean the same here: draw the selected tab again from the current data.
    void ReceiveOffersChanged(const Message& msg) {
        LogMessageReceived(msg);
        owner->SetShopInfo();
    }
    void ReceiveMessageBuyShopItem(const Message& msg) { ToastPurchaseResult(msg); }
    void ReceiveMessageRefreshShopItem(const Message& msg) { ToastResult(msg, kRefreshResults); }
};

void ShopViewControl::onViewControlAwake() {
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
    View().ButtonAddAction("Refresh", [this] { RefreshClick(); });
    View().ToggleAddAction("Time", [this](bool value) { TimeClick(value); });
    View().ToggleAddAction("Month", [this](bool value) { MonthClick(value); });
    View().ToggleAddAction("Package", [this](bool value) { PackageClick(value); });
}

void ShopViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    // The opener names the scene to go to afterwards; it is copied here and used by ExitClick.
    const OpenShopRecord& record = PlayerprefsMg::Require(PlayerprefsStr::OPEN_SHOP_TYPE_INFO);
    sceneName = record.SceneName;
    loadingViewType = record.LoadingViewType;
    View().SetTipText("欢迎来到商店", kWelcomeDelay);
    SendAnalyticsEvent("Shop_Jump");
}

void ShopViewControl::onViewControlDisable() {
    lookup::User()->ShopMessage = false;
}

void ShopViewControl::TimeClick(bool value) {
    SelectTab(value, Tab::Time, "Timelimited_Click");
}

void ShopViewControl::PackageClick(bool value) {
    SelectTab(value, Tab::Package, "Giftpack_Click");
}

void ShopViewControl::MonthClick(bool value) {
    SelectTab(value, Tab::Month, "Card_Click");
}

void ShopViewControl::SelectTab(bool value, Tab tab, const char* eventId) {
    // A toggle reports being off too; only the tab that is on is counted and drawn.
    if (value) {
        SendAnalyticsEvent(eventId);
        // Set before SetShopInfo, which reads it, and kept so that later data messages redraw the
        // same tab.
        shopType = tab;
        SetShopInfo();
    }
}

void ShopViewControl::SetShopInfo() {
    // Fetched on each call, so that a list replaced since the last drawing is picked up.
    userAllShopItemInfo = UserDataRoot::Instance().GetUserAllShopItemData().GetUserAllShopItemInfo();
    const auto buy = [this](int shopId) { ShopItemClick(shopId); };
    const auto show = [this](int shopId) { ShowClick(shopId); };
    if (shopType == Tab::Package) {
        View().SetShopPackageInfo({}, buy, show);
        return;
    }
    SharedList<UserShopItemInfo> offers;
    // The month tab adds no offers and so shows the empty item grid; the time tab takes just the
    // items of its own ShopType, in the order of the data.
    if (shopType == Tab::Time) {
        std::ranges::copy_if(userAllShopItemInfo->UserShopItemInfoList, std::back_inserter(offers),
                             [](const auto& item) { return item->ShopType == AllEnum::ShopType::Time; });
    }
    View().SetShopItemInfo(offers, buy, show);
}

void ShopViewControl::ShopItemClick(int shopId) {
    // Throws when the offer has gone since the grid was drawn, so nothing is counted or sent then.
    const auto item = RequireShopItem(shopId);
    // Counted when the request is sent, whatever the server answers.
    CountItemEvent(*item, Counted::Bought);
    SendPurchase(*item, 1);
}

void ShopViewControl::ShowClick(int shopId) {
    const auto item = RequireShopItem(shopId);
    CountItemEvent(*item, Counted::Click);
    View().SetTipText(item->Introduction, 0);
}

void ShopViewControl::RefreshClick() {
    SendAnalyticsEvent("Refresh_Click");
    SendToBranchServer(ProtocolMessageDefine::BS_RefreshShopItem, {}, Waiting::Shown);
}

void ShopViewControl::ExitClick() {
    SendAnalyticsEvent("Shop_Close");
    QXDebug::Log("退出商店");
    FSceneManager::Instance().LoadNextScene(sceneName, loadingViewType);
}

}  // namespace marlune
