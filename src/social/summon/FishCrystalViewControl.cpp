/*
 * Links the summon view to the server and the player's data. When a pool comes to rest in the
 * middle, SwitchFishCrystalCallType looks it up and fills the view. A click on a draw button goes
 * through FishCrystalCall to SendDraw, and the reply comes back as a message to BindProcesser,
 * which hands the rewards to the view. Updates of the player's data and ad counters arrive the
 * same way and refresh what is on show.
 */
#include "social/summon/FishCrystalViewControl.h"

#include "core/LoggedRequest.h"
#include "core/Messaging.h"
#include "core/ads/AdManager.h"
#include "core/bus/MessageLog.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "data/player/PlayerLookup.h"
#include "levelmeta/map/SceneLevelManager.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "social/summon/SummonPools.h"

namespace marlune {
namespace {

using DrawWay = FishCrystalViewControl::DrawWay;
using ProtocolMessageDefine::BS_FishCryStalCall;

// The event's name is the pool's prefix and this suffix: a single draw from the gold pool sends
// "Goldcoins4one_Click". A free draw has no row, so it sends no event.
constexpr std::pair<DrawWay, const char*> kDrawEvents[] = {
    {DrawWay::Single, "4one_Click"},
    {DrawWay::Ten, "4ten_Click"},
    {DrawWay::Ad, "Ads_Click"},
};
// The codes of the server's reply to a draw. Code 1 has no text, and a code that is not listed is
// left to the fallback text passed with the table.
constexpr ResultToast kDrawResults[] = {
    {1, nullptr},    {2, "无抽奖类型"}, {3, "默认鱼缸已满（发送到邮箱中）"}, {4, "友情值不足"},
    {5, "钻石不足"}, {6, "金币不足"},   {7, "无观看广告奖励次数"},
};

// The way is one of the numbers Free 1, Single 2, Ten 3 and Ad 4, so reordering DrawWay would
// change what is asked of the server.
void SendDraw(int pool, DrawWay way) {
    SendLoggedRequest(BS_FishCryStalCall, {{"DrawType", pool}, {"DrawWay", way}});
}

// A record of the reply names no pool, so fishCrystal is not set here. The result panel uses only
// the item and its rarity.
RewardInfo ReadReward(const ActionResult& record) {
    const ShowItemInfo item{static_cast<AllEnum::AssetsType>(record.Get<int>("BaseType")),
                            record.Get<int>("BaseTypeId"), record.Get<int>("Number")};
    return {.ShowItemInfo = item, .rare = record.Get<int>("RewardRare")};
}

}  // namespace

// Receives messages for the controller, which it reaches through owner. It is bound each time the
// screen is enabled.
struct FishCrystalViewControl::BindProcesser : Receiver<FishCrystalViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Info_Over_Msg, ReceiveMessageUpdateUserInfoOverMsg),
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Ad_Info_Msg, ReceiveMessageUpdateUserAdInfoMsg),
            BIND_TO_MESSAGE(BS_FishCryStalCall, ReceiveMessageFishCrystalCall),
        };
    }

    void ReceiveMessageUpdateUserInfoOverMsg(const Message& msg) {
        LogMessageReceived(msg);
        // Takes the same path as a change of pool, so the countdown starts again from the time now
        // known. Before any pool has been shown this is 0, and only the friendship points are
        // refreshed.
        owner->SwitchFishCrystalCallType(owner->fishCrystal);
    }

    void ReceiveMessageUpdateUserAdInfoMsg(const Message& msg) {
        LogMessageReceived(msg);
        owner->View().UpdateAdNum();
    }

    void ReceiveMessageFishCrystalCall(const Message& msg) {
        LogMessageReceived(msg);
        // A failed draw ends with its toast: the view plays no burst and keeps what it shows.
        if (ToastResult(msg, kDrawResults, "未知错误")) {
            QXDebug::Log("小鱼水晶召唤成功");
            std::vector<RewardInfo> rewards;
            std::ranges::transform(msg.Reply().Get<RecordList>("Children_1"), std::back_inserter(rewards), ReadReward);
            owner->View().ShowResultInfo(rewards);
        }
    }
};

