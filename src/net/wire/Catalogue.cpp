/*
 * Holds the table that says, for each message id, which fields its request and its reply have,
 * with the type, key and order of each field. The layouts are written out by topic in separate
 * functions, which IndexLayouts gathers into one map keyed by id. AllLayouts builds that map on
 * first use and keeps it, and FindLayout looks up single ids in it. Shapes that several messages
 * share come from small helpers here and from the record functions, so a change to one of those
 * reaches every message that uses it.
 */
#include "net/wire/Catalogue.h"

#include "net/ProtocolMessageDefine.h"
#include "net/wire/RecordShapes.h"

// The keys are spelt as the servers spell them, mistakes included.
namespace marlune::wire {
namespace {

using namespace ProtocolMessageDefine;

// Builds the reply shared by four of the tank messages in UpdateMessages: for the whole tank, for
// removed fish, for ornaments and for fish. They differ only in the record inside Children_1,
// which the caller passes in; the fields before it are the same for all four.
Fields TankUpdate(const Fields& tank) {
    // The order is result, time mark, tank store block, list. The reply about a friend's tank has
    // two more fields between the result and the time mark, so it is spelt out in UpdateMessages
    // and does not come through here.
    return Join({{Int32("_result"), Text("UserFishbowlMillisecond")}, TankStoreBlock(), {List("Children_1", tank)}});
}

// The fields about the player that the sync and the push of the player's record have in the same order.
Fields PlayerBlock() {
    // An edit here changes two replies at once, BS_GameUserAllDataUpdate_Message and
    // BS_GameUserInfoUpdate_Message. Only fields that stand together in both belong in this list:
    // LastIntoSeaAreaID and UserIdOutSide occur in both replies too, but at different places, so
    // each reply names them itself.
    return {Int32("NaturalRecoverEnergySecond"),
            Int32("Gold"),
            Int32("Silver"),
            Int32("ReachLvl"),
            Int32("VipLv"),
            Int32("UserStatus"),
            Int32("EnergyNum"),
            Int32("TotalScore"),
            Text("NickName"),
            Text("HeadIcon"),
            Int32("RankId"),
            Bool("IsOnlining"),
            Text("RecoveryEnergyTime"),
            Int32("DefaultFishbowl"),
            Int32("MaxEnergyNum"),
            Int32("LastIntoLv")};
}

// Layouts for registering, login, version checks, advertisements and game records. Only the reply
// of MS_CheckUserIsRegister has a "_result" field here, so code that handles the others cannot
// look for one and has to judge by the remaining fields.
std::vector<Layout> AccountMessages() {
    // A part that is not named in an entry stays at its default: MS_GetAD lists no request fields,
    // and the two game records list no reply fields. Keys differ between similar messages, so they
    // cannot be swapped: the passport is "PassportId" in the replies of MS_CheckUserIsRegister and
    // BS_Login, but "_passportId" in that of MS_Regist. The registration and login requests also
    // share many keys, yet in a different order, which is why each is written out in full.
    return {
        {.id = MS_CheckUserIsRegister,
         .request = {Text("DeviceID")},
         .reply = {Text("PassportId"), Text("Password"), Int32("_result")}},
        {.id = MS_GetDivideServerIP, .request = {Text("Pid")}, .reply = {Text("ServerIP")}},
        {.id = MS_Regist,
         .request = {Int32("MobileType"), Int32("GameType"), Text("RetailID"), Text("ClientAppVersion"),
                     Text("DeviceID"), Int32("ScreenX"), Int32("ScreenY")},
         .reply = {Text("_passportId"), Text("_password"), Text("_serverIP")}},
        {.id = BS_Login,
         .request = {Int32("MobileType"), Text("Pid"), Text("Pwd"), Text("DeviceID"), Int32("GameType"),
                     Int32("ScreenX"), Int32("ScreenY"), Text("RetailID"), Text("ServerID"), Text("ClientAppVersion"),
                     Text("UserOrigin")},
         .reply = {Text("_serverTime"), Text("SessionID"), Text("UserID"), Int32("UserType"), Text("LoginTime"),
                   Int32("GuideID"), Text("PassportId"), Text("RefeshToken"), Text("OutsideUserID"), Text("Scope")}},
        {.id = MS_VersionUpdate,
         .request = {Text("Version"), Text("UserOrigin")},
         .reply = {Int32("State"), Int32("ForcedUpdate"), Text("NewVersion"), Text("DownloadURL"),
                   Text("ChangeComment"), Text("MapVersion"), Int32("MaxLevelNum"), Text("MapDownURL")}},
        {.id = MS_GetAD,
         .reply = {List("Children_1",
                        {Text("AdPoint"), Text("AdAward"), Int32("Type"), Text("DownloadURL"), Text("AdSource")})}},
        {.id = BS_NormalGameRecord, .request = {Text("EventId")}},
        {.id = BS_LevelGameRecord, .request = {Text("EventId"), Int32("InAndOut")}},
    };
}

// Layouts for tanks, the accessories in them and the sale of fish. The result field is less
// regular here than in the fish and profile topics, so its key and type have to be taken from the
// layout of the message at hand.
std::vector<Layout> TankMessages() {
    // "_results" is a number for BS_AccessoryPosition but a text for BS_SpecialRewards and
    // BS_SetFishOrAccessoryNotNew, and "_result" is a text for BS_GetUserAllFishTank. The tank's
    // id is "FishbowlId" in most requests, but "FishBowlId" in BS_PutOrReceiveAccessory and
    // BS_AccessoryAddLevel. In the status reply the TankEffects fields are joined to the top
    // level, next to the result, and are not rows of a Children list.
    return {
        {.id = 23000, .request = {Int32("LastViewFishbowlId")}},
        {.id = BS_AccessoryPosition,
         .request = {Text("JsonFishbowlDesign"), Int32("FishbowlId")},
         .reply = {Int32("_results")}},
        {.id = BS_FishMoveFishTank, .request = {Text("JsonSwitchToAnotherFishbowl")}, .reply = {Int32("_result")}},
        {.id = BS_SpecialRewards,
         .request = {Text("JsonPassReward"), Int32("Type")},
         .reply = {Text("_results"), Int32("_type")}},
        {.id = BS_ExpansionFishTank,
         .request = {Int32("TargetFishbowlId"), Int32("Type"), Int32("MoneyType"), Int32("Price"),
                     Int32("CapacityExp")},
         .reply = {Int32("_result")}},
        {.id = BS_SellUserFish, .request = {Text("JsonSwapSilver")}, .reply = {Int32("_result")}},
        {.id = BS_SellUserFishInLevel, .request = {Text("JsonPassReward")}, .reply = {Int32("_result")}},
        {.id = BS_PutOrReceiveAccessory,
         .request = {Int32("OrnamentId"), Text("Sign"), Int32("FishBowlId")},
         .reply = {Int32("_result")}},
        {.id = BS_SetFishOrAccessoryNotNew, .request = {Text("JsonNewSign")}, .reply = {Text("_results")}},
        {.id = BS_AccessoryAddLevel,
         .request = {Int32("OrnamentId"), Int32("FishBowlId")},
         .reply = {Int32("_result")}},
        {.id = BS_SetDefaultFishTank, .request = {Int32("FishbowlId")}, .reply = {Int32("_result")}},
        {.id = BS_GetUserAllFishTank,
         .reply = {Text("_result"), Int32("DefaultFishbowl"),
                   List("Children_1",
                        {Int32("FishbowlId"), Int32("FishbowlTypeId"), Int32("FishbowlOCapacity"),
                         Int32("FishbowlFCapacity"), Int32("MaxFishbowlFCapacity"), Int32("MaxFishbowlOCapacity")})}},
        {.id = BS_UnlockFishTank, .request = {Int32("FishbowlTypeId")}, .reply = {Int32("_result")}},
        {.id = BS_UpdateUserAllFishTankStatus,
         .request = {Text("UserFishbowlMillisecond")},
         .reply = Join({{Int32("_result"), Text("UserFishbowlMillisecond")}, TankEffects()})},
        {.id = BS_OpenAndExitFishTank,
         .request = {Int32("Type")},
         .reply = {Int32("_result"), List("Children_1", {Int32("TypeId"), Int32("TypeNumber"), Int32("Type")})}},
        {.id = BS_ReceiveAllAccessoryGold,
         .request = {Int32("FishbowlId")},
         .reply = {Int32("_result"), Int32("_gold")}},
    };
}

// Layouts for feeding, raising, calling and drawing fish, for their battle positions and for the
// fragments and boxes. Each request here consists of numbers only, and each reply starts with a
// numeric "_result", with any further fields behind it.
std::vector<Layout> FishMessages() {
    // Several entries have the same shape and are told apart by the id alone, such as
    // BS_FishBattle and BS_CancelFishBattle, which both send one FishId. Where shapes are close,
    // the order still differs: BS_FishCallRangeProbability starts with FishId, while
    // BS_FishCallMatchType puts CallType before it. The feeding request spells its key "Fishid",
    // and the match reply has "_randomHeadIron"; a lookup must use the same letters as the layout.
    return {
        {.id = BS_FeedingFish,
         .request = {Int32("Fishid"), Int32("FishbowlId"), Int32("PropId"), Int32("PropNumber")},
         .reply = {Int32("_result"), Int32("_feedType")}},
        {.id = BS_FishLevelUp, .request = {Int32("FishbowlId")}, .reply = {Int32("_result")}},
        {.id = BS_FishCallRangeProbability,
         .request = {Int32("FishId"), Int32("ReproductionId")},
         .reply = {Int32("_result"), Int32("_fishTypeId")}},
        {.id = BS_FishCallMatchType,
         .request = {Int32("CallType"), Int32("FishId"), Int32("ReproductionId")},
         .reply = {Int32("_result"), Int32("_callType"), Int32("_exsitUser"), Text("_randomHeadIron"),
                   Text("_randomOutsideUserId"), Int32("_randomUserId")}},
        {.id = BS_ReceiveCallFish,
         .request = {Int32("ReproductionId"), Int32("FishbowlId")},
         .reply = {Int32("_result")}},
        {.id = BS_SwitchFishBattlePosition,
         .request = {Int32("ChangeBattleType"), Int32("TargetBattleType")},
         .reply = {Int32("_result")}},
        {.id = BS_FishBattle, .request = {Int32("FishId")}, .reply = {Int32("_result")}},
        {.id = BS_CancelFishBattle, .request = {Int32("FishId")}, .reply = {Int32("_result")}},
        {.id = BS_ReplaceFishBattle,
         .request = {Int32("ChangeBattleType"), Int32("FishId")},
         .reply = {Int32("_result")}},
        {.id = BS_FishCryStalCall,
         .request = {Int32("DrawType"), Int32("DrawWay")},
         .reply = {Int32("_result"),
                   List("Children_1", {Int32("BaseType"), Int32("BaseTypeId"), Int32("Number"), Int32("RewardRare")})}},
        {.id = BS_FishScaleSunthesis,
         .request = {Int32("OrdinaryFragmentPropsId"), Int32("UniversalPropsId")},
         .reply = {Int32("_result")}},
        {.id = BS_FishScaleLevel,
         .request = {Int32("FragmentPropsId"), Int32("ComposeNumber")},
         .reply = {Int32("_result")}},
        {.id = BS_OpenPropBox,
         .request = {Int32("PropsId")},
         .reply = {Int32("_result"), Int32("_type"), Int32("_randomNumber"), Int32("_propsTypeId")}},
        {.id = BS_FishAdvenced, .request = {Int32("UserFishId")}, .reply = {Int32("_result")}},
    };
}

// Layouts for the player's own profile: story and guide progress, name and icon, shop, medals,
// rankings and rewards. Each reply starts with a numeric "_result", and for many of them that is
// the whole reply, so success or failure is all that they tell.
std::vector<Layout> ProfileMessages() {
    // The two ranking replies look alike but cannot share a row shape. A global row is NickName,
    // HeadIcon, StageScoreStar, while a local row is HeadIcon, TotalStar, FriendNickName; the
    // global reply also has "_allRankNumber" before its list. StageScoreDetail in the level
    // ranking is the one 64-bit number among these fields, so a reader that takes it for an Int32
    // would get the wrong width.
    return {
        {.id = BS_SetStoryActionNotNew,
         .request = {Int32("StoryTypeId"), Int32("StoryNewSignId")},
         .reply = {Int32("_result")}},
        {.id = BS_CheckCollection,
         .request = {Int32("HandBookId"), Int32("HandBookType")},
         .reply = {Int32("_result")}},
        {.id = BS_ReceiveEnergy, .reply = {Int32("_result")}},
        {.id = BS_User_Guide_Data_Add_Message,
         .request = {Int32("GuideId"), Int32("Speed"), Int32("PointSpeed"), Int32("BehindGuideId")},
         .reply = {Int32("_result")}},
        {.id = BS_ModifyNickName, .request = {Text("NickName")}, .reply = {Int32("_result")}},
        {.id = BS_ModifyHeadIcon, .request = {Text("HeadIcon")}, .reply = {Int32("_result")}},
        {.id = BS_BuyShopItem, .request = {Int32("GoodsId"), Int32("GoodsNumber")}, .reply = {Int32("_result")}},
        {.id = BS_UseProp, .request = {Text("LvBuyProps")}, .reply = {Int32("_result"), Int32("UsePropsType")}},
        {.id = 24043, .reply = {Int32("_result")}},
        {.id = BS_ShowAchievement,
         .request = {Text("JsonMedalChange")},
         .reply = {Int32("_result"), List("Children_1", {Int32("MedalId")})}},
        {.id = BS_ReceiveAchievementReword, .request = {Int32("MedalId")}, .reply = {Int32("_result")}},
        {.id = BS_MainScene, .reply = {Int32("_result"), Int32("_type")}},
        {.id = BS_ReceiveRankingList_Global,
         .reply = {Int32("_result"), Int32("_userRank"), Text("_userNickName"), Text("_userHeadIcon"),
                   Int32("_userStageScoreStar"), Int32("_allRankNumber"),
                   List("Children_1", {Text("NickName"), Text("HeadIcon"), Int32("StageScoreStar")})}},
        {.id = BS_ReceiveRankingList_Local,
         .reply = {Int32("_result"), Int32("_userRank"), Text("_userNickName"), Text("_userHeadIcon"),
                   Int32("_userTotalStar"),
                   List("Children_1", {Text("HeadIcon"), Int32("TotalStar"), Text("FriendNickName")})}},
        {.id = BS_GameAddMovesByDiamond, .reply = {Int32("_result")}},
        {.id = BS_RefreshShopItem, .reply = {Int32("_result")}},
        {.id = 24096, .reply = {Int32("_result")}},
        {.id = BS_UpdateLevelFriendRank,
         .request = {Int32("ReachLvl")},
         .reply = {Int32("_result"), List("Children_1", {Int32("UserId"), Text("NickName"), Text("HeadIcon"),
                                                         Int64("StageScoreDetail")})}},
        {.id = BS_WatchWealthAd, .request = {Int32("AdType")}, .reply = {Int32("_result")}},
    };
}

// Layouts for finding, adding and removing friends, for the power sent between them and for
// looking after their tanks. Each reply starts with a numeric "_result"; the rows of found or
// recommended players come in Children_1.
std::vector<Layout> FriendMessages() {
    // The key for the other player depends on the message: "DelUserId", "UserIdApplied",
    // "FriendUserId" or "UserFriendId". The rows of BS_Search_Friend_Message match the recommended
    // ones except that their id is "Userid" and that TotalStar is missing at the end. Feeding
    // names a tank as well as the friend, cleaning only the friend, and both report Gold, Energy
    // and Silver in the same order.
    return {
        {.id = BS_Update_Recommend_Friend_Message,
         .reply = {Int32("_result"),
                   List("Children_1", {Int32("UserId"), Text("HeadIcon"), Text("NickName"), Int32("ReachLvl"),
                                       Int32("UnlockFishNumber"), Int32("FriendEnumType"), Int32("TotalStar")})}},
        {.id = BS_Remove_Friend_Message, .request = {Int32("DelUserId")}, .reply = {Int32("_result")}},
        {.id = BS_Send_Friend_Apply_Message, .request = {Int32("UserIdApplied")}, .reply = {Int32("_result")}},
        {.id = BS_Send_Friend_Power, .request = {Int32("FriendUserId")}, .reply = {Int32("_result")}},
        {.id = BS_Give_Friend_Power, .request = {Int32("FriendUserId")}, .reply = {Int32("_result")}},
        {.id = BS_Friend_Apply_Agree_Or_Failed_Message,
         .request = {Int32("IsAgree"), Int32("UserIdApplied")},
         .reply = {Int32("_result")}},
        {.id = BS_Search_Friend_Message,
         .request = {Text("FindCondition")},
         .reply = {Int32("_result"),
                   List("Children_1", {Int32("Userid"), Text("HeadIcon"), Text("NickName"), Int32("ReachLvl"),
                                       Int32("UnlockFishNumber"), Int32("FriendEnumType")})}},
        {.id = BS_FriendTankFeeding,
         .request = {Int32("UserFriendId"), Int32("UserFishbowlId")},
         .reply = {Int32("_result"), Int32("Gold"), Int32("Energy"), Int32("Silver")}},
        {.id = BS_FriendTankCleaning,
         .request = {Int32("UserFriendId")},
         .reply = {Int32("_result"), Int32("Gold"), Int32("Energy"), Int32("Silver")}},
    };
}

std::vector<Layout> MailAndCheckInMessages() {
    // One row shape for two lists in the reply of BS_CheckInInfoSetting, Children_1 and
    // Children_2. Children_3 has rows of its own with other keys, so it does not use this.
    const Fields checkInReward{Int32("SignRewardType"), Int32("SignRewardNumber"), Int32("SignRewardTypeId"),
                               Int32("SignDay")};
    // The count of check-ins has three keys: "SignInNum" in BS_CheckIn and BS_CheckCheckIn,
    // "_signInNum" in BS_CheckMonthCheckIn and BS_CheckMonthValueCheckIn, and "_signInNumber" in
    // BS_MonthCheckIn. A received mail sorts its contents into three lists by kind, fish,
    // ornaments and props; the ornament rows have a type but no number. BS_MonthValueCheckIn sends
    // SpId before SignId, while the rows that report on it have SignId first.
    return {
        {.id = BS_CheckMail, .request = {Int32("MailId")}, .reply = {Int32("_result")}},
        {.id = BS_ReceiveMail,
         .request = {Int32("MailId")},
         .reply = {Int32("_result"), Int32("MailId"), Int32("Energy"), Int32("Silver"), Int32("Gold"),
                   List("Children_1", {Int32("FishTypeId"), Int32("Number")}),
                   List("Children_2", {Int32("OrnamentTypeId")}),
                   List("Children_3", {Int32("PropsTypeId"), Int32("PropsNumber")})}},
        {.id = BS_DeleteMail, .request = {Int32("MailId")}, .reply = {Int32("_result")}},
        {.id = BS_CheckInInfoSetting,
         .reply = {Int32("_result"), Int32("_type"), Int32("Gold"), List("Children_1", checkInReward),
                   List("Children_2", checkInReward),
                   List("Children_3", {Int32("SpRewardCondition"), Int32("SpRewardNumber"), Int32("SpRewardType"),
                                       Int32("SpRewardTypeId"), Int32("SpId")})}},
        {.id = BS_CheckIn, .reply = {Int32("_result"), Int32("SignInNum")}},
        {.id = BS_CheckCheckIn, .reply = {Int32("_result"), Int32("SignInNum")}},
        {.id = BS_CheckMonthCheckIn, .reply = {Int32("_result"), Int32("_signInNum")}},
        {.id = BS_MonthCheckIn, .reply = {Int32("_result"), Int32("_signInNumber")}},
        {.id = BS_MonthValueCheckIn, .request = {Int32("SpId"), Int32("SignId")}, .reply = {Int32("_result")}},
        {.id = BS_CheckMonthValueCheckIn,
         .reply = {Int32("_result"), Int32("_signInNum"),
                   List("Children_1", {Int32("SignId"), Int32("SpId"), Int32("IsReceive")})}},
        {.id = BS_MakeUpMonthCheckIn, .request = {Int32("SignId")}, .reply = {Int32("_result")}},
    };
}

// Layouts for the result of a played level and for three ids given as plain numbers. ScoreWin
// occurs in both directions of the level result, so the key alone does not tell whether a value
// was sent or received.
std::vector<Layout> LevelMessages() {
    // The level result sends eleven numbers and then one text, JsonCustomsClearance. Its reply
    // mixes keys with and without a leading underscore, the fragment fields at the end having one.
    // The entry for 99998 names no reply fields.
    return {
        {.id = BS_GameLevelResultInfoMessage,
         .request = {Int32("StageNum"), Int32("StageFlag"), Int32("StepsUsed"), Int32("ScoreWin"), Int32("TimeUsed"),
                     Int32("TargetsRemainder"), Int32("Props1Used"), Int32("Props2Used"), Int32("SeaArea"),
                     Int32("TotalCombo"), Int32("SelectFishTypeId"), Text("JsonCustomsClearance")},
         .reply = {Int32("_result"), Int32("Gold"), Int32("Silver"), Int32("FishTypeId"), Int32("EnergyNum"),
                   Int32("ScoreWin"), Int32("StarWin"), Int32("_fishFragmentPropId"), Int32("_fishFragment")}},
        {.id = 99997, .request = {Int32("Type"), Int32("Number")}, .reply = {Int32("_result")}},
        {.id = 99998, .request = {Text("DeviceID")}},
        {.id = 99999, .request = {Int32("Lv")}, .reply = {Int32("_result")}},
    };
}

// The layout of the full sync, by far the longest reply: the player, the time marks, the tank
// store and thirteen lists. It has no "_result" field, unlike most replies in the other topics.
std::vector<Layout> SyncMessages() {
    // The nine Millisecond texts from UserMillisecond to UserGuideMillisecond are followed by nine
    // Type numbers for the same subjects in the same order, so a new subject needs a place in both
    // runs. The battle and reproduction data have their mark and type further down, next to their
    // own lists. The lists are therefore not in one block: Children_1 to Children_8 come first,
    // then the battle fields, Children_9 and Children_10, the reproduction fields, and Children_11
    // to Children_13.
    return {
        {.id = BS_GameUserAllDataUpdate_Message,
         .request = {Text("JsonChangeInfo")},
         .reply = Join({{Int32("Speed"), Int32("FriendPoint"), Int32("NowCountdown"), Int32("UserMailType")},
                        PlayerBlock(),
                        {Text("UserIdOutSide"),
                         Text("UserMillisecond"),
                         Text("UserScoreMillisecond"),
                         Text("UserFishbowlMillisecond"),
                         Text("UserBagMillisecond"),
                         Text("UserShopMillisecond"),
                         Text("UserHandBookMillisecond"),
                         Text("UserStoryMillisecond"),
                         Text("UserMedalMillisecond"),
                         Text("UserGuideMillisecond"),
                         Int32("UserType"),
                         Int32("UserfishbowlType"),
                         Int32("UserScoreType"),
                         Int32("UserBagType"),
                         Int32("UserShopType"),
                         Int32("UserHandBookType"),
                         Int32("UserStoryType"),
                         Int32("UserMedalType"),
                         Int32("UserGuideType"),
                         Int32("LastIntoSeaAreaID")},
                        TankStoreBlock(),
                        {List("Children_1", SyncTankRecord()),
                         List("Children_2", LevelRecord()),
                         List("Children_3", PropRecord()),
                         List("Children_4", GoodsRecord()),
                         List("Children_5", CollectionRecord()),
                         List("Children_6", StoryRecord()),
                         List("Children_7", AchievementRecord()),
                         List("Children_8", GuideRecord()),
                         Text("_userBattleMillisecond"),
                         Int32("_totalFitingCapacity"),
                         Int32("UserBattleType"),
                         Int32("AllBattleTotal"),
                         Int32("UnlockTotal"),
                         Int32("BattleTotal"),
                         List("Children_9", BattleSlotRecord()),
                         List("Children_10", DrawCooldownRecord()),
                         Text("UserReproductionMillisecond"),
                         Int32("UserReproductionType"),
                         List("Children_11", FishCallRecord()),
                         List("Children_12", BuffRecord()),
                         List("Children_13", AdCountRecord())}})},
    };
}

// Layouts that refresh one part of the player's data at a time. Many use the same record functions
// as the full sync, so a changed record changes both, but the list number differs: level records
// are Children_2 in the sync and Children_1 here.
std::vector<Layout> UpdateMessages() {
    // Keys and order do not always follow the sync. The story mark is "UserStrotyMillisecond" here
    // and "UserStoryMillisecond" there, and the battle reply puts "_totalFitingCapacity" before
    // "_userBattleMillisecond", the reverse of the sync. BS_GameUserInfoUpdate_Message has no
    // "_result", and its two lists keep the sync's numbers, Children_10 and Children_12, although
    // no lower ones are present. The type comes from the helper and not from the key:
    // Mat3UserMillisecond is an Int32, while the other Millisecond fields are texts.
    return {
        {.id = BS_GameOneLevelInfoUpdate_Message,
         .request = {Text("ScoreMillisecond")},
         .reply = {Int32("_result"), Text("UserScoreMillisecond"), List("Children_1", LevelRecord())}},
        {.id = BS_GameOneFishTankInfoUpdate_Message,
         .request = {Text("Millisecond"), Int32("UserFishbowlId")},
         .reply = TankUpdate(FullTankRecord())},
        {.id = BS_GameOneFishInfoRemove_Message,
         .request = {Text("JsonUserFish")},
         .reply = TankUpdate(RemovalTankRecord())},
        {.id = BS_GameOneAccessoryInfoUpdate_Message,
         .request = {TextFrom("JsonOrnamentChangeJump", "_jsonOrnamentChangeJump")},
         .reply = TankUpdate(OrnamentsOnlyTankRecord())},
        {.id = BS_GameOneFishInfoUpdate_Message,
         .request = {Text("JsonAddAlterUserFish")},
         .reply = TankUpdate(FishOnlyTankRecord())},
        {.id = BS_GameOnePropInfoUpdate_Message,
         .request = {Text("JsonUseProps")},
         .reply = {Int32("_result"), Text("UserBagMillisecond"), List("Children_1", PropRecord())}},
        {.id = BS_GameOneCollectionInfoUpdate,
         .request = {Int32("JsonHandBookChange")},
         .reply = {Int32("_result"), Text("UserHandBookMillisecond"), List("Children_1", CollectionRecord())}},
        {.id = BS_GameOneStoryInfoUpdate,
         .request = {Text("JsonStotyChange")},
         .reply = {Int32("_result"), Text("UserStrotyMillisecond"), List("Children_1", StoryRecord())}},
        {.id = BS_GameOneAchievementInfoUpdate,
         .request = {Text("JsonMedalChange")},
         .reply = {Int32("_result"), Text("UserMedalMillisecond"), List("Children_1", AchievementRecord())}},
        {.id = BS_User_Guide_Data_Update_Message,
         .request = {Text("JsonGuideChange")},
         .reply = {Int32("_result"), Int32("Speed"), Text("UserGuideMillisecond"), List("Children_1", GuideRecord())}},
        {.id = BS_UserFriendInfo,
         .request = {Text("JsonFriendInfoChange")},
         .reply = {Int32("_result"), Text("UserFriendMillisecond"), List("Children_1", FriendRecord())}},
        {.id = BS_Update_Apply_Friend_Info,
         .request = {Text("JsonFriendAppliedChange")},
         .reply = {Int32("_result"), Text("UserFriendAppliedMillisecond"), List("Children_1", ApplicationRecord())}},
        {.id = BS_UpdateFriendFishTank,
         .request = {Text("Millisecond"), Int32("UserFriendId")},
         .reply =
             Join({{Int32("_result"), Int32("_userFriendId"), Text("_friendNickName"), Text("UserFishbowlMillisecond")},
                   TankStoreBlock(),
                   {List("Children_1", FullTankRecord())}})},
        {.id = BS_UpdateUserAllMail,
         .request = {Text("JsonMailChange")},
         .reply = {Int32("_result"), Int32("UserMailType"), Text("UserMailMillisecond"),
                   List("Children_1", MailRecord())}},
        {.id = BS_RemoveAndUpdateFreindList,
         .request = {Text("JsonFriendInfoChange")},
         .reply = {Int32("_result"), Text("UserFriendMillisecond"), List("Children_1", ChangedFriendRecord()),
                   List("Children_2", FriendIdRecord())}},
        {.id = BS_RemoveUserMailInfo,
         .request = {Text("JsonMailChange")},
         .reply = {Int32("_result"), Text("UserMailMillisecond"), List("Children_1", MailIdRecord())}},
        {.id = BS_GameOneFishBattleInfoUpdate,
         .request = {Text("JsonAddAlterUserBattle")},
         .reply = {Int32("_result"), Int32("_totalFitingCapacity"), Text("_userBattleMillisecond"),
                   Int32("AllBattleTotal"), Int32("UnlockTotal"), Int32("BattleTotal"),
                   List("Children_1", BattleSlotRecord())}},
        {.id = BS_GameOneFishCallInfoUpdate,
         .request = {Text("JsonuserReproduction")},
         .reply = {Int32("_result"), Text("_userReproductionMillisecond"), List("Children_1", FishCallRecord())}},
        {.id = BS_CheckFishCrystal, .reply = {Int32("_result"), List("Children_1", SummonPoolRecord())}},
        {.id = BS_UpdateUserAdInfo,
         .request = {Int32("AdType")},
         .reply = {Int32("_result"), Int32("AdType"), Int32("NowAdNumber"), Int32("AdMaxNumber")}},
        {.id = BS_UpdateUserShopInfo,
         .request = {Text("JsonShopSyn")},
         .reply = {Int32("_result"), Text("UserShopMillisecond"), List("Children_1", GoodsRecord())}},
        {.id = BS_DeleteUserShopItemInfo,
         .request = {Text("JsonDelShopSyn_Sup")},
         .reply = {Int32("_result"), List("Children_1", GoodsKeyRecord())}},
        {.id = BS_GameUserInfoUpdate_Message,
         .request = {Int32("Mat3UserMillisecond")},
         .reply = Join({{Int32("FriendPoint"), Int32("NowCountdown")},
                        PlayerBlock(),
                        {Text("UserMillisecond"), Int32("LastIntoSeaAreaID"), Text("UserIdOutSide"),
                         List("Children_10", DrawCooldownRecord()), List("Children_12", BuffRecord())}})},
    };
}

std::map<int, Layout> IndexLayouts() {
    std::map<int, Layout> index;
    // The names become pointers to functions of one common type, so a new topic function needs the
    // same signature. It must also be added to this list, or its layouts never reach the map and
    // FindLayout returns null for their ids.
    for (const auto topic : {AccountMessages, TankMessages, FishMessages, ProfileMessages, FriendMessages,
                             MailAndCheckInMessages, LevelMessages, SyncMessages, UpdateMessages}) {
        // topic() returns a temporary vector that lives until the loop ends, so the map needs
        // copies of the layouts and not references to them.
        for (const Layout& layout : topic()) {
            // emplace leaves an existing key alone: if two layouts have the same id, the first in
            // topic order stays and the later one is dropped without an error.
            index.emplace(layout.id, layout);
        }
    }
    return index;
}

}  // namespace

const std::map<int, Layout>& AllLayouts() {
    // Built on the first call and only once, even when several threads make that call together.
    // The map is constant afterwards, so references and pointers into it stay valid until the
    // statics are destroyed at exit.
    static const std::map<int, Layout> layouts = IndexLayouts();
    return layouts;
}

// Gives null for an id without a layout, so the caller has to check before using it. The pointer
// leads into the shared map: it must not be deleted, and it may be kept as long as the map exists.
const Layout* FindLayout(int id) {
    const auto found = AllLayouts().find(id);
    return found == AllLayouts().end() ? nullptr : &found->second;
}

// True for two ids only and false for any other, including ids that have no layout, since the
// catalogue is not consulted. A further message that needs this treatment has to be added to the
// condition; its layout has no mark for it.
bool IsReadAfterPushes(int id) {
    return id == ProtocolMessageDefine::BS_SetDefaultFishTank || id == ProtocolMessageDefine::BS_FishCallMatchType;
}

}  // namespace marlune::wire
