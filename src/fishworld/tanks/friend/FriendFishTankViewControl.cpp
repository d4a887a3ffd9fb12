/*
 * When the view is enabled, the controller binds its message handlers, reads the friend's id from
 * the stored record and fills the view from the player's data. A change of the snapshot fills it
 * again by the same path. Feeding and cleaning go out as requests that carry that id, and both
 * replies come back through BindProcesser, which shows a toast and then the rewards or an offer of
 * fodder.
 */
#include "fishworld/tanks/friend/FriendFishTankViewControl.h"

#include "core/LoggedRequest.h"
#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "data/player/UserDataRoot.h"
#include "fishworld/tanks/friend/FriendFishTankSceneManager.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using AllEnum::AssetsType;
using ProtocolMessageDefine::BS_FriendTankCleaning;
using ProtocolMessageDefine::BS_FriendTankFeeding;

// A feeding result with no line in the feeding table below. It is answered with an offer of
// fodder.
constexpr int kNoFodder = 3;
constexpr ResultToast kFeedingResults[] = {{1, "帮好友喂食小鱼成功"}, {2, "好友当前没有饥饿鱼"}};
constexpr ResultToast kCleaningResults[] = {
    {1, "清理好友鱼缸成功"}, {2, "清理好友鱼缸失败，无此好友"}, {3, "清理好友鱼缸失败，不可清理"}};

// The server's silver is the player's gold, and its gold the player's crystals.
constexpr std::pair<const char*, AssetsType> kRewardKeys[] = {
    {"Silver", AssetsType::Gold}, {"Energy", AssetsType::Energy}, {"Gold", AssetsType::Crystal}};

// Amounts of zero or less are left out, and if nothing remains no popup opens. A reply with Silver
// 50, Energy 0 and Gold 2 shows 50 gold and 2 crystals.
void ShowRewards(const ActionResult& reply) {
    std::vector<ShowItemInfo> rewards;
    for (const auto& [key, type] : kRewardKeys) {
        if (const int amount = reply.Get<int>(key); amount > 0) {
            rewards.push_back({.AssetsType = type, .Number = amount});
        }
    }
    if (!rewards.empty()) {
        ShowRewardPopup(rewards);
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
        // The scene is updated before the view is filled from the same new data.
        FriendFishTankSceneManager::Instance().UpdateFriendFishTank();
        owner->SetFriendFishTankInfo();
    }
    void ReceiveHelpResult(const Message& msg) {
        QXDebug::Log("接收信息" + std::to_string(msg.what));
        const bool isFeeding = msg.what == BS_FriendTankFeeding;
        // The offer must test isFeeding, because code 3 has another meaning for a cleaning: there
        // it says that the tank can't be cleaned, and the table has a toast for it.
        if (isFeeding ? ToastResult(msg, kFeedingResults) : ToastResult(msg, kCleaningResults)) {
            ShowRewards(msg.Reply());
        } else if (isFeeding && ResultOf(msg) == kNoFodder) {
            OfferProp(static_cast<int>(AllEnum::GamePropType::GPT_FT_NormalFodder));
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
    // The id has to be set before the fill, which looks up both the friend and the tank by it. It
    // is read at each enabling, so a later visit to another friend replaces it.
    userId = PlayerprefsMg::Require(PlayerprefsStr::OPEN_FRIEND_FISH_TANK_INFO).UserId;
    SetFriendFishTankInfo();
}

// What is missing shows as blank, so that the way home stays open.
void FriendFishTankViewControl::SetFriendFishTankInfo() {
    UserDataRoot& data = UserDataRoot::Instance();
    const auto userFriendInfo = data.GetUserAllFriendsData().GetFriendInfo(userId);
    const auto snapshot = data.GetFriendFishTankInfoData().GetUserFriendFishTankInfo(userId);
    // The pointer is not null after this line, which FeedingClick relies on when it reads the
    // tank's id without a test.
    userFriendFishTankInfo = snapshot ? snapshot : std::make_shared<UserFriendFishTankInfo>();
    View().SetFriendFishTankInfo(userFriendInfo ? *userFriendInfo : UserFriendInfo(), *userFriendFishTankInfo);
}

void FriendFishTankViewControl::HomeClick() {
    const int homeTankId = UserDataRoot::Instance().GetUserData().GetUserInfo()->DefaultFishTankID;
    // The last entry is copied so that its other fields survive; only the tank's id is replaced.
    // With no earlier entry a default record is used.
    const auto lastEntry = PlayerprefsMg::Get(PlayerprefsStr::INTO_FISH_TANK_INFO);
    IntoFishTankRecord entry = lastEntry ? *lastEntry : IntoFishTankRecord();
    entry.OpenFishTankId = homeTankId;
    // Stored before the scene load, so that the record already names the home tank when the next
    // scene starts.
    PlayerprefsMg::Set(PlayerprefsStr::INTO_FISH_TANK_INFO, entry);
    FSceneManager::Instance().LoadNextScene(FSceneDefine::GetFishTankSceneName(homeTankId),
                                            AllEnum::LoadingViewType::LVT_H);
}

void FriendFishTankViewControl::FeedingClick() const {
    const ActionParam request{{"UserFriendId", userId}, {"UserFishbowlId", userFriendFishTankInfo->FishTankSoleId}};
    SendLoggedRequest(BS_FriendTankFeeding, request);
}

void FriendFishTankViewControl::FishTankIsClean() const {
    // Unlike a feeding, a cleaning names just the friend and not the tank.
    SendLoggedRequest(BS_FriendTankCleaning, {{"UserFriendId", userId}});
}

}  // namespace marlune