// Sends a draw at once unless it is paid for with an ad. In that case the request waits for the ad
// to report a reward; if no ad is ready, or it ends in another way, nothing is sent.
void FishCrystalViewControl::FishCrystalCall(int pool, DrawWay way) {
    const SummonPoolInfo* info = FindSummonPool(pool);
    for (const auto& [countedWay, suffix] : kDrawEvents) {
        if (info != nullptr && way == countedWay) {
            SendAnalyticsEvent(std::string(info->eventPrefix) + suffix);
        }
    }

    if (way != DrawWay::Ad) {
        SendDraw(pool, way);
    } else if (AdManager::Instance().isReadyAd(AdPlayType::Reward)) {
        // Captures the pool number alone and not the controller, so the answer can still be
        // handled if the screen has closed in the meantime.
        AdManager::Instance().showAd(AdPlayType::Reward, [pool](AdResultType result) {
            if (result == AdResultType::reward) {
                SendDraw(pool, DrawWay::Ad);
            }
        });
    }
}

void FishCrystalViewControl::onViewControlAwake() {
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
    View().ButtonAddAction("Tip", TipClick);
    View().ButtonAddAction("Single", [this] { SingleClick(); });
    View().ButtonAddAction("Multiple", [this] { MultipleClick(); });
    View().EventAddAction("SwitchFishCrystal", [this](int pool) { SwitchFishCrystalCallType(pool); });
    View().EventAddAction("SwitchReward", [this](int pool) { SwitchSwitchReward(pool); });
}

void FishCrystalViewControl::onViewControlEnable() {
    // Bound before the first pool is chosen, so that updates find their handlers from the start.
    m_Binding.Bind<BindProcesser>(*this);
    View().SwitchFishCrystalByName(AllEnum::FishCrystal::Gold);
    SetMapDragEnabled(false);
}

void FishCrystalViewControl::onViewControlDisable() {
    // Pairs with onViewControlEnable: without it the map could not be dragged after the screen
    // closes.
    SetMapDragEnabled(true);
}

void FishCrystalViewControl::SwitchFishCrystalCallType(int pool) {
    SendAnalyticsEvent("WishChange_Click");
    fishCrystal = pool;
    if (const SummonPoolInfo* info = FindSummonPool(pool)) {
        // The table holds a pointer to a member, so the seconds are read from the timer manager
        // now and not when the table was built.
        const std::chrono::seconds wait(TimerManager::Instance().*info->secondsToFreeDraw);
        View().SetCallInfo(pool, info->name, info->singlePrice, info->tenPrice, info->RuleText(), wait);
    }
    View().SetFriendNum(lookup::User()->FriendPoint);
}

void FishCrystalViewControl::SwitchSwitchReward(int pool) const {
    // A copy, since the filter and the sort below must not alter the player's own list.
    std::vector<RewardInfo> rewards = lookup::User()->RewardInfoList;
    std::erase_if(rewards, [pool](const RewardInfo& reward) { return reward.fishCrystal != pool; });
    // Orders by kind and then by id. CreateRewardItem walks the list once for each tier, so this
    // order holds within each section.
    std::ranges::sort(rewards, {}, [](const RewardInfo& reward) {
        return std::pair(reward.ShowItemInfo.AssetsType, reward.ShowItemInfo.ImageId);
    });
    View().CreateRewardItem(rewards);
}

void FishCrystalViewControl::ExitClick() {
    SendAnalyticsEvent("Wish_Obtained");
    QXDebug::Log("退出小鱼水晶召唤");
    CloseScreen();
}

void FishCrystalViewControl::TipClick() {
    QXDebug::Log("提示信息");
}

void FishCrystalViewControl::SingleClick() {
    QXDebug::Log("单抽");
    if (!IsClosing()) {
        // The view's countdown decides between a free and a paid draw at the moment of the click.
        FishCrystalCall(View().GetFishCrystalCallType(), View().GetIsFree() ? DrawWay::Free : DrawWay::Single);
    }
}

void FishCrystalViewControl::MultipleClick() {
    QXDebug::Log("十连");
    if (!IsClosing()) {
        // This button goes by way of an ad, so the draw is sent only after FishCrystalCall has had
        // its reward.
        FishCrystalCall(View().GetFishCrystalCallType(), DrawWay::Ad);
    }
}

}  // namespace marlune
