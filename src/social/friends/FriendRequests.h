// The requests about other players, and the toasts for their replies. Each request shows the waiting panel.
#pragma once

#include <string>

namespace marlune {

struct Message;
struct UserAllFriendInfo;
struct UserFriendInfo;

namespace friend_requests {

inline constexpr int kEveryFriend = 0;
inline constexpr int kAlreadyApplied = 5;

// Reports the stamps of the applications and friends that the device holds, so that the server sends what changed.
void Sync(const UserAllFriendInfo& store);
void Recommend();
void Search(const std::string& text);
void Apply(int userId);
void Answer(int applicantId, bool isAgreed);
void Remove(int userId);
void SendEnergy(int userId);
void CollectEnergy(int userId);
void Visit(const UserFriendInfo& host);

// Each answers the reply's result.
int ToastApplyResult(const Message& msg);
int ToastSendEnergyResult(const Message& msg);
int ToastCollectEnergyResult(const Message& msg);

}  // namespace friend_requests
}  // namespace marlune
