/*
 * Requests a ranking when its tab is switched on and turns the server's reply into entries for the
 * view. A request first has the view empty its rows, then goes to the branch server; the answer
 * arrives later in BindProcesser. There the player's own entry is stored before the own row is
 * updated, and the list's rows are stored before they are drawn. The first request comes from
 * onViewControlEnable, once the handlers are bound.
 */
#include "mainscene/ranking/RankingListViewControl.h"

#include "core/Messaging.h"
#include "core/bus/MessageLog.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/overlays/ToastManager.h"
#include "levelmeta/map/SceneLevelManager.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using ProtocolMessageDefine::BS_ReceiveRankingList_Global;
using ProtocolMessageDefine::BS_ReceiveRankingList_Local;

// The result by which the friends' ranking says that there is nobody to rank.
constexpr int kNoFriends = 2;

// The keys are parameters because the replies name the same three values differently, for the
// player as well as for the rows. CustomNickName is not filled.
UserFriendInfo ReadEntry(const ActionResult& record, const char* nameKey, const char* iconKey, const char* starsKey) {
    UserFriendInfo entry;
    entry.NiceName = record.Get<std::string>(nameKey);
    entry.HeadIcon = record.Get<std::string>(iconKey);
    entry.startNumber = record.Get<int>(starsKey);
    return entry;
}

bool HasRows(const ActionResult& reply) {
    return !reply["Children_1"].IsNone();
}

std::vector<UserFriendInfo> ReadRows(const ActionResult& reply, const char* nameKey, const char* starsKey) {
    std::vector<UserFriendInfo> rows;
    for (const ActionResult& record : reply.Get<RecordList>("Children_1")) {
        rows.push_back(ReadEntry(record, nameKey, "HeadIcon", starsKey));
    }
    return rows;
}

}  // namespace

struct RankingListViewControl::BindProcesser : Receiver<RankingListViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(BS_ReceiveRankingList_Global, ReceiveRankingList_Global),
            BIND_TO_MESSAGE(BS_ReceiveRankingList_Local, ReceiveRankingList_Lcoal),
        };
    }

    // A message without an object gives the failure toast; a result other than success is only
    // logged.
    void ReceiveRankingList_Global(const Message& msg) {
        LogMessageReceived(msg);
        if (!msg.obj) {
            ShowSadToast("排行榜更新失败");
        } else if (ResultOf(msg) == kResultSuccess) {
            const ActionResult& reply = msg.Reply();
            IRankingListView& view = owner->View();
            // Has to come before UpdateUserInfo_Server, which reads the stars, name and icon from
            // this entry.
            view.SetUserInfoAttr(ReadEntry(reply, "_userNickName", "_userHeadIcon", "_userStageScoreStar"));
            // The total goes first and the place second, the reverse of UpdateUserInfo_Local.
            view.UpdateUserInfo_Server(reply.Get<int>("_allRankNumber"), reply.Get<int>("_userRank"));
            if (HasRows(reply)) {
                view.SetRankListServerAttr(ReadRows(reply, "NickName", "StageScoreStar"));
                view.UpdateFullServerRanking();
            }
        }
    }

    void ReceiveRankingList_Lcoal(const Message& msg) {
        LogMessageReceived(msg);
        IRankingListView& view = owner->View();
        if (!msg.obj) {
            ShowSadToast("更新失败");
        } else if (ResultOf(msg) == kNoFriends) {
            // Place and total mean nothing here; the false makes the view show its tip and the
            // local player data.
            view.UpdateUserInfo_Local(0, 0, false);
        } else if (ResultOf(msg) == kResultSuccess) {
            const ActionResult& reply = msg.Reply();
            const std::vector<UserFriendInfo> rows = ReadRows(reply, "FriendNickName", "TotalStar");
            if (HasRows(reply)) {
                view.SetRankListLocalAttr(rows);
                view.UpdateLocalRankingList();
            }
            view.SetUserInfoAttr(ReadEntry(reply, "_userNickName", "_userHeadIcon", "_userTotalStar"));
            // The number of rows serves as the foot of the list: a player seen for the first time
            // at place 5 of 20 rows is shown as having climbed 15.
            view.UpdateUserInfo_Local(reply.Get<int>("_userRank"), static_cast<int>(rows.size()), true);
        }
    }
};

void RankingListViewControl::onViewControlAwake() {
    View().ButtonAddAction("Exit", [this] { ExitButton(); });
    View().ToggleAddAction("LocalTog", [this](bool on) { LocalTogOnValueChange(on); });
    View().ToggleAddAction("ServerTog", [this](bool on) { ServerTogOnValueChange(on); });
}

void RankingListViewControl::onViewControlEnable() {
    // Bound before the first request goes out, so that its reply finds a handler.
    m_Binding.Bind<BindProcesser>(*this);
    // Called directly, since the view preselects the friends' toggle quietly.
    LocalTogOnValueChange(true);
    QXDebug::Log("onViewControlEnable");
    SetMapDragEnabled(false);
}

void RankingListViewControl::onViewControlDisable() {
    QXDebug::Log("onViewControlDisable");
    SetMapDragEnabled(true);
}

void RankingListViewControl::LocalTogOnValueChange(bool on) const {
    // A toggle also reports being switched off; only the one switched on may send a request.
    if (on) {
        SendAnalyticsEvent("FriendsRank_Click");
        View().OpenLocalRankingList();
        SendToBranchServer(BS_ReceiveRankingList_Local, {}, Waiting::Shown);
    }
}

void RankingListViewControl::ServerTogOnValueChange(bool on) const {
    if (on) {
        SendAnalyticsEvent("ServerRank_Click");
        // Empties the rows before the request, so the friends' rows are not taken for the server's
        // while waiting.
        View().OpenServerRankingList();
        SendToBranchServer(BS_ReceiveRankingList_Global, {}, Waiting::Shown);
    }
}

void RankingListViewControl::ExitButton() {
    // Keeps a repeated tap from sending the event and closing the screen twice.
    if (!IsClosing()) {
        SendAnalyticsEvent("Rankicon_Close");
        CloseScreen();
    }
}

}  // namespace marlune
