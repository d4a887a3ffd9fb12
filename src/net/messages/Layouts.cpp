// What each message carries. The keys are spelt as the servers spell them, mistakes included.
#include "net/messages/Actions.h"
#include "net/wire/RecordShapes.h"

namespace marlune {

using namespace wire;

namespace {

// Joins three parts: the result and the tank stamp, the store block, and Children_1 with rows
// shaped like the given tank. The replies of 24051 to 24054 differ only in that row shape, so
// FishOnlyTankRecord gives the reply of 24054. A field added here reaches all four.
Fields TankUpdate(const Fields& tank) {
    return Join({{Int32("_result"), Text("UserFishbowlMillisecond")}, TankStoreBlock(), {List("Children_1", tank)}});
}

// The fields about the player that the sync and the push of the player's record have in the same order.
Fields PlayerBlock() {
    // Sixteen fields, used by 24049 and 28051. Each message joins its own fields before and after
    // them, so an insertion or a reordering here changes both replies at once. A field that
    // belongs to one of the two goes in that message's own part.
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

// Shapes the rows of both Children_1 and Children_2 in the reply of 28001. The rows of Children_3
// have Sp keys and their own shape.
Fields CheckInReward() {
    return {Int32("SignRewardType"), Int32("SignRewardNumber"), Int32("SignRewardTypeId"), Int32("SignDay")};
}

}  // namespace

// Account, login, version check, ads and analytics.
const Layout Action17002::layout{
    .request = {Text("Pid")},
    .reply = {Text("ServerIP")},
};
// Here _result closes the reply; the other replies that carry a _result open with it.
const Layout Action17005::layout{
    .request = {Text("DeviceID")},
    .reply = {Text("PassportId"), Text("Password"), Int32("_result")},
};
// Without a .reply the list stays empty, so LayoutAction::DecodePackage accepts a missing reader
// for this message. 19802, 23000 and 99998 work the same way.
const Layout Action19801::layout{
    .request = {Text("EventId")},
};
const Layout Action19802::layout{
    .request = {Text("EventId"), Int32("InAndOut")},
};
// The leading underscore is part of the key: this reply has _passportId where 17005 and 21004 have
// PassportId.
const Layout Action21002::layout{
    .request = {Int32("MobileType"), Int32("GameType"), Text("RetailID"), Text("ClientAppVersion"), Text("DeviceID"),
                Int32("ScreenX"), Int32("ScreenY")},
    .reply = {Text("_passportId"), Text("_password"), Text("_serverIP")},
};
// Shares several request keys with 21002 but in another order: GameType follows DeviceID here and
// precedes it there. A common block like PlayerBlock would therefore not fit both.
const Layout Action21004::layout{
    .request = {Int32("MobileType"), Text("Pid"), Text("Pwd"), Text("DeviceID"), Int32("GameType"), Int32("ScreenX"),
                Int32("ScreenY"), Text("RetailID"), Text("ServerID"), Text("ClientAppVersion"), Text("UserOrigin")},
    .reply = {Text("_serverTime"), Text("SessionID"), Text("UserID"), Int32("UserType"), Text("LoginTime"),
              Int32("GuideID"), Text("PassportId"), Text("RefeshToken"), Text("OutsideUserID"), Text("Scope")},
};
// State and ForcedUpdate are declared as numbers, not as Bool.
const Layout Action210004::layout{
    .request = {Text("Version"), Text("UserOrigin")},
    .reply = {Int32("State"), Int32("ForcedUpdate"), Text("NewVersion"), Text("DownloadURL"), Text("ChangeComment"),
              Text("MapVersion"), Int32("MaxLevelNum"), Text("MapDownURL")},
};
// With no .request, nothing is taken from the caller's parameters. The braces inside List describe
// one row, not five separate lists.
const Layout Action210006::layout{
    .reply = {List("Children_1",
                   {Text("AdPoint"), Text("AdAward"), Int32("Type"), Text("DownloadURL"), Text("AdSource")})},
};

// Tanks and accessories.
const Layout Action23000::layout{
    .request = {Int32("LastViewFishbowlId")},
};
// The key is _results and its value a number. 23006 and 24042 use the same key for text, so code
// that reads it must know which message it has.
const Layout Action23004::layout{
    .request = {Text("JsonFishbowlDesign"), Int32("FishbowlId")},
    .reply = {Int32("_results")},
};
const Layout Action23005::layout{
    .request = {Text("JsonSwitchToAnotherFishbowl")},
    .reply = {Int32("_result")},
};
// Type goes out under that name and a _type comes back, so the two need separate lookups.
const Layout Action23006::layout{
    .request = {Text("JsonPassReward"), Int32("Type")},
    .reply = {Text("_results"), Int32("_type")},
};
const Layout Action23015::layout{
    .request = {Int32("TargetFishbowlId"), Int32("Type"), Int32("MoneyType"), Int32("Price"), Int32("CapacityExp")},
    .reply = {Int32("_result")},
};
const Layout Action23020::layout{
    .request = {Text("JsonSwapSilver")},
    .reply = {Int32("_result")},
};
const Layout Action23022::layout{
    .request = {Text("JsonPassReward")},
    .reply = {Int32("_result")},
};
// FishBowlId has a capital B here and in 24044, while 24040, 24046 and 24094 use FishbowlId. The
// caller's parameter has to follow the message it is for.
const Layout Action24038::layout{
    .request = {Int32("OrnamentId"), Text("Sign"), Int32("FishBowlId")},
    .reply = {Int32("_result")},
};
const Layout Action24042::layout{
    .request = {Text("JsonNewSign")},
    .reply = {Text("_results")},
};
const Layout Action24044::layout{
    .request = {Int32("OrnamentId"), Int32("FishBowlId")},
    .reply = {Int32("_result")},
};
const Layout Action24046::layout{
    .request = {Int32("FishbowlId")},
    .reply = {Int32("_result")},
};
// _result is text here, though 24046 and 24048 have it as a number. In each row the O capacity
// comes before the F capacity, but the two Max fields come the other way round. All four are
// Int32, so their types would not show a swap.
const Layout Action24047::layout{
    .reply = {Text("_result"), Int32("DefaultFishbowl"),
              List("Children_1",
                   {Int32("FishbowlId"), Int32("FishbowlTypeId"), Int32("FishbowlOCapacity"),
                    Int32("FishbowlFCapacity"), Int32("MaxFishbowlFCapacity"), Int32("MaxFishbowlOCapacity")})},
};
const Layout Action24048::layout{
    .request = {Int32("FishbowlTypeId")},
    .reply = {Int32("_result")},
};
// The stamp has the same key in both directions. The reply joins TankEffects straight after it,
// with no store block, which is why TankUpdate is not used.
const Layout Action24073::layout{
    .request = {Text("UserFishbowlMillisecond")},
    .reply = Join({{Int32("_result"), Text("UserFishbowlMillisecond")}, TankEffects()}),
};
// Type is sent once, and every row of the reply has a Type of its own as well.
const Layout Action24081::layout{
    .request = {Int32("Type")},
    .reply = {Int32("_result"), List("Children_1", {Int32("TypeId"), Int32("TypeNumber"), Int32("Type")})},
};
// The amount is keyed _gold here, but Gold in 24069, 24070 and 24077.
const Layout Action24094::layout{
    .request = {Int32("FishbowlId")},
    .reply = {Int32("_result"), Int32("_gold")},
};

// Fish care, line-up, summons and scales.
const Layout Action23008::layout{
    .request = {Int32("Fishid"), Int32("FishbowlId"), Int32("PropId"), Int32("PropNumber")},
    .reply = {Int32("_result"), Int32("_feedType")},
};
const Layout Action24040::layout{
    .request = {Int32("FishbowlId")},
    .reply = {Int32("_result")},
};
const Layout Action24071::layout{
    .request = {Int32("FishId"), Int32("ReproductionId")},
    .reply = {Int32("_result"), Int32("_fishTypeId")},
};
// Two ids of the random user come back: the outside one as text and _randomUserId as a number.
// _exsitUser is a number too, not a Bool.
const Layout Action24072::layout{
    .request = {Int32("CallType"), Int32("FishId"), Int32("ReproductionId")},
    .reply = {Int32("_result"), Int32("_callType"), Int32("_exsitUser"), Text("_randomHeadIron"),
              Text("_randomOutsideUserId"), Int32("_randomUserId")},
};
const Layout Action24074::layout{
    .request = {Int32("ReproductionId"), Int32("FishbowlId")},
    .reply = {Int32("_result")},
};
const Layout Action24083::layout{
    .request = {Int32("ChangeBattleType"), Int32("TargetBattleType")},
    .reply = {Int32("_result")},
};
const Layout Action24084::layout{
    .request = {Int32("FishId")},
    .reply = {Int32("_result")},
};
// The same fields as 24084; only the message number tells the two apart, so they cannot be merged
// into one class.
const Layout Action24085::layout{
    .request = {Int32("FishId")},
    .reply = {Int32("_result")},
};
const Layout Action24086::layout{
    .request = {Int32("ChangeBattleType"), Int32("FishId")},
    .reply = {Int32("_result")},
};
// The request names one draw, while the rewards come back as rows, so one layout serves a single
// reward or several.
const Layout Action24087::layout{
    .request = {Int32("DrawType"), Int32("DrawWay")},
    .reply = {Int32("_result"),
              List("Children_1", {Int32("BaseType"), Int32("BaseTypeId"), Int32("Number"), Int32("RewardRare")})},
};
const Layout Action24088::layout{
    .request = {Int32("OrdinaryFragmentPropsId"), Int32("UniversalPropsId")},
    .reply = {Int32("_result")},
};
const Layout Action24089::layout{
    .request = {Int32("FragmentPropsId"), Int32("ComposeNumber")},
    .reply = {Int32("_result")},
};
// _propsTypeId describes what came back and is a different key from the PropsId that was sent.
const Layout Action24092::layout{
    .request = {Int32("PropsId")},
    .reply = {Int32("_result"), Int32("_type"), Int32("_randomNumber"), Int32("_propsTypeId")},
};
const Layout Action24101::layout{
    .request = {Int32("UserFishId")},
    .reply = {Int32("_result")},
};

// Profile, diary, shop, levels and rankings.
const Layout Action24001::layout{
    .request = {Int32("StoryTypeId"), Int32("StoryNewSignId")},
    .reply = {Int32("_result")},
};
const Layout Action24002::layout{
    .request = {Int32("HandBookId"), Int32("HandBookType")},
    .reply = {Int32("_result")},
};
// The message number is the whole request, and _result the whole reply. 24043, 24091, 24095 and
// 24096 have the same form.
const Layout Action24005::layout{
    .reply = {Int32("_result")},
};
const Layout Action24007::layout{
    .request = {Int32("GuideId"), Int32("Speed"), Int32("PointSpeed"), Int32("BehindGuideId")},
    .reply = {Int32("_result")},
};
const Layout Action24010::layout{
    .request = {Text("NickName")},
    .reply = {Int32("_result")},
};
const Layout Action24014::layout{
    .request = {Text("HeadIcon")},
    .reply = {Int32("_result")},
};
const Layout Action24039::layout{
    .request = {Int32("GoodsId"), Int32("GoodsNumber")},
    .reply = {Int32("_result")},
};
// The request's one text field shares its name with the nested record LvBuyProps, whose keys are
// PropsTypeId and PropId; those two do not appear as request fields.
const Layout Action24041::layout{
    .request = {Text("LvBuyProps")},
    .reply = {Int32("_result"), Int32("UsePropsType")},
};
const Layout Action24043::layout{
    .reply = {Int32("_result")},
};
// Takes the same request key as 24058, but its rows hold only a MedalId and there is no medal
// stamp to keep.
const Layout Action24062::layout{
    .request = {Text("JsonMedalChange")},
    .reply = {Int32("_result"), List("Children_1", {Int32("MedalId")})},
};
const Layout Action24063::layout{
    .request = {Int32("MedalId")},
    .reply = {Int32("_result")},
};
const Layout Action24064::layout{
    .reply = {Int32("_result"), Int32("_type")},
};
// The player's own place and score stand ahead of the list under underscored keys, so they are
// available even if no row is the player's.
const Layout Action24065::layout{
    .reply = {Int32("_result"), Int32("_userRank"), Text("_userNickName"), Text("_userHeadIcon"),
              Int32("_userStageScoreStar"), Int32("_allRankNumber"),
              List("Children_1", {Text("NickName"), Text("HeadIcon"), Int32("StageScoreStar")})},
};
// Rows are not shaped like those of 24065: the icon comes first, and the name comes last under
// FriendNickName. There is no _allRankNumber either.
const Layout Action24066::layout{
    .reply = {Int32("_result"), Int32("_userRank"), Text("_userNickName"), Text("_userHeadIcon"),
              Int32("_userTotalStar"),
              List("Children_1", {Text("HeadIcon"), Int32("TotalStar"), Text("FriendNickName")})},
};
const Layout Action24091::layout{
    .reply = {Int32("_result")},
};
const Layout Action24095::layout{
    .reply = {Int32("_result")},
};
const Layout Action24096::layout{
    .reply = {Int32("_result")},
};
// StageScoreDetail is the one Int64 in these layouts. An Int32 stops at 2147483647, so the value
// must not be narrowed on its way to a screen.
const Layout Action24099::layout{
    .request = {Int32("ReachLvl")},
    .reply = {Int32("_result"),
              List("Children_1", {Int32("UserId"), Text("NickName"), Text("HeadIcon"), Int64("StageScoreDetail")})},
};
// 24103 sends the same request but returns the ad counts as well as a result.
const Layout Action24102::layout{
    .request = {Int32("AdType")},
    .reply = {Int32("_result")},
};

// Friends.
const Layout Action24069::layout{
    .request = {Int32("UserFriendId"), Int32("UserFishbowlId")},
    .reply = {Int32("_result"), Int32("Gold"), Int32("Energy"), Int32("Silver")},
};
// The reply of 24069 without the tank in the request. Energy stands between Gold and Silver here,
// unlike the mail reply 24077, where it comes first.
const Layout Action24070::layout{
    .request = {Int32("UserFriendId")},
    .reply = {Int32("_result"), Int32("Gold"), Int32("Energy"), Int32("Silver")},
};
// These rows end with TotalStar, which the search rows of 28610 lack.
const Layout Action28601::layout{
    .reply = {Int32("_result"),
              List("Children_1", {Int32("UserId"), Text("HeadIcon"), Text("NickName"), Int32("ReachLvl"),
                                  Int32("UnlockFishNumber"), Int32("FriendEnumType"), Int32("TotalStar")})},
};
const Layout Action28602::layout{
    .request = {Int32("DelUserId")},
    .reply = {Int32("_result")},
};
// The other user is UserIdApplied here and in 28609, DelUserId in 28602, and FriendUserId in 28607
// and 28608. The keys are not interchangeable.
const Layout Action28603::layout{
    .request = {Int32("UserIdApplied")},
    .reply = {Int32("_result")},
};
const Layout Action28607::layout{
    .request = {Int32("FriendUserId")},
    .reply = {Int32("_result")},
};
const Layout Action28608::layout{
    .request = {Int32("FriendUserId")},
    .reply = {Int32("_result")},
};
// IsAgree is sent as a number, so the caller supplies an int rather than a bool.
const Layout Action28609::layout{
    .request = {Int32("IsAgree"), Int32("UserIdApplied")},
    .reply = {Int32("_result")},
};
// The row key is Userid with a small i, while 28601 has UserId. Code that handles rows of both
// messages has to look up each spelling.
const Layout Action28610::layout{
    .request = {Text("FindCondition")},
    .reply = {Int32("_result"),
              List("Children_1", {Int32("Userid"), Text("HeadIcon"), Text("NickName"), Int32("ReachLvl"),
                                  Int32("UnlockFishNumber"), Int32("FriendEnumType")})},
};

// Mail and check-in.
const Layout Action24076::layout{
    .request = {Int32("MailId")},
    .reply = {Int32("_result")},
};
// One list for each kind of attachment, each with its own row shape. Fish rows count in Number and
// props rows in PropsNumber, while an ornament row has no count. MailId comes back so that the
// reply can be matched to its mail.
const Layout Action24077::layout{
    .request = {Int32("MailId")},
    .reply = {Int32("_result"), Int32("MailId"), Int32("Energy"), Int32("Silver"), Int32("Gold"),
              List("Children_1", {Int32("FishTypeId"), Int32("Number")}), List("Children_2", {Int32("OrnamentTypeId")}),
              List("Children_3", {Int32("PropsTypeId"), Int32("PropsNumber")})},
};
const Layout Action24079::layout{
    .request = {Int32("MailId")},
    .reply = {Int32("_result")},
};
// Children_1 and Children_2 have identical rows, so only the list's key tells the two sets of
// rewards apart.
const Layout Action28001::layout{
    .reply = {Int32("_result"), Int32("_type"), Int32("Gold"), List("Children_1", CheckInReward()),
              List("Children_2", CheckInReward()),
              List("Children_3", {Int32("SpRewardCondition"), Int32("SpRewardNumber"), Int32("SpRewardType"),
                                  Int32("SpRewardTypeId"), Int32("SpId")})},
};
const Layout Action28002::layout{
    .reply = {Int32("_result"), Int32("SignInNum")},
};
const Layout Action28003::layout{
    .reply = {Int32("_result"), Int32("SignInNum")},
};
const Layout Action28004::layout{
    .reply = {Int32("_result"), Int32("_signInNum")},
};
// The day count is _signInNumber here, _signInNum in 28004 and 28007, and SignInNum in 28002 and
// 28003.
const Layout Action28005::layout{
    .reply = {Int32("_result"), Int32("_signInNumber")},
};
const Layout Action28006::layout{
    .request = {Int32("SpId"), Int32("SignId")},
    .reply = {Int32("_result")},
};
// Each row pairs a SignId with a SpId, the two ids that the request of 28006 takes in the opposite
// order. IsReceive is a number, not a Bool.
const Layout Action28007::layout{
    .reply = {Int32("_result"), Int32("_signInNum"),
              List("Children_1", {Int32("SignId"), Int32("SpId"), Int32("IsReceive")})},
};
const Layout Action28008::layout{
    .request = {Int32("SignId")},
    .reply = {Int32("_result")},
};

// The level result and the test messages.
const Layout Action38201::layout{
    .request = {Int32("StageNum"), Int32("StageFlag"), Int32("StepsUsed"), Int32("ScoreWin"), Int32("TimeUsed"),
                Int32("TargetsRemainder"), Int32("Props1Used"), Int32("Props2Used"), Int32("SeaArea"),
                Int32("TotalCombo"), Int32("SelectFishTypeId"), Text("JsonCustomsClearance")},
    .reply = {Int32("_result"), Int32("Gold"), Int32("Silver"), Int32("FishTypeId"), Int32("EnergyNum"),
              Int32("ScoreWin"), Int32("StarWin"), Int32("_fishFragmentPropId"), Int32("_fishFragment")},
};
const Layout Action99997::layout{
    .request = {Int32("Type"), Int32("Number")},
    .reply = {Int32("_result")},
};
// No reply fields, so a missing reader is accepted when it is decoded.
const Layout Action99998::layout{
    .request = {Text("DeviceID")},
};
const Layout Action99999::layout{
    .request = {Int32("Lv")},
    .reply = {Int32("_result")},
};

// The full sync of the player's data.
const Layout Action24049::layout{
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
                    List("Children_13", AdCountRecord())}}),
};

