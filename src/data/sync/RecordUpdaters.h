// Which value of a server's entry lands in which field of a cached record. An updater only copies: finding the record,
// testing its stamp and storing it are its caller's business.
#pragma once

#include "core/AllEnum.h"
#include "data/player/UserDataRoot.h"
#include "net/ActionParam.h"

namespace marlune {

// Also restarts the energy and free-draw countdowns.
void UpdateUserInfo(UserInfo& user, const ActionResult& entry);
void UpdateUserAllFishTankInfo(UserAllFishTankInfo& tanks, const ActionResult& entry);
void UpdateUserFishTankInfo(UserFishTankInfo& tank, const ActionResult& entry);
void UpdateFriendFishTankInfo(UserFriendFishTankInfo& tank, const ActionResult& entry);
void UpdateUserFish(UserFishInfo& fish, const ActionResult& entry);
void UpdateUserAccInfo(UserAccessoryInfo& accessory, const ActionResult& entry);
void UpdateUserLevelInfo(UserLevelInfo& level, const ActionResult& entry);
void UpdateUserPropInfo(UserPropInfo& prop, const ActionResult& entry);
void UpdateUserCollectionInfo(UserCollectionInfo& page, const ActionResult& entry);
void UpdateUserStoryInfo(UserStoryInfo& story, const ActionResult& entry);
void UpdateUserAchievementInfo(UserAchievementInfo& medal, const ActionResult& entry);
void UpdateUserBattleInfo(UserBattleFishInfo& slot, const ActionResult& entry);
void UpdateUserAllBattleFishInfo(UserAllBattleFishInfo& lineUp, const ActionResult& entry);
void UpdateUserFishCallInfo(UserFishCallInfo& call, const ActionResult& entry);
void UpdateUserAdInfo(UserAdInfo& counter, const ActionResult& entry);
void UpdateUserShopItemInfo(ShopOffer& offer, const ActionResult& entry);
void UpdateUserShopPackageInfo(UserShopPackageInfo& package, const ActionResult& entry);
void UpdateApplicantInfo(UserFriendInfo& other, const ActionResult& entry);
void UpdateSingleFriendInfo(UserFriendInfo& other, const ActionResult& entry);
void UpdateChangedFriendInfo(UserFriendInfo& other, const ActionResult& entry);
void UpdateUserMailInfo(UserMailInfo& mail, const ActionResult& entry);
// Leaves the list alone when the reply has none under that key.
void UpdateCompletedGuides(UserGuideInfo& guide, const ActionResult& reply, const char* listKey);
void UpdateRewardPreview(UserInfo& user, const ActionResult& reply);

// A new record for the entry, filled from the tables. Null, and an error in the log, when they lack its kind.
std::shared_ptr<UserFishTankInfo> MakeTankRecord(const ActionResult& entry);
std::shared_ptr<UserFishInfo> MakeFishRecord(const ActionResult& entry);
std::shared_ptr<UserAccessoryInfo> MakeAccessoryRecord(const ActionResult& entry);
std::shared_ptr<UserPropInfo> MakePropRecord(const ActionResult& entry);
std::shared_ptr<UserCollectionInfo> MakeCollectionRecord(const ActionResult& entry);

// Restarts a countdown so that it ends at a time of the server's clock. Answers false when the text is not a time.
bool RestartCountdown(AllEnum::Timer timer, const std::string& serverDeadline);

}  // namespace marlune
