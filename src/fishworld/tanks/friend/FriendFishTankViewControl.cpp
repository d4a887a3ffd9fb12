#include "fishworld/tanks/friend/FriendFishTankViewControl.h"

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ToastManager.h"
#include "data/player/UserDataRoot.h"
#include "fishworld/tanks/friend/FriendFishTankSceneManager.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using AllEnum::AssetsType;
using ProtocolMessageDefine::BS_FriendTankCleaning;
using ProtocolMessageDefine::BS_FriendTankFeeding;

enum class FeedingResult { Fed = 1, NoneHungry, NoFodder };
enum class CleaningResult { Cleaned = 1, NotAFriend, NotCleanable };

constexpr int kFodderPropId = 21;

// The server's silver is the player's gold, and its gold the player's crystals.
constexpr std::pair<const char*, AssetsType> kRewardKeys[] = {
    {"Silver", AssetsType::Gold}, {"Energy", AssetsType::Energy}, {"Gold", AssetsType::Crystal}};

void Tell(const std::string& text, bool isHappy) {
    QXDebug::Log(text);
    ToastManager::Instance().ShowToast(text, isHappy);
}

void ShowRewards(const ActionResult& reply) {
    std::vector<ShowItemInfo> rewards;
    for (const auto& [key, type] : kRewardKeys) {
        if (const int amount = reply.Get<int>(key); amount > 0) {
            rewards.push_back({.AssetsType = type, .Number = amount});
        }
    }
    if (!rewards.empty()) {
        PlayerprefsMg::Set(PlayerprefsStr::SHOW_ITEM_INFO, {.ShowItemInfoList = rewards});
        PostToClient(GameMessageDefine::Open_Common_Show_Item_Info_Msg);
    }
}

void OfferFodder() {
    const int shopId = UserShopItemInfo::GetShopId(AllEnum::ShopType::Normal, AssetsType::Prop, kFodderPropId);
    PlayerprefsMg::Set(PlayerprefsStr::COMMON_SHOP_INFO, {.CommonShop = true, .ShopId = shopId});
    PostToClient(GameMessageDefine::Open_Common_Shop_Msg);
}

void ShowFeedingResult(const ActionResult& reply) {
    switch (static_cast<FeedingResult>(reply.Get<int>("_result"))) {
        case FeedingResult::Fed:
            Tell("帮好友喂食小鱼成功", true);
            ShowRewards(reply);
            break;
        case FeedingResult::NoneHungry:
            ShowSadToast("好友当前没有饥饿鱼");
            break;
        case FeedingResult::NoFodder:
            OfferFodder();
            break;
    }
}

void ShowCleaningResult(const ActionResult& reply) {
    switch (static_cast<CleaningResult>(reply.Get<int>("_result"))) {
        case CleaningResult::Cleaned:
            Tell("清理好友鱼缸成功", true);
            ShowRewards(reply);
            break;
        case CleaningResult::NotAFriend:
            Tell("清理好友鱼缸失败，无此好友", false);
            break;
        case CleaningResult::NotCleanable:
            Tell("清理好友鱼缸失败，不可清理", false);
            break;
    }
}

}  // namespace

struct FriendFishTankViewControl::BindProcesser : Receiver<FriendFishTankViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Friend_FishTank_Info_Mag, ReceiveSnapshotChanged),
            BIND_TO_MESSAGE(BS_FriendTankFeeding, ReceiveHelpResult),
            BIND_TO_MESSAGE(BS_FriendTankCleaning, ReceiveHelpResult),
        };
    }

    void ReceiveSnapshotChanged(const Message& msg) {
        QXDebug::Log("接收信息" + std::to_string(msg.what));
        FriendFishTankSceneManager::Instance().UpdateFriendFishTank();
        owner->SetFriendFishTankInfo();
    }
    void ReceiveHelpResult(const Message& msg) {
        QXDebug::Log("接收信息" + std::to_string(msg.what));
        if (msg.obj) {
            (msg.what == BS_FriendTankFeeding ? ShowFeedingResult : ShowCleaningResult)(msg.Reply());
        }
    }
};

void FriendFishTankViewControl::onViewControlAwake() {
    View().ButtonAddAction("Home", HomeClick);
    View().ButtonAddAction("Feeding", [this] { FeedingClick(); });
    View().DelegateAddAction([this] { FishTankIsClean(); });
}

void FriendFishTankViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    userId = PlayerprefsMg::Require(PlayerprefsStr::OPEN_FRIEND_FISH_TANK_INFO).UserId;
    SetFriendFishTankInfo();
}

// What is missing shows as blank, so that the way home stays open.
void FriendFishTankViewControl::SetFriendFishTankInfo() {
    UserDataRoot& data = UserDataRoot::Instance();
    const auto userFriendInfo = data.GetUserAllFriendsData().GetFriendInfo(userId);
    const auto snapshot = data.GetFriendFishTankInfoData().GetUserFriendFishTankInfo(userId);
    userFriendFishTankInfo = snapshot ? snapshot : std::make_shared<UserFriendFishTankInfo>();
    View().SetFriendFishTankInfo(userFriendInfo ? *userFriendInfo : UserFriendInfo(), *userFriendFishTankInfo);
}

void FriendFishTankViewControl::HomeClick() {
    const int homeTankId = UserDataRoot::Instance().GetUserData().GetUserInfo()->DefaultFishTankID;
    const auto lastEntry = PlayerprefsMg::Get(PlayerprefsStr::INTO_FISH_TANK_INFO);
    IntoFishTankRecord entry = lastEntry ? *lastEntry : IntoFishTankRecord();
    entry.OpenFishTankId = homeTankId;
    PlayerprefsMg::Set(PlayerprefsStr::INTO_FISH_TANK_INFO, entry);
    FSceneManager::Instance().LoadNextScene(FSceneDefine::GetFishTankSceneName(homeTankId),
                                            AllEnum::LoadingViewType::LVT_H);
}

void FriendFishTankViewControl::FeedingClick() const {
    QXDebug::Log(std::to_string(BS_FriendTankFeeding));
    const ActionParam request{{"UserFriendId", userId}, {"UserFishbowlId", userFriendFishTankInfo->FishTankSoleId}};
    SendToBranchServer(BS_FriendTankFeeding, request, Waiting::Shown);
}

void FriendFishTankViewControl::FishTankIsClean() const {
    QXDebug::Log(std::to_string(BS_FriendTankCleaning));
    SendToBranchServer(BS_FriendTankCleaning, {{"UserFriendId", userId}}, Waiting::Shown);
}

}  // namespace marlune