// The updates of one kind of the player's records. The servers also push them unasked.
const Layout Action24006::layout{
    .request = {Text("JsonGuideChange")},
    .reply = {Int32("_result"), Int32("Speed"), Text("UserGuideMillisecond"), List("Children_1", GuideRecord())},
};
// The usual form of these updates: one text field goes out, and a result, the new stamp and the
// rows of Children_1 come back. GoodsRecord also shapes Children_4 of the full sync, so changing
// that record affects both messages.
const Layout Action24022::layout{
    .request = {Text("JsonShopSyn")},
    .reply = {Int32("_result"), Text("UserShopMillisecond"), List("Children_1", GoodsRecord())},
};
// The stamp goes out as ScoreMillisecond and comes back as UserScoreMillisecond, the key that the
// full sync also uses.
const Layout Action24050::layout{
    .request = {Text("ScoreMillisecond")},
    .reply = {Int32("_result"), Text("UserScoreMillisecond"), List("Children_1", LevelRecord())},
};
// Asks for one tank by UserFishbowlId and gets full tank rows. 24052 to 24054 return the same
// surrounding fields with other row shapes.
const Layout Action24051::layout{
    .request = {Text("Millisecond"), Int32("UserFishbowlId")},
    .reply = TankUpdate(FullTankRecord()),
};
const Layout Action24052::layout{
    .request = {Text("JsonUserFish")},
    .reply = TankUpdate(RemovalTankRecord()),
};
// The one request field here that is given two names. They differ in the underscore and the
// capital J, and both have to stay as they are.
const Layout Action24053::layout{
    .request = {TextFrom("JsonOrnamentChangeJump", "_jsonOrnamentChangeJump")},
    .reply = TankUpdate(OrnamentsOnlyTankRecord()),
};
const Layout Action24054::layout{
    .request = {Text("JsonAddAlterUserFish")},
    .reply = TankUpdate(FishOnlyTankRecord()),
};
const Layout Action24055::layout{
    .request = {Text("JsonUseProps")},
    .reply = {Int32("_result"), Text("UserBagMillisecond"), List("Children_1", PropRecord())},
};
// Sent as a number despite the Json in its name; the neighbouring Json fields are text.
const Layout Action24056::layout{
    .request = {Int32("JsonHandBookChange")},
    .reply = {Int32("_result"), Text("UserHandBookMillisecond"), List("Children_1", CollectionRecord())},
};
// The stamp for story rows is UserStrotyMillisecond here but UserStoryMillisecond in the full
// sync. Code that stores it has to read the key that belongs to the message.
const Layout Action24057::layout{
    .request = {Text("JsonStotyChange")},
    .reply = {Int32("_result"), Text("UserStrotyMillisecond"), List("Children_1", StoryRecord())},
};
const Layout Action24058::layout{
    .request = {Text("JsonMedalChange")},
    .reply = {Int32("_result"), Text("UserMedalMillisecond"), List("Children_1", AchievementRecord())},
};
const Layout Action24059::layout{
    .request = {Text("JsonFriendInfoChange")},
    .reply = {Int32("_result"), Text("UserFriendMillisecond"), List("Children_1", FriendRecord())},
};
const Layout Action24061::layout{
    .request = {Text("JsonFriendAppliedChange")},
    .reply = {Int32("_result"), Text("UserFriendAppliedMillisecond"), List("Children_1", ApplicationRecord())},
};
// Ends like the reply of 24051, with the store block and full tank rows. It is joined by hand
// because the friend's id and name stand between _result and the stamp, where TankUpdate has no
// room for them.
const Layout Action24067::layout{
    .request = {Text("Millisecond"), Int32("UserFriendId")},
    .reply = Join({{Int32("_result"), Int32("_userFriendId"), Text("_friendNickName"), Text("UserFishbowlMillisecond")},
                   TankStoreBlock(),
                   {List("Children_1", FullTankRecord())}}),
};
const Layout Action24068::layout{
    .request = {Text("JsonMailChange")},
    .reply = {Int32("_result"), Int32("UserMailType"), Text("UserMailMillisecond"), List("Children_1", MailRecord())},
};
// Sends the same key as 24059 but splits the answer in two: changed friends in Children_1 and rows
// of friend ids in Children_2.
const Layout Action24075::layout{
    .request = {Text("JsonFriendInfoChange")},
    .reply = {Int32("_result"), Text("UserFriendMillisecond"), List("Children_1", ChangedFriendRecord()),
              List("Children_2", FriendIdRecord())},
};
// The request is that of 24068, but the rows are MailIdRecord and there is no UserMailType.
const Layout Action24078::layout{
    .request = {Text("JsonMailChange")},
    .reply = {Int32("_result"), Text("UserMailMillisecond"), List("Children_1", MailIdRecord())},
};
// The capacity stands before the stamp here and after it in the full sync, which also puts
// UserBattleType ahead of the totals. The two replies therefore share only the row shape, not a
// block of fields.
const Layout Action24082::layout{
    .request = {Text("JsonAddAlterUserBattle")},
    .reply = {Int32("_result"), Int32("_totalFitingCapacity"), Text("_userBattleMillisecond"), Int32("AllBattleTotal"),
              Int32("UnlockTotal"), Int32("BattleTotal"), List("Children_1", BattleSlotRecord())},
};
// The request key has a small u after Json. The stamp is _userReproductionMillisecond here and
// UserReproductionMillisecond in the full sync, though the rows are the same FishCallRecord.
const Layout Action24090::layout{
    .request = {Text("JsonuserReproduction")},
    .reply = {Int32("_result"), Text("_userReproductionMillisecond"), List("Children_1", FishCallRecord())},
};
// No stamp goes either way, so the reply gives the caller nothing to compare with an earlier one.
const Layout Action24093::layout{
    .reply = {Int32("_result"), List("Children_1", SummonPoolRecord())},
};
const Layout Action24097::layout{
    .request = {Text("JsonDelShopSyn_Sup")},
    .reply = {Int32("_result"), List("Children_1", GoodsKeyRecord())},
};
// AdType is repeated in the reply, so the counts can be assigned to their ad type without
// remembering the request.
const Layout Action24103::layout{
    .request = {Int32("AdType")},
    .reply = {Int32("_result"), Int32("AdType"), Int32("NowAdNumber"), Int32("AdMaxNumber")},
};
// The list keys keep the numbers they have in the full sync: Children_10 for draw cooldowns and
// Children_12 for buffs, with no lower ones present. The numbers are names, not a count, so they
// must not be closed up. The fields after PlayerBlock also occur in the sync but in another order,
// so they stay outside the shared block.
const Layout Action28051::layout{
    .request = {Int32("Mat3UserMillisecond")},
    .reply = Join({{Int32("FriendPoint"), Int32("NowCountdown")},
                   PlayerBlock(),
                   {Text("UserMillisecond"), Int32("LastIntoSeaAreaID"), Text("UserIdOutSide"),
                    List("Children_10", DrawCooldownRecord()), List("Children_12", BuffRecord())}}),
};

}  // namespace marlune
