/*
 * Builds the field tables for records that replies carry, afresh on each call. The order of a
 * table is the order of the bytes, and a reply holds no keys, so a field moved, added or retyped
 * here changes how the codec takes the bytes after it. The tank tables are put together from
 * shared parts: TankBody holds the common run, TankWith puts the decoration degree and the id
 * before it and the lists after it, and FishList and OrnamentList nest the tank's contents.
 */
#include "net/wire/RecordShapes.h"

namespace marlune::wire {
namespace {

// A key is the name under which the codec stores and looks up the value, so its spelling must
// match the code that uses it, "CurrenrFingtingCapacity" included. Names do not tell the types:
// "IsFishHunger" is a text while "IsFighting" is an int.
Fields FishRecord() {
    return {Int32("FishId"),
            Int32("CurrenrFingtingCapacity"),
            Int32("FishTypeId"),
            Int32("FishLevel"),
            Int32("FishValuation"),
            Float("FishGrowHours"),
            Text("IsFishHunger"),
            Int32("Duration"),
            Int32("FishbowlId"),
            Int32("FishbowlTypeId"),
            Text("Time"),
            Int32("Place"),
            Text("NewSign"),
            Text("FeedTime"),
            Int32("Reproduce"),
            Int32("AllDuration"),
            Int32("LastPropsId"),
            Int32("MaxReproduce"),
            Int32("ActiveSkillType"),
            Double("ActiveConsumeMP"),
            Int32("PassiveSkillType"),
            Double("PassiveSkillTotal"),
            Double("GrowthVal"),
            Int32("MinSpSkillRewardNumber"),
            Int32("MaxSpSkillRewardNumber"),
            Int32("IsFighting"),
            Int32("BattlePosition"),
            Int32("AdvancedNumber"),
            Int32("InitFishFightingCapacity"),
            Int32("Advanced"),
            Text("FishMillisecond")};
}

// Nine floats stand in a row, so two of them swapped would still read without an error and only
// give wrong values.
Fields OrnamentRecord() {
    return {Int32("OrnamentId"),
            Int32("OrnamentTypeId"),
            Text("OrnamentCoordinate"),
            Int32("FishbowlId"),
            Int32("FishbowlTypeId"),
            Text("Sign"),
            Text("BuffTypeStr"),
            Text("NewSign"),
            Int32("BuffLv"),
            Float("XPos"),
            Float("YPos"),
            Float("ZPos"),
            Float("XRota"),
            Float("YRota"),
            Float("ZRota"),
            Float("XScale"),
            Float("YScale"),
            Float("ZScale"),
            Text("ReceiveGoldTime"),
            Text("OrnamentMillisecond")};
}

Fields PackageContentRecord() {
    return {Int32("ShoppingTypeId"), Int32("ClientGoodsType"), Int32("GoodsNumber")};
}

// Three ints like PackageContentRecord, but under other keys, so neither can stand in for the
// other.
Fields AttachmentRecord() {
    return {Int32("GoodsType"), Int32("GoodsTypeId"), Int32("GoodsNumber")};
}

// The caller passes the maker of "UnLockType", Text or Int32, because the type of that one field
// differs between tanks.
Fields TankBody(Field (*unlockType)(std::string_view)) {
    return {Int32("FishbowlTypeId"),
            Int32("FishbowlOCapacity"),
            Int32("FishbowlFCapacity"),
            unlockType("UnLockType"),
            Text("LockTime"),
            Int32("MaxFishbowlFCapacity"),
            Int32("MaxFishbowlOCapacity"),
            Int32("MaxFishNumber"),
            Int32("MaxOrnamentNumber"),
            Double("FPST_Game_Add_Scores"),
            Double("FPST_Success_Add_Gold"),
            Double("FPST_Success_Add_Diamond"),
            Double("FPST_Success_Add_Energy"),
            Double("FPST_Failure_Add_Energy"),
            Double("FPST_Reduce_EnergyUpper"),
            Double("FPST_Add_EnergyGet"),
            Text("FishbowlMillisecond")};
}

// The default gives "UnLockType" as a text; only RemovalTankRecord passes another maker.
Fields TankWith(const Fields& lists, Field (*unlockType)(std::string_view) = Text) {
    return Join({{Int32("CurrentDecorationDegree"), Int32("FishbowlId")}, TankBody(unlockType), lists});
}

Field FishList() {
    return List("Children_1", FishRecord());
}

// Ornaments stay under "Children_2" even in a tank that has no "Children_1".
Field OrnamentList() {
    return List("Children_2", OrnamentRecord());
}

}  // namespace

// Takes in TankEffects whole, so a field added there appears in this block too.
Fields TankStoreBlock() {
    return Join({{Float("AddFishbowlCapacity_Or"), Float("AddEnergyUpperLimit_Or")}, TankEffects()});
}

// The order runs row by row, left to right: 20 doubles, then an int, a text and three ints. The
// least size is therefore 160 bytes plus five times kCountSize.
Fields TankEffects() {
    return {Double("AET_AddLevelScore"),      Double("AET_DailyGetDiamonds"),  Double("AET_FailReturnPower"),
            Double("AET_AddLevelRare"),       Double("AET_AddLevelNewFish"),   Double("AET_AddPowerSpeed"),
            Double("AET_AddMaxPower"),        Double("AET_AddGetDiamondByAD"), Double("AET_AddTurntableNum"),
            Double("AET_AddAchievementCoin"), Double("AET_ReduceFodderPrice"), Double("AET_ReducePropPrice"),
            Double("AET_FreeFishMoney"),      Double("AET_AddFishNum"),        Double("AET_ReduceFishGrowTime"),
            Double("AET_AddGropExp"),         Double("AET_ReduceLevelExp"),    Double("AET_AddCallRare"),
            Double("AET_AddCallDiamond"),     Double("AET_ReduceCallTime"),    Int32("CallType"),
            Text("CallFinishTime"),           Int32("DurationCallFinishTime"), Int32("CallReward"),
            Int32("CallRewardReceive")};
}

// Not made with TankWith, which puts the degree before the id. Both are ints, so using it here
// would swap the two values without an error.
Fields SyncTankRecord() {
    return Join(
        {{Int32("FishbowlId"), Int32("CurrentDecorationDegree")}, TankBody(Text), {FishList(), OrnamentList()}});
}

Fields FullTankRecord() {
    return TankWith({FishList(), OrnamentList()});
}

Fields FishOnlyTankRecord() {
    return TankWith({FishList()});
}

Fields OrnamentsOnlyTankRecord() {
    return TankWith({OrnamentList()});
}

// "Children_1" holds bare ids here instead of fish, and "UnLockType" is an int. Read as a text, an
// int of 3 would be taken for a length and swallow three bytes of "LockTime".
Fields RemovalTankRecord() {
    return TankWith({List("Children_1", {Int32("JsonSwapId")})}, Int32);
}

Fields LevelRecord() {
    return {Int32("StageNum"), Int32("StageScoreStar"), Int32("StageScoreDetail"), Text("ScoreItemeMillisecond")};
}

// "PropsEquipName" is an int, whatever its name suggests.
Fields PropRecord() {
    return {Int32("PropsEquipName"), Int32("PropsEquipNum"), Text("PropsMillisecond"), Int32("PropsId"),
            Text("PropFirstGetTime")};
}

// "RemainedTime" is the only Int64 in these tables; read as an Int32 it would throw off the fields
// after it. Goods without contents still end in the count of "Children_1", which is then zero.
Fields GoodsRecord() {
    return {Int32("GoodsId"),
            Int32("ClientGoodsType"),
            Int32("GoodsTypeId"),
            Text("GoodsChineseName"),
            Text("GoodsEnglishName"),
            Float("Price"),
            Float("DiscountPrice"),
            Int32("GoodsPosition"),
            Int32("PriceType"),
            Text("GoodsDescribe"),
            Int32("GoodsTag"),
            Int32("Number"),
            Int32("SellState"),
            Int32("BuyTatal"),
            Int64("RemainedTime"),
            Text("LimitStartTime"),
            Text("ShopMillisecond"),
            Text("ConditionDescribe"),
            List("Children_1", PackageContentRecord())};
}

Fields CollectionRecord() {
    return {Int32("HandBookId"), Int32("HandBookSign"), Int32("HandBookType"),
            Int32("NewSign"),    Int32("ReceiveSign"),  Text("HandBookMillisecond")};
}

Fields StoryRecord() {
    return {Int32("StoryTypeId"),   Int32("MaxStoryStar"),  Int32("NowStoryStar"),    Int32("StorySign"),
            Int32("StorySign2"),    Int32("StorySign3"),    Int32("StoryFinishSign"), Int32("StoryNewSign"),
            Int32("StoryNewSign2"), Int32("StoryNewSign3"), Text("StoryMillisecond"), Int32("IsArriveSeaArea")};
}

Fields AchievementRecord() {
    return {Int32("MedalId"),         Int32("MedalType"),       Int32("MedalGetCondition"), Text("MedalDescribe"),
            Text("MedalChineseName"), Int32("RewardType"),      Int32("RewardTypeId"),      Int32("RewardNumber"),
            Int32("LockSign"),        Text("MedalMillisecond"), Int32("ReceiveSign"),       Int32("NewSign")};
}

Fields GuideRecord() {
    return {Int32("GuideId")};
}

Fields BattleSlotRecord() {
    return {Int32("UnLockCondition"),  Int32("BattleType"),       Int32("FishId"),     Int32("Unlock"),
            Int32("IsFighting"),       Text("BattleMillisecond"), Int32("SkillClass"), Int32("ActiveSkillId"),
            Double("ActiveConsumeMP"), Int32("FishbowlId"),       Int32("Rarity"),     Int32("FishTypeId"),
            Int32("FishbowlTypeId")};
}

Fields DrawCooldownRecord() {
    return {Int32("DrawType"), Text("FreeDrawCDTime")};
}

Fields FishCallRecord() {
    return {Int32("CallType"),       Text("CallFinishTime"), Int32("CallRewardId"),          Int32("CallRewardReceive"),
            Int32("ReproductionId"), Int32("CallFishId"),    Text("ReproductionMillisecond")};
}

Fields BuffRecord() {
    return {Int32("BuffTypeId"), Text("BuffStartTime"), Text("BuffEndTime")};
}

Fields AdCountRecord() {
    return {Int32("AdMaxNumber"), Int32("AdType"), Int32("NowAdNumber")};
}

Fields ApplicationRecord() {
    return {Int32("UserApplied"), Text("FriendAppliedMillisecond"), Text("HeadIcon"),       Text("NickName"),
            Int32("ReachLvl"),    Int32("UnlockFishNumber"),        Int32("FriendEnumType")};
}

// The attachments stand in the middle, so the four fields after them are reached only once the
// list has been read. With two attachments the bytes run: a count of 2, two sized records, then
// "ReceiveSign".
Fields MailRecord() {
    return {Int32("MailId"),        Int32("MailType"),    Int32("MailProcessType"),
            Int32("IsRead"),        Int32("IsRemove"),    Text("Title"),
            Text("Content"),        Text("FromUserName"), List("Children_1", AttachmentRecord()),
            Int32("ReceiveSign"),   Text("SendDate"),     Text("RemoveDate"),
            Text("MailMillisecond")};
}

// In a list, a record of one field still has its own size, so each id costs a size and an int.
Fields MailIdRecord() {
    return {Int32("MailId")};
}

Fields FriendIdRecord() {
    return {Int32("UserId")};
}

Fields SummonPoolRecord() {
    return {Int32("DrawType"), Int32("BaseType"), Int32("BaseTypeId"), Double("Probability"), Int32("RewardRare")};
}

// Four of GoodsRecord's ints under the same keys, but not its first four: "GoodsPosition" comes
// later there.
Fields GoodsKeyRecord() {
    return {Int32("GoodsId"), Int32("ClientGoodsType"), Int32("GoodsTypeId"), Int32("GoodsPosition")};
}

// "IsOnlining" is a Bool and takes one byte, unlike the ints on either side of it.
Fields FriendRecord() {
    return {Int32("UserId"),    Text("CustomNickName"),     Text("FriendMillisecond"), Int32("IsClear"),
            Text("HeadIcon"),   Text("NickName"),           Text("UserIdOutSide"),     Int32("ReachLvl"),
            Bool("IsOnlining"), Int32("DurationLeaveTime"), Int32("UnlockFishNumber"), Int32("FriendEnumType"),
            Int32("TotalStar"), Int32("ReceiceEnergy"),     Int32("GiftEnergy")};
}

// Here "NickName" is the name that the player gave the friend.
Fields ChangedFriendRecord() {
    // The first eleven fields have the types and order of FriendRecord's, but "NickName" stands
    // where that has "CustomNickName", and "FriendNickName" where it has "NickName". Values copied
    // by key from one record to the other would mix up the names. "FriendEnumType" and the two
    // energy fields are absent.
    return {Int32("UserId"),    Text("NickName"),           Text("FriendMillisecond"), Int32("IsClear"),
            Text("HeadIcon"),   Text("FriendNickName"),     Text("UserIdOutSide"),     Int32("ReachLvl"),
            Bool("IsOnlining"), Int32("DurationLeaveTime"), Int32("UnlockFishNumber"), Int32("TotalStar")};
}

}  // namespace marlune::wire
