/*
 * Translates entries of server replies, read by text key, into the fields of the player's cached
 * records. The Update functions overwrite a record that exists already. The Make functions look
 * the entry's kind up in the game tables and build the record that an updater then fills. Many
 * updaters also copy the entry's Millisecond stamp into LastModifyTime, so the stamp stays in step
 * with the values it came with. Lists inside a record are rebuilt from the entry, not merged.
 * UpdateUserInfo reaches further than its record: it restarts timers and resets the currency bar's
 * waiting energy.
 */
#include "data/sync/RecordUpdaters.h"

#include <fmt/format.h>

#include "core/GameConfig.h"
#include "core/TimerManager.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/Log.h"

namespace marlune {
namespace {

// The field's type says what the entry must hold under the key.
template <class Field>
void Copy(const ActionResult& entry, std::string_view key, Field& field) {
    // The test is made at compile time, so Get is never instantiated for an enumeration. The cast
    // checks nothing: a number that matches no member is stored as it came, and code that switches
    // on such a field must expect that.
    if constexpr (std::is_enum_v<Field>) {
        field = static_cast<Field>(entry.Get<int>(key));
    } else {
        // Changing the type of a record's field therefore also changes the type that is asked of
        // the entry.
        field = entry.Get<Field>(key);
    }
}

// Some flags travel as the texts "T" and "F".
bool IsMarked(const ActionResult& entry, std::string_view key) {
    // The comparison is exact, so every text other than a capital "T" counts as not marked.
    return entry.Get<std::string>(key) == "T";
}

// The suffix completes three keys: "Pos" reads XPos, YPos and ZPos.
Vec3 VectorOf(const ActionResult& entry, const std::string& suffix) {
    return {entry.Get<float>("X" + suffix), entry.Get<float>("Y" + suffix), entry.Get<float>("Z" + suffix)};
}

GameTables& Tables() {
    return ModelDataRoot::Instance();
}

// The nullptr_t result lets a call stand as the other branch of a conditional whose first branch
// is a shared_ptr of whatever record type. The expression then yields a null pointer of that type.
std::nullptr_t SkipUnknown(std::string_view what, int id) {
    Console::Error(fmt::format("Skipped the server's {} {}, which the tables do not define", what, id));
    return nullptr;
}

// Ties a draw pool to the UserInfo field that keeps its deadline and to the timer that counts down
// to it. The pointer to member lets one function serve pools whose deadlines lie in different
// fields.
struct FreeDraw {
    AllEnum::FishCrystal pool;
    std::string UserInfo::*endTime;
    AllEnum::Timer timer;
};

// A pool needs a row here to get a countdown. UpdateFreeDraw passes over entries for a pool that
// has none.
constexpr FreeDraw kFreeDraws[] = {
    {AllEnum::FishCrystal::Friend, &UserInfo::FriendTime, AllEnum::Timer::Friend},
    {AllEnum::FishCrystal::Gold, &UserInfo::GoldTime, AllEnum::Timer::Gold},
    {AllEnum::FishCrystal::Crystal, &UserInfo::CrystalTime, AllEnum::Timer::Crystal},
};

// The pools share one red dot, so the last entry decides it.
void UpdateFreeDraw(UserInfo& user, const ActionResult& entry) {
    const auto pool = static_cast<AllEnum::FishCrystal>(entry.Get<int>("DrawType"));
    // The search compares the pool member of each row. The cast above accepts unknown numbers, and
    // those end at std::end and change nothing.
    const FreeDraw* draw = std::ranges::find(kFreeDraws, pool, &FreeDraw::pool);
    if (draw != std::end(kFreeDraws)) {
        // The deadline has to be stored first, because the restart below reads it back from the
        // user.
        Copy(entry, "FreeDrawCDTime", user.*draw->endTime);
        // A text that is not a time starts no countdown, and the draw then counts as ready, which
        // raises the red dot.
        const bool isCoolingDown = RestartCountdown(draw->timer, user.*draw->endTime);
        user.SetCrystalCallMessage(!isCoolingDown);
    }
}

void CopyBuffs(UserInfo& user, const ActionResult& entry) {
    // The entry carries the whole set of buffs, so those from an earlier update must go first. An
    // empty list leaves the player with none.
    user.buffStatuseList.clear();
    for (const ActionResult& row : entry.Get<RecordList>("Children_12")) {
        UserInfo::BuffStatus& buff = user.buffStatuseList.emplace_back();
        Copy(row, "BuffTypeId", buff.BuffType);
        Copy(row, "BuffStartTime", buff.StartTime);
        Copy(row, "BuffEndTime", buff.EndTime);
    }
}

// In the keys F stands for fish and O for ornaments, the server's word for accessories.
template <class Tank>
void CopyKindAndCapacities(Tank& tank, const ActionResult& entry) {
    // Serves the player's tank and a friend's alike, which works as long as both types keep these
    // field names. FishTankID is the tank's kind in the tables, not the id of one particular tank;
    // that one is read from "FishbowlId".
    Copy(entry, "FishbowlTypeId", tank.FishTankID);
    // Mind the pairing: the key with Max goes to CurrContainFish, while the one without it goes to
    // CurrUserFishNum in UpdateUserFishTankInfo. The accessory fields follow the same pattern.
    Copy(entry, "MaxFishbowlFCapacity", tank.CurrContainFish);
    Copy(entry, "MaxFishbowlOCapacity", tank.CurrContainAcc);
    Copy(entry, "MaxFishNumber", tank.ContainMaxFish);
    Copy(entry, "MaxOrnamentNumber", tank.ContainMaxAcc);
}

// Each skill's total travels under the name of its enumeration member.
void CopyPassiveSkills(UserFishTankInfo& tank, const ActionResult& entry) {
    // The two lists run in parallel: the value at an index belongs to the skill at the same index.
    // They must be cleared together and grow together.
    tank.FishPassiveSkillTypeList.clear();
    tank.FishPassiveSkillValue.clear();
    // The member names serve as keys, so renaming a member of FishPassiveSkillType changes what is
    // asked of the entry. A member added to the enumeration is read here without further work, and
    // FPST_None is left out because it stands for no skill.
    for (const EnumInfo::Member& member : DescribeEnum(AllEnum::FishPassiveSkillType{}).Members()) {
        if (const auto skill = static_cast<AllEnum::FishPassiveSkillType>(member.value);
            skill != AllEnum::FishPassiveSkillType::FPST_None) {
            tank.FishPassiveSkillValue.push_back(entry.Get<double>(member.name));
            tank.FishPassiveSkillTypeList.push_back(skill);
        }
    }
}

void RaiseScaleDot(UserPropInfo& scales) {
    scales.CheckIsModifyMessage();
    const std::optional<int> needed = scales.ScalesPerFish();
    // The dot goes up as soon as the scales suffice: with 10 needed, a count of 10 raises it and 9
    // does not. Without a known need nothing is raised.
    if (needed && scales.PropNum >= *needed) {
        scales.SetIsMessage(true);
    }
}

AllEnum::CollectionType CollectionTypeOf(const ActionResult& entry) {
    using enum AllEnum::CollectionType;
    // Every number other than that of Fish counts as Accessory, so the result is one of these two
    // whatever the server sends. Making and updating a page both go through here and so agree on
    // its type.
    return entry.Get<int>("HandBookType") == static_cast<int>(Fish) ? Fish : Accessory;
}

// Answers false when the tables lack the page's fish or accessory.
bool DescribeFromTables(UserCollectionInfo& page) {
    // The caller must have set CollectionType and BaseId, since they choose the table and the row.
    // When the row is missing, the page keeps the texts it had.
    if (page.CollectionType == AllEnum::CollectionType::Fish) {
        const auto fish = Tables().GetFishData().GetFishBaseInfo(page.BaseId);
        if (fish) {
            page.Name = fish->Name;
            page.Introduction = fish->Introduce;
            page.Rare = fish->RareRatioLevel;
        }
        return fish != nullptr;
    }
    const auto accessory = Tables().GetAccessoryData().GetAccessoryBaseInfo(page.BaseId);
    // An accessory sets no Rare, so that field keeps its value on such a page.
    if (accessory) {
        page.Name = accessory->Name;
        page.Introduction = accessory->Introduce;
    }
    return accessory != nullptr;
}

// Holds what applicants and friends have in common. The nickname is left to the callers, because
// the messages do not agree on what "NickName" means.
void CopyPublicProfile(UserFriendInfo& other, const ActionResult& entry) {
    Copy(entry, "HeadIcon", other.HeadIcon);
    Copy(entry, "ReachLvl", other.MaxLevel);
    Copy(entry, "UnlockFishNumber", other.fishNumber);
}

void CopyFriendProfile(UserFriendInfo& other, const ActionResult& entry) {
    CopyPublicProfile(other, entry);
    other.tip_clear = entry.Get<int>("IsClear") == 1;
    Copy(entry, "UserIdOutSide", other.UserIdOutSide);
    Copy(entry, "IsOnlining", other.isOnline);
    Copy(entry, "DurationLeaveTime", other.durationLeaveTime);
    Copy(entry, "TotalStar", other.startNumber);
}

}  // namespace

void UpdateUserInfo(UserInfo& user, const ActionResult& entry) {
    Copy(entry, "FriendPoint", user.FriendPoint);
    Copy(entry, "NowCountdown", user.NowNextEnergySecond);
    Copy(entry, "NaturalRecoverEnergySecond", user.NextEnergySecond);
    // On the wire diamonds are "Gold" and coins are "Silver".
    Copy(entry, "Gold", user.Diamond);
    // This fills the field named Gold, while the key "Gold" went to Diamond just above. Pairing
    // them by name would swap the two currencies.
    Copy(entry, "Silver", user.Gold);
    Copy(entry, "ReachLvl", user.CurCompleteMaxLevel);
    Copy(entry, "EnergyNum", user.Energy);
    // The server's count already holds the points that were waiting for the currency bar.
    if (const auto currencyBar = PlayerprefsMg::Get(PlayerprefsStr::WEALTH_SHOW_INFO)) {
        currencyBar->Energy = 0;
    }
    Copy(entry, "TotalScore", user.TotalScore);
    Copy(entry, "NickName", user.NickName);
    Copy(entry, "HeadIcon", user.HeadIconId);
    Copy(entry, "RecoveryEnergyTime", user.RecoveryEnergyTime);
    Copy(entry, "DefaultFishbowl", user.DefaultFishTankID);
    Copy(entry, "MaxEnergyNum", user.EnergyMax);
    Copy(entry, "LastIntoLv", user.LastIntoLevelNum);
    Copy(entry, "UserIdOutSide", user.UserIdOutSide);
    Copy(entry, "UserMillisecond", user.LastModifyTime);
    Copy(entry, "LastIntoSeaAreaID", user.LastIntoSeaAreaID);
    // Each child describes one draw pool, and their order matters because of the dot they share.
    for (const ActionResult& draw : entry.Get<RecordList>("Children_10")) {
        UpdateFreeDraw(user, draw);
    }
    // Zero still sets the timer, while a negative countdown leaves it as it is. The value was
    // copied from "NowCountdown" above, so this has to come after that copy.
    if (user.NowNextEnergySecond >= 0) {
        TimerManager::Instance().SetTimeIEnumerator(AllEnum::Timer::Energy, user.NowNextEnergySecond);
    }
    CopyBuffs(user, entry);
}

void UpdateUserAllFishTankInfo(UserAllFishTankInfo& tanks, const ActionResult& entry) {
    Copy(entry, "UserFishbowlMillisecond", tanks.LastModifyTime);
    // Two parallel lists again: AddFishNum takes the value of "AddFishbowlCapacity_Or" and
    // AddMaxEnergy that of "AddEnergyUpperLimit_Or". Assigning them whole keeps repeated updates
    // from making them longer.
    tanks.FishTankEffTypeList = {AllEnum::FishTankEffectType::AddFishNum, AllEnum::FishTankEffectType::AddMaxEnergy};
    tanks.FishTankEffTypeListValue = {entry.Get<float>("AddFishbowlCapacity_Or"),
                                      entry.Get<float>("AddEnergyUpperLimit_Or")};
}

void UpdateUserFishTankInfo(UserFishTankInfo& tank, const ActionResult& entry) {
    tank.SetCurDecorationDegrees(entry.Get<int>("CurrentDecorationDegree"));
    Copy(entry, "FishbowlId", tank.FishTankSoleID);
    CopyKindAndCapacities(tank, entry);
    Copy(entry, "FishbowlFCapacity", tank.CurrUserFishNum);
    Copy(entry, "FishbowlOCapacity", tank.CurrUserAccNum);
    Copy(entry, "LockTime", tank.LockTime);
    // Besides the plain fields, this rebuilds both skill lists, so anything that walks them must
    // not do so across an update.
    CopyPassiveSkills(tank, entry);
    Copy(entry, "FishbowlMillisecond", tank.LastModifyTime);
}

// Sets no stamp: the receiver of a friend's tank writes the snapshot's LastModifyTime from the
// reply itself.
void UpdateFriendFishTankInfo(UserFriendFishTankInfo& tank, const ActionResult& entry) {
    Copy(entry, "FishbowlId", tank.FishTankSoleId);
    CopyKindAndCapacities(tank, entry);
}

void UpdateUserFish(UserFishInfo& fish, const ActionResult& entry) {
    // "FishId" names this one fish and "FishTypeId" its kind in the tables, the number that
    // MakeFishRecord looks up. The same updater fills the player's own fish and those in a
    // friend's snapshot.
    Copy(entry, "FishId", fish.FishSoleId);
    // The odd spelling is the key itself, and tidying it here alone would ask for a different key.
    Copy(entry, "CurrenrFingtingCapacity", fish.CurFightingCapacity);
    Copy(entry, "FishTypeId", fish.FishID);
    Copy(entry, "FishLevel", fish.Level);
    Copy(entry, "FishValuation", fish.SelOutValuation);
    Copy(entry, "FishGrowHours", fish.GrowPoint);
    fish.IsHungry = IsMarked(entry, "IsFishHunger");
    Copy(entry, "Duration", fish.OverTime);
    // FishTankSoleId is the particular tank the fish lives in, and FishTankID on the next line is
    // that tank's kind.
    Copy(entry, "FishbowlId", fish.FishTankSoleId);
    Copy(entry, "FishbowlTypeId", fish.FishTankID);
    Copy(entry, "Time", fish.GetFishTime);
    Copy(entry, "Place", fish.GetWay);
    // IsNewGet is a number, not a truth value, so the mark is turned into 1 or 0.
    fish.IsNewGet = IsMarked(entry, "NewSign") ? 1 : 0;
    Copy(entry, "FeedTime", fish.LastFeedTime);
    Copy(entry, "Reproduce", fish.CurBreadNum);
    Copy(entry, "AllDuration", fish.SatiationTime);
    Copy(entry, "LastPropsId", fish.CurrentFodderId);
    Copy(entry, "MaxReproduce", fish.BreadMaxNum);
    Copy(entry, "ActiveSkillType", fish.ActiveSkillType);
    Copy(entry, "ActiveConsumeMP", fish.SkillEnergyValue);
    Copy(entry, "PassiveSkillType", fish.PassiveeSkillType);
    Copy(entry, "PassiveSkillTotal", fish.PSTriggerProbability);
    Copy(entry, "GrowthVal", fish.PSGrowUpValue);
    Copy(entry, "MaxSpSkillRewardNumber", fish.PSAddValueMax);
    Copy(entry, "MinSpSkillRewardNumber", fish.PSAddValueMin);
    fish.IsBattle = entry.Get<int>("IsFighting") == 1;
    Copy(entry, "BattlePosition", fish.BattlePosType);
    Copy(entry, "FishMillisecond", fish.LastModifyTime);
    Copy(entry, "InitFishFightingCapacity", fish.StartFightingCapacity);
    // Every number but zero counts here, unlike "IsFighting" above, where 1 alone means yes.
    fish.SetIsNeedAdvenced(entry.Get<int>("Advanced") != 0);
    Copy(entry, "AdvancedNumber", fish.AdvancedTime);
}

void UpdateUserAccInfo(UserAccessoryInfo& accessory, const ActionResult& entry) {
    Copy(entry, "OrnamentId", accessory.AccessorySoleId);
    Copy(entry, "OrnamentTypeId", accessory.AccessoryId);
    Copy(entry, "FishbowlTypeId", accessory.FishTankID);
    Copy(entry, "FishbowlId", accessory.FishTankSoleId);
    accessory.IsIntoFlag = IsMarked(entry, "Sign");
    Copy(entry, "BuffLv", accessory.LockLevel);
    accessory.IsNewGet = IsMarked(entry, "NewSign") ? 1 : 0;
    // Position, rotation and scale each arrive as three separate numbers whose keys differ in the
    // ending, so the rotation comes from XRota, YRota and ZRota.
    accessory.AccPositon.Fill(VectorOf(entry, "Pos"));
    accessory.AccRotation.Fill(VectorOf(entry, "Rota"));
    accessory.AccScale.Fill(VectorOf(entry, "Scale"));
    Copy(entry, "ReceiveGoldTime", accessory.LastGetGoldTime);
    Copy(entry, "OrnamentMillisecond", accessory.LastModifyTime);
}

void UpdateUserLevelInfo(UserLevelInfo& level, const ActionResult& entry) {
    Copy(entry, "StageNum", level.LevelId);
    Copy(entry, "StageScoreStar", level.StarNum);
    Copy(entry, "StageScoreDetail", level.Score);
    // The stamp is copied along with the values it describes, so that a later entry is compared
    // with what the record really holds.
    Copy(entry, "ScoreItemeMillisecond", level.LastModifyTime);
}

void UpdateUserPropInfo(UserPropInfo& prop, const ActionResult& entry) {
    Copy(entry, "PropsId", prop.PropSoleId);
    // "PropsEquipName" carries the number of the prop's kind, not a text. MakePropRecord looks the
    // kind up under the same key.
    Copy(entry, "PropsEquipName", prop.PropTypeId);
    Copy(entry, "PropsMillisecond", prop.LastModifyTime);
    Copy(entry, "PropFirstGetTime", prop.FirstGetTime);
    Copy(entry, "PropsEquipNum", prop.PropNum);
    // Must follow the copies above: the test reads PropTypeId, and RaiseScaleDot compares the new
    // PropNum.
    if (IsFishScale(prop.PropTypeId)) {
        RaiseScaleDot(prop);
    }
}

void UpdateUserCollectionInfo(UserCollectionInfo& page, const ActionResult& entry) {
    Copy(entry, "HandBookId", page.BaseId);
    page.IsUnLock = entry.Get<int>("HandBookSign") == 1;
    page.CollectionType = CollectionTypeOf(entry);
    page.IsNew = entry.Get<int>("NewSign") == 1;
    page.IsReceive = entry.Get<int>("ReceiveSign") == 1;
    Copy(entry, "HandBookMillisecond", page.LastModifyTime);
    // The id is derived from type and BaseId, so both have to be set by now. The table lookup
    // below relies on the same two.
    page.CollectionId = UserCollectionInfo::GetCollectionId(static_cast<int>(page.CollectionType), page.BaseId);
    DescribeFromTables(page);
}

void UpdateUserStoryInfo(UserStoryInfo& story, const ActionResult& entry) {
    Copy(entry, "StoryTypeId", story.StoryId);
    // The first action's keys carry no number while the others end in theirs: "StoryNewSign"
    // belongs to action1New and "StoryNewSign2" to action2New.
    story.action1New = entry.Get<int>("StoryNewSign") == 1;
    story.action1Unlock = entry.Get<int>("StorySign") == 1;
    story.action2New = entry.Get<int>("StoryNewSign2") == 1;
    story.action2Unlock = entry.Get<int>("StorySign2") == 1;
    story.action3New = entry.Get<int>("StoryNewSign3") == 1;
    story.action3Unlock = entry.Get<int>("StorySign3") == 1;
    story.actionUnlock = entry.Get<int>("IsArriveSeaArea") == 1;
    Copy(entry, "NowStoryStar", story.StarNum);
    Copy(entry, "StoryMillisecond", story.LastModifyTime);
}

void UpdateUserAchievementInfo(UserAchievementInfo& medal, const ActionResult& entry) {
    Copy(entry, "MedalId", medal.AchievementId);
    Copy(entry, "MedalType", medal.AchievementType);
    Copy(entry, "MedalGetCondition", medal.Count);
    Copy(entry, "MedalDescribe", medal.Introduction);
    Copy(entry, "MedalChineseName", medal.Name);
    Copy(entry, "RewardType", medal.RewardType);
    Copy(entry, "RewardTypeId", medal.RewardId);
    Copy(entry, "RewardNumber", medal.RewardNum);
    // The sign runs the other way round from the field: a LockSign of 0 means locked, and 1 gives
    // false.
    medal.AchievementIsLock = entry.Get<int>("LockSign") == 0;
    Copy(entry, "MedalMillisecond", medal.LastModifyTime);
    medal.RewordIsReceive = entry.Get<int>("ReceiveSign") == 1;
    // Here 2 means that the player has looked at it. Elsewhere "NewSign" is compared with 1 or
    // read as the text "T", so the tests cannot be shared.
    medal.RewordIsCheck = entry.Get<int>("NewSign") == 2;
}

void UpdateUserBattleInfo(UserBattleFishInfo& slot, const ActionResult& entry) {
    Copy(entry, "BattleType", slot.BattlePosType);
    Copy(entry, "FishId", slot.FishSoleId);
    Copy(entry, "FishTypeId", slot.FishID);
    slot.IsUnLockFlag = entry.Get<int>("Unlock") == 1;
    slot.IsBattleFlag = entry.Get<int>("IsFighting") == 1;
    Copy(entry, "BattleMillisecond", slot.LastModifyTime);
    // The line-up calls this "SkillClass" and the fish entry "ActiveSkillType", yet both fill a
    // field named ActiveSkillType.
    Copy(entry, "SkillClass", slot.ActiveSkillType);
    Copy(entry, "ActiveConsumeMP", slot.SkillEnergyValue);
    Copy(entry, "FishbowlId", slot.FishTankSoleId);
    Copy(entry, "FishbowlTypeId", slot.FishTankID);
    Copy(entry, "Rarity", slot.RareRatioLevel);
    Copy(entry, "UnLockCondition", slot.UnLockLevelNo);
}

void UpdateUserAllBattleFishInfo(UserAllBattleFishInfo& lineUp, const ActionResult& entry) {
    Copy(entry, "AllBattleTotal", lineUp.BattleFishMaxNum);
    Copy(entry, "UnlockTotal", lineUp.CurUnLockNum);
    Copy(entry, "BattleTotal", lineUp.CurBattlekNum);
    // The leading underscore belongs to the key, here and on the next line.
    Copy(entry, "_userBattleMillisecond", lineUp.LastModifyTime);
    Copy(entry, "_totalFitingCapacity", lineUp.CurtFightingCapacityTotal);
}

void UpdateUserFishCallInfo(UserFishCallInfo& call, const ActionResult& entry) {
    Copy(entry, "CallType", call.FishCallType);
    Copy(entry, "CallFinishTime", call.FinishTime);
    Copy(entry, "CallRewardId", call.RewardId);
    Copy(entry, "CallFishId", call.CallingFishSoleId);
    call.RewardIsReceive = entry.Get<int>("CallRewardReceive") == 1;
    // SoleId identifies the call itself, while CallingFishSoleId above identifies the fish that
    // takes part in it.
    Copy(entry, "ReproductionId", call.SoleId);
    Copy(entry, "ReproductionMillisecond", call.LastModifyTime);
}

void UpdateUserAdInfo(UserAdInfo& counter, const ActionResult& entry) {
    Copy(entry, "AdType", counter.adTypeTime);
    Copy(entry, "NowAdNumber", counter.CurTime);
    Copy(entry, "AdMaxNumber", counter.MaxTime);
    // The counts are dated by the local clock, cut down to the start of the day, so updates made
    // on the same day get equal dates.
    counter.date = StartOfDay(LocalClock::Now());
}

// Takes the type that single goods and packages share, so the package updater can reuse it. ShopId
// is not written here: the merge passes it to the record's constructor.
void UpdateUserShopItemInfo(ShopOffer& offer, const ActionResult& entry) {
    Copy(entry, "GoodsId", offer.SoleId);
    Copy(entry, "ClientGoodsType", offer.AssetsType);
    Copy(entry, "GoodsTypeId", offer.BaseId);
    Copy(entry, "GoodsChineseName", offer.Name);
    Copy(entry, "Price", offer.Price);
    Copy(entry, "DiscountPrice", offer.Discount);
    // "GoodsPosition" becomes ShopType, and "PriceType" on the next line becomes plain Type. They
    // are easily mixed up.
    Copy(entry, "GoodsPosition", offer.ShopType);
    Copy(entry, "PriceType", offer.Type);
    Copy(entry, "GoodsDescribe", offer.Introduction);
    Copy(entry, "GoodsTag", offer.ShopTag);
    Copy(entry, "Number", offer.Num);
    Copy(entry, "SellState", offer.ShopState);
    Copy(entry, "BuyTatal", offer.Fre);
    Copy(entry, "RemainedTime", offer.OverTime);
    Copy(entry, "LimitStartTime", offer.SaleTime);
    Copy(entry, "ShopMillisecond", offer.LastModifyTime);
    Copy(entry, "ConditionDescribe", offer.LockIntroduction);
}

void UpdateUserShopPackageInfo(UserShopPackageInfo& package, const ActionResult& entry) {
    // A package is itself an offer with a price and a position, so those fields come first. Its
    // contents are then rebuilt from the children.
    UpdateUserShopItemInfo(package, entry);
    package.ShopPackageList.clear();
    for (const ActionResult& goods : entry.Get<RecordList>("Children_1")) {
        UserShopPackageInfo::ShopPackage& content = package.ShopPackageList.emplace_back();
        Copy(goods, "ShoppingTypeId", content.BaseId);
        Copy(goods, "GoodsNumber", content.Num);
        Copy(goods, "ClientGoodsType", content.AssetsType);
    }
}

// None of the three friend updaters writes UserId or LastModifyTime. Their messages use different
// keys for these, so MergeFriends does it before it calls them.
void UpdateApplicantInfo(UserFriendInfo& other, const ActionResult& entry) {
    CopyPublicProfile(other, entry);
    Copy(entry, "NickName", other.NiceName);
    Copy(entry, "FriendEnumType", other.friendType);
}

void UpdateSingleFriendInfo(UserFriendInfo& other, const ActionResult& entry) {
    CopyFriendProfile(other, entry);
    Copy(entry, "CustomNickName", other.CustomNickName);
    Copy(entry, "NickName", other.NiceName);
    Copy(entry, "FriendEnumType", other.friendType);
    // The two energy fields test for different numbers: "ReceiceEnergy" must be 2 and "GiftEnergy"
    // must be 0. A value of 1 makes either of them false.
    other.getPower = entry.Get<int>("ReceiceEnergy") == 2;
    other.sendPower = entry.Get<int>("GiftEnergy") == 0;
}

void UpdateChangedFriendInfo(UserFriendInfo& other, const ActionResult& entry) {
    CopyFriendProfile(other, entry);
    // Unlike the friend list, this message calls the player's own name for the friend "NickName".
    Copy(entry, "NickName", other.CustomNickName);
    Copy(entry, "FriendNickName", other.NiceName);
    // The type is set, not read, so a player who was held as an applicant turns into a friend in
    // the same record.
    other.friendType = AllEnum::FriendType::Friend;
}

void UpdateUserMailInfo(UserMailInfo& mail, const ActionResult& entry) {
    // Attachments are rebuilt with every update, since appending would double them when a mail
    // arrives again with a newer stamp.
    mail.AnnexList.clear();
    for (const ActionResult& goods : entry.Get<RecordList>("Children_1")) {
        ShowItemInfo& annex = mail.AnnexList.emplace_back();
        Copy(goods, "GoodsType", annex.AssetsType);
        Copy(goods, "GoodsTypeId", annex.ImageId);
        Copy(goods, "GoodsNumber", annex.Number);
    }
    Copy(entry, "RemoveDate", mail.ExpiredDate);
    Copy(entry, "FromUserName", mail.From);
    Copy(entry, "Content", mail.Info);
    Copy(entry, "MailMillisecond", mail.LastModifyTime);
    Copy(entry, "MailId", mail.MailId);
    mail.MailIsCheck = entry.Get<int>("IsRead") == 1;
    mail.RewardIsReceive = entry.Get<int>("ReceiveSign") == 1;
    Copy(entry, "SendDate", mail.Time);
    Copy(entry, "Title", mail.Title);
}

void UpdateCompletedGuides(UserGuideInfo& guide, const ActionResult& reply, const char* listKey) {
    // A missing list and an empty one differ: the first keeps the completed guides, the second
    // clears them.
    if (reply[listKey].IsNone()) {
        return;
    }
    guide.CompleteGuideList.clear();
    for (const ActionResult& entry : reply.Get<RecordList>(listKey)) {
        guide.CompleteGuideList.push_back(entry.Get<int>("GuideId"));
    }
}

void UpdateRewardPreview(UserInfo& user, const ActionResult& reply) {
    // The preview is replaced as a whole, and an empty list leaves none.
    user.RewardInfoList.clear();
    for (const ActionResult& entry : reply.Get<RecordList>("Children_1")) {
        RewardInfo& reward = user.RewardInfoList.emplace_back();
        Copy(entry, "DrawType", reward.fishCrystal);
        Copy(entry, "BaseType", reward.ShowItemInfo.AssetsType);
        Copy(entry, "BaseTypeId", reward.ShowItemInfo.ImageId);
        Copy(entry, "RewardRare", reward.rare);
    }
}

std::shared_ptr<UserFishTankInfo> MakeTankRecord(const ActionResult& entry) {
    const int id = entry.Get<int>("FishbowlTypeId");
    const auto kind = Tables().GetFishTankData().GetFishTankBaseInfo(id);
    return kind ? std::make_shared<UserFishTankInfo>(*kind) : SkipUnknown("tank", id);
}

std::shared_ptr<UserFishInfo> MakeFishRecord(const ActionResult& entry) {
    const int id = entry.Get<int>("FishTypeId");
    const auto kind = Tables().GetFishData().GetFishBaseInfo(id);
    // The second lookup needs the rarity from the first, so it is skipped when the kind is
    // unknown.
    const auto profile = kind ? Tables().GetFishData().GetFingerlingBaseInfo(kind->RareRatioLevel) : nullptr;
    // Testing the profile is enough, because it can be present only when the kind was found. The
    // log names the fish's kind even if it was the row for its rarity that was missing.
    return profile ? std::make_shared<UserFishInfo>(*kind, *profile) : SkipUnknown("fish", id);
}

std::shared_ptr<UserAccessoryInfo> MakeAccessoryRecord(const ActionResult& entry) {
    const int id = entry.Get<int>("OrnamentTypeId");
    const auto kind = Tables().GetAccessoryData().GetAccessoryBaseInfo(id);
    return kind ? std::make_shared<UserAccessoryInfo>(*kind) : SkipUnknown("accessory", id);
}

std::shared_ptr<UserPropInfo> MakePropRecord(const ActionResult& entry) {
    const int id = entry.Get<int>("PropsEquipName");
    const auto kind = Tables().GetPropData().GetPropBaseInfo(id);
    return kind ? std::make_shared<UserPropInfo>(*kind) : SkipUnknown("prop", id);
}

std::shared_ptr<UserCollectionInfo> MakeCollectionRecord(const ActionResult& entry) {
    // The page is made before the lookup because DescribeFromTables works on a page. If the tables
    // lack it, the page is dropped and null returned.
    auto page = std::make_shared<UserCollectionInfo>();
    page->CollectionType = CollectionTypeOf(entry);
    Copy(entry, "HandBookId", page->BaseId);
    return DescribeFromTables(*page) ? page : SkipUnknown("collection entry", page->BaseId);
}

bool RestartCountdown(AllEnum::Timer timer, const std::string& serverDeadline) {
    // When the text cannot be read as a time, the timer is not touched, so a countdown already
    // running goes on.
    const std::optional<DateTime> deadline = ParseDateTime(serverDeadline);
    if (deadline) {
        TimerManager::Instance().SetTimeIEnumerator(timer, GameConfig::SecondsUntil(*deadline));
    }
    return deadline.has_value();
}

}  // namespace marlune
