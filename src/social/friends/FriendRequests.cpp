/*
 * Builds the requests about other players and turns their replies into toasts. Each request
 * function packs its arguments under the names the protocol expects and sends them through
 * SendLoggedRequest. The three toast functions share one helper and differ in their table of texts
 * and their failure prefix. Nothing is kept between calls, so matching a reply to the player it
 * concerns is left to the caller.
 */
#include "social/friends/FriendRequests.h"

#include "core/LoggedRequest.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/overlays/ToastManager.h"
#include "data/player/UserAllFriendsData.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"

namespace marlune::friend_requests {
namespace {

using namespace ProtocolMessageDefine;

// Looked up by result number, not by position, so the order of the entries does not matter.
constexpr ResultToast kApplyResults[] = {
    {1, "已发送好友申请"}, {2, "不可以添加自己为好友哦"},    {3, "您已经添加了该玩家"},
    {4, "玩家不存在"},     {5, "您已经向该玩家 发送过申请"},
};
constexpr ResultToast kSendEnergyResults[] = {
    {1, "赠送成功"},       {2, "无此好友"}, {3, "已赠送过该好友体力 "}, {4, "已达到今日赠送体力上限次数"},
    {5, "无赠送体力好友"},
};
constexpr ResultToast kCollectEnergyResults[] = {
    {1, "领取成功"},       {2, "无此好友"}, {3, "已领取过该好友体力 "}, {4, "已达到今日领取体力上限次数"},
    {5, "无领取体力好友"},
};
// The other refusals are said with a smile.
constexpr int kSadResults[] = {2, 3};

// Keeps an empty stamp from being reported as a string; the record then holds no value.
std::optional<std::string> StampOrNone(const std::string& stamp) {
    return stamp.empty() ? std::nullopt : std::optional(stamp);
}

// Returns the result whether or not a toast is shown. In the energy tables, result 3 passes false
// to ShowToast because kSadResults holds it, while 4 passes true. A result missing from the table
// is only logged, and only if the message has a payload.
int Toast(const Message& msg, std::span<const ResultToast> table, const std::string& failure) {
    const int result = ResultOf(msg);
    const auto row = std::ranges::find(table, result, &ResultToast::result);
    if (row != table.end()) {
        QXDebug::Log(row->text);
        ToastManager::Instance().ShowToast(row->text, std::ranges::count(kSadResults, result) == 0);
    } else if (msg.obj) {
        QXDebug::Log(failure + std::to_string(result));
    }
    return result;
}

}  // namespace

void Sync(const UserAllFriendInfo& store) {
    std::vector<Action24061::FriendAppliedChange> applications;
    std::vector<Action24059::FriendInfoChange> friends;
    // Search results and recommendations match neither branch, so they are never reported.
    for (const auto& entry : store.FriendInfoList) {
        if (entry->friendType == AllEnum::FriendType::Apply) {
            applications.push_back({StampOrNone(entry->LastModifyTime), entry->UserId});
        } else if (entry->friendType == AllEnum::FriendType::Friend) {
            friends.push_back({StampOrNone(entry->LastModifyTime), entry->UserId});
        }
    }
    if (!friends.empty()) {
        // The list's own stamp goes first, under id 0: friends 7 and 9 are sent as 0, 7, 9. With
        // no friends the list stays empty, without this leading record.
        friends.insert(friends.begin(), {StampOrNone(store.LastModifyTime), kEveryFriend});
    }
    // Both requests are sent even when their lists are empty.
    SendLoggedRequest(BS_Update_Apply_Friend_Info, {{"jsonFriendAppliedChange", WriteJson(applications)}});
    SendLoggedRequest(BS_UserFriendInfo, {{"jsonFriendInfoChange", WriteJson(friends)}});
}

void Recommend() {
    SendLoggedRequest(BS_Update_Recommend_Friend_Message, {});
}

void Search(const std::string& text) {
    SendLoggedRequest(BS_Search_Friend_Message, {{"FindCondition", text}});
}

void Apply(int userId) {
    SendLoggedRequest(BS_Send_Friend_Apply_Message, {{"UserIdApplied", userId}});
}

void Answer(int applicantId, bool isAgreed) {
    SendLoggedRequest(BS_Friend_Apply_Agree_Or_Failed_Message,
                      {{"IsAgree", isAgreed ? 1 : 0}, {"UserIdApplied", applicantId}});
}

void Remove(int userId) {
    SendLoggedRequest(BS_Remove_Friend_Message, {{"DelUserId", userId}});
}

// Passing kEveryFriend addresses all friends at once, so an unset id of 0 must not get here by
// accident.
void SendEnergy(int userId) {
    SendLoggedRequest(BS_Send_Friend_Power, {{"FriendUserId", userId}});
}

// Collecting uses the message with "Give" in its name; its reply belongs to
// ToastCollectEnergyResult.
void CollectEnergy(int userId) {
    SendLoggedRequest(BS_Give_Friend_Power, {{"FriendUserId", userId}});
}

void Visit(const UserFriendInfo& host) {
    SendLoggedRequest(BS_UpdateFriendFishTank, {{"Millisecond", host.LastModifyTime}, {"UserFriendId", host.UserId}});
}

int ToastApplyResult(const Message& msg) {
    return Toast(msg, kApplyResults, "申请失败 ");
}

int ToastSendEnergyResult(const Message& msg) {
    return Toast(msg, kSendEnergyResults, "赠送失败 ");
}

int ToastCollectEnergyResult(const Message& msg) {
    return Toast(msg, kCollectEnergyResults, "领取失败 ");
}

}  // namespace marlune::friend_requests
