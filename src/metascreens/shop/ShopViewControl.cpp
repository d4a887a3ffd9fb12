#include "metascreens/shop/ShopViewControl.h"

#include <algorithm>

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

struct CountedProp {
    int id;
    const char* name;
};

constexpr CountedProp kCountedProps[] = {
    {1, "DoubleFourMT"},      {2, "TLMT"},
    {3, "DoubleFiveMT"},      {15, "BottleofMP50%"},
    {16, "BottleofMP100%"},   {21, "Food"},
    {32, "Nscalesgiftpack"},  {33, "Rscalesgiftpack"},
    {34, "SRscalesgiftpack"}, {35, "SSRscalesgiftpack"},
};

// Empty for an item that is not counted. Accessories share the name of the scales.
std::string AnalyticsName(const UserShopItemInfo& item) {
    using enum AllEnum::AssetsType;
    if (item.AssetsType == Fish) {
        return "Fish_" + std::to_string(item.BaseId);
    }
    if (item.AssetsType == Accessory || (item.AssetsType == Prop && IsFishScale(item.BaseId))) {
        return "Fishscales_" + std::to_string(item.BaseId % kFishScaleBase);
    }
    const auto prop = std::ranges::find(kCountedProps, item.BaseId, &CountedProp::id);
    return item.AssetsType == Prop && prop != std::end(kCountedProps) ? prop->name : "";
}

void CountItemEvent(const UserShopItemInfo& item, const char* suffix) {
    if (const std::string name = AnalyticsName(item); !name.empty()) {
        SendAnalyticsEvent(name + suffix);
    }
}

SharedList<UserShopItemInfo> TimedOffers() {
    auto items = UserDataRoot::Instance().GetUserAllShopItemData().GetUserAllShopItemInfo()->UserShopItemInfoList;
    std::erase_if(items, [](const auto& item) { return item->ShopType != AllEnum::ShopType::Time; });
    return items;
}

}  // namespace

struct ShopViewControl::BindProcesser : Receiver<ShopViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Shop_Info_Msg, ReceiveOffersChanged),
            BIND_TO_MESSAGE(GameMessageDefine::Delete_User_Shop_Item_Info_Msg, ReceiveOffersChanged),
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_BuyShopItem, ReceiveMessageBuyShopItem),
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_RefreshShopItem, ReceiveMessageRefreshShopItem),
        };
    }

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
    BindTab("Time", Tab::Time, "Timelimited_Click");
    BindTab("Package", Tab::Package, "Giftpack_Click");
    BindTab("Month", Tab::Month, "Card_Click");
}

void ShopViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    const OpenShopRecord& record = PlayerprefsMg::Require(PlayerprefsStr::OPEN_SHOP_TYPE_INFO);
    sceneName = record.SceneName;
    loadingViewType = record.LoadingViewType;
    View().SetTipText("欢迎来到商店", kWelcomeDelay);
    SendAnalyticsEvent("Shop_Jump");
}

void ShopViewControl::onViewControlDisable() {
    lookup::User()->ShopMessage = false;
}

void ShopViewControl::BindTab(const std::string& name, Tab tab, const char* eventId) {
    View().ToggleAddAction(name, [this, tab, eventId](bool isOn) {
        if (isOn) {
            SendAnalyticsEvent(eventId);
            shopType = tab;
            SetShopInfo();
        }
    });
}

void ShopViewControl::SetShopInfo() {
    const auto buy = [this](int shopId) { ShopItemClick(shopId); };
    const auto show = [this](int shopId) { ShowClick(shopId); };
    if (shopType == Tab::Package) {
        View().SetShopPackageInfo({}, buy, show);
    } else {
        View().SetShopItemInfo(shopType == Tab::Time ? TimedOffers() : SharedList<UserShopItemInfo>(), buy, show);
    }
}

void ShopViewControl::ShopItemClick(int shopId) {
    const auto item = RequireShopItem(shopId);
    CountItemEvent(*item, "_Bought");
    SendPurchase(*item, 1);
}

void ShopViewControl::ShowClick(int shopId) {
    const auto item = RequireShopItem(shopId);
    CountItemEvent(*item, "_Click");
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
