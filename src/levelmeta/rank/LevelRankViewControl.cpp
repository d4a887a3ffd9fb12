/*
 * Asks for the friends' ranking when the strip opens and passes the reply on, place by place.
 * onViewControlEnable binds the receiver, decides about the invite button from the local friend
 * list, and sends the level's number. The reply comes back later through BindProcesser to
 * OnRanking, which reads the records and fills the view.
 */
#include "levelmeta/rank/LevelRankViewControl.h"

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/resource/HeadIcons.h"
#include "data/player/UserDataRoot.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

constexpr std::size_t kMostFriendsForInvite = 10;
constexpr int kRankingFailed = 2;

}  // namespace

struct LevelRankViewControl::RankInfo {
    explicit RankInfo(const ActionResult& entry)
        : userId(entry.Get<int>("UserId")),
          name(entry.Get<std::string>("NickName")),
          imageId(entry.Get<std::string>("HeadIcon")),
          score(entry.Get<std::int64_t>("StageScoreDetail")) {}

    int userId;
    std::string name;
    std::string imageId;
    std::int64_t score;
};

struct LevelRankViewControl::BindProcesser : Receiver<LevelRankViewControl> {
    HandlerTable Handlers() override {
        return {BIND_TO_MESSAGE(ProtocolMessageDefine::BS_UpdateLevelFriendRank, ReceiveLevelFriendRank)};
    }
    void ReceiveLevelFriendRank(const Message& msg) { owner->OnRanking(msg); }
};

void LevelRankViewControl::onViewControlAwake() {
    View().ButtonAddAction("More", [] { QXDebug::Log("邀请好友"); });
}

void LevelRankViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    const auto friends = UserDataRoot::Instance().GetUserAllFriendsData().GetAllFriendInfo();
    // Ten friends still bring up the invite button, eleven do not.
    if (friends->FriendInfoList.size() <= kMostFriendsForInvite) {
        View().SetMore(true);
    }
    const int levelId = PlayerprefsMg::Require(PlayerprefsStr::START_LEVEL_INFO).LevelId;
    SendToBranchServer(ProtocolMessageDefine::BS_UpdateLevelFriendRank, {{"ReachLvl", levelId}}, Waiting::Hidden);
}

void LevelRankViewControl::OnRanking(const Message& msg) {
    // Adds a log line for this code; the return below covers it together with the other failures.
    if (ResultOf(msg) == kRankingFailed) {
        QXDebug::Log("更新关卡内好友排行失败");
    }
    if (ResultOf(msg) != kResultSuccess) {
        return;
    }
    // Places follow the order of the records in the reply, without sorting by score: the first
    // record becomes 1, the second 2.
    int place = 0;
    for (const ActionResult& entry : msg.Reply().Get<RecordList>("Children_1")) {
        const RankInfo rank(entry);
        View().SetRankInfo(++place, GetHeadIcon(rank.imageId), rank.score);
    }
}

}  // namespace marlune
