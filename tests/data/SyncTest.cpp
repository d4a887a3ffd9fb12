// UserDataManager, fed with messages that have been through the real wire layouts.
#include <time.h>

#include "BusWatch.h"
#include "LogWatch.h"
#include "core/GameConfig.h"
#include "core/Messaging.h"
#include "core/TimerManager.h"
#include "data/player/RecordIndex.h"
#include "data/sync/UserDataManager.h"
#include "engine/device/Device.h"
#include "engine/reflect/JsonFields.h"
#include "net/NetReader.h"
#include "net/messages/Actions.h"
#include "net/messages/Catalogue.h"
#include "net/wire/Codec.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

using Events = std::vector<int>;
using Ids = std::vector<int>;

// Ids of fish that the game's tables define. Lookups of names and rarity depend on them, so they
// cannot be swapped for arbitrary numbers.
constexpr int kClownfish = 7;
constexpr int kRareFish = 9;
// An id that the tables lack, for entries that must be skipped.
constexpr int kUnknown = 777;

// Works on its own copy, and a key that is already there gets the new value. This is how tests
// replace one list of a full sync and keep the rest.
ActionResult With(ActionResult record, const ActionParam& changes) {
    for (const auto& [key, value] : changes.ToArray()) {
        record.Set(key, value);
    }
    return record;
}

// soleId names one owned fish, while kind is its species in the tables. The stamp decides in
// pushes whether the entry counts as changed.
ActionResult Fish(int soleId, const char* stamp, int level = 1, int kind = kClownfish) {
    return {{"FishId", soleId}, {"FishTypeId", kind}, {"FishLevel", level}, {"FishMillisecond", stamp}};
}

// The sign "T" is read as true for IsIntoFlag, and YPos alone gives the position (0, 2.5, 0).
ActionResult Accessory(int soleId, const char* stamp, int kind = 1) {
    return {{"OrnamentId", soleId},
            {"OrnamentTypeId", kind},
            {"OrnamentMillisecond", stamp},
            {"Sign", "T"},
            {"YPos", 2.5f}};
}

// The id serves as the tank's type as well, so it must be one that the tables define. Fish go into
// lists under Children_1 and accessories under Children_2.
ActionResult Tank(const char* stamp, const ActionParam& lists, int id = 1) {
    return With({{"FishbowlId", id},
                 {"FishbowlTypeId", id},
                 {"FishbowlMillisecond", stamp},
                 {"MaxFishbowlFCapacity", 12},
                 {"MaxFishNumber", 24},
                 {"FPST_Add_EnergyGet", 0.5}},
                lists);
}

ActionResult Level(int id, int stars, const char* stamp) {
    return {{"StageNum", id}, {"StageScoreStar", stars}, {"ScoreItemeMillisecond", stamp}};
}

// The two ids are used in different places: lookups go by the kind, such as 21, while the stamps
// of a login name the sole id, such as 31.
ActionResult Prop(int soleId, int kind, int count, const char* stamp) {
    return {{"PropsId", soleId}, {"PropsEquipName", kind}, {"PropsEquipNum", count}, {"PropsMillisecond", stamp}};
}

// The position is always 4, so the shop id of GoodsKey(5, 21) is 5400021.
ActionResult GoodsKey(int assetsType, int baseId) {
    return {{"ClientGoodsType", assetsType}, {"GoodsPosition", 4}, {"GoodsTypeId", baseId}};
}

ActionResult Goods(int assetsType, int baseId, const char* stamp) {
    return With(GoodsKey(assetsType, baseId), {{"ShopMillisecond", stamp}, {"DiscountPrice", 25.0f}});
}

// A page's id joins its type and the fish: type 1 and fish 9 give 10009.
ActionResult Page(int fishId, int isNew, const char* stamp) {
    return {{"HandBookType", 1}, {"HandBookId", fishId}, {"NewSign", isNew}, {"HandBookMillisecond", stamp}};
}

// The slot is always unlocked, so isFighting at 0 makes it open and empty, which is what raises
// the line-up dot.
ActionResult Slot(int position, int isFighting, const char* stamp) {
    return {{"BattleType", position}, {"Unlock", 1}, {"IsFighting", isFighting}, {"BattleMillisecond", stamp}};
}

// The reply of a complete sync, with one or two entries in each list. The stamps of the entries
// run from 1001 to 1013 and each set's own stamp is its name, so a test can tell from a stamp
// alone where it came from. The wire's names do not match the records': "Gold" ends up as Diamond
// and "Silver" as Gold.
ActionResult FullSync() {
    ActionResult reply{
        {"Gold", 50},
        {"Silver", 3000},
        {"NowCountdown", -1},
        {"Speed", 50},
        {"AllBattleTotal", 4},
        {"_totalFitingCapacity", 104},
        {"Children_1", RecordList{Tank("1001", {{"Children_1", RecordList{Fish(11, "1002"), Fish(12, "1003")}},
                                                {"Children_2", RecordList{Accessory(21, "1004")}}})}},
        {"Children_2", RecordList{Level(1, 2, "1005")}},
        {"Children_3", RecordList{Prop(31, 21, 5, "1006")}},
        {"Children_4", RecordList{With(Goods(7, 1, "1007"),
                                       {{"Children_1", RecordList{{{"ShoppingTypeId", 2}, {"GoodsNumber", 3}}}}}),
                                  Goods(5, 21, "1008")}},
        {"Children_5", RecordList{Page(kRareFish, 0, "1009")}},
        {"Children_6", RecordList{{{"StoryTypeId", 1}, {"StoryMillisecond", "1010"}}}},
        {"Children_7", RecordList{{{"MedalId", 41}, {"MedalMillisecond", "1011"}}}},
        {"Children_8", RecordList{{{"GuideId", 1}}, {{"GuideId", 4}}}},
        {"Children_9", RecordList{Slot(0, 1, "1012")}},
        {"Children_11", RecordList{{{"ReproductionId", 1}, {"CallType", 1}, {"ReproductionMillisecond", "1013"}}}},
        {"Children_13", RecordList{{{"AdType", 2}, {"AdMaxNumber", 3}}}},
        {"UserType", 1},
        {"UserMailType", 1},
        {"UserBattleType", 1},
        {"_userBattleMillisecond", "Battle"}};
    // Each set needs its flag at 1, or its list is ignored. Mail and battle are written out above,
    // since their keys do not follow this pattern.
    for (const std::string set :
         {"Fishbowl", "Score", "Bag", "Shop", "HandBook", "Story", "Medal", "Guide", "Reproduction"}) {
        // The wire spells this one key with a small f.
        reply.Set(set == "Fishbowl" ? "UserfishbowlType" : "User" + set + "Type", 1);
        reply.Set("User" + set + "Millisecond", set);
    }
    return reply;
}

// Feeds messages to the manager and looks at the events, the records and the stamps of the next
// login. Each test begins with an empty data folder unless its fixture fills it.
class Sync : public EngineTest {
protected:
    Sync() {
        // A fixed time of nine in the morning, from which the countdown tests work out their exact
        // seconds.
        LocalClock::Set(JoinDate({2027, 3, 10, 9}));
        Start();
    }

    // Asking for the instance makes sure that the manager exists to receive messages. The watch is
    // built anew, since the old one belonged to the engine before.
    void Start() {
        UserDataManager::Instance();
        bus.emplace();
    }

    // Use this rather than RestartEngine alone, or the events of the new engine go unwatched.
    void Restart() {
        RestartEngine();
        Start();
    }

    // Answers with the events that the message caused.
    Events Receive(int what, const ActionResult& values) {
        // The reply is encoded and decoded by the layout of its message number, so the merge gets
        // the types and defaults that a real frame would give it.
        const wire::Fields& fields = wire::FindLayout(what)->reply;
        NetReader reader(nullptr);
        reader.SetBuffer(wire::WriteReply(fields, values));
        PostToClient(what, Payload(wire::ReadReply(fields, reader)));
        // The events are taken straight after the post, so this relies on the message being
        // handled within that call. Taking them also leaves the watch empty for the next message.
        return bus->Take();
    }

    // A successful result with its entries under Children_1, as most pushes have them. Keys in
    // more are applied last and win over these.
    Events Push(int what, const RecordList& entries, const ActionParam& more = {}) {
        return Receive(what, With({{"_result", 1}, {"Children_1", entries}}, more));
    }

    // The stamps that a login sends, each as "category/id=stamp", without the player's own.
    std::string LogIn(const std::string& userId) {
        // Set before the message is posted, because the manager compares it with the account that
        // the cached records belong to.
        User()->UserId = userId;
        const LogWatch log;
        PostToClient(GameMessageDefine::Login_Success_Msg);
        EXPECT_EQ(errors.Take("Url is error"), 1) << "one request, which has no server to go to here";
        // The stamps are read from the log line of the request, whose JSON begins at the first
        // '['.
        const auto line = std::ranges::find_if(log.lines, [](auto& text) { return text.starts_with("更新用户信息"); });
        std::vector<Action24049::JsonChangeInfo> changes;
        ReadJson(line == log.lines.end() ? "" : line->substr(line->find('[')), changes, "the request");
        // The player's own stamp must come first, as category 0. If nothing was parsed, at()
        // throws here instead of reading past the end.
        EXPECT_TRUE(changes.at(0).JsonType == 0 && changes.at(0).JsonMillisecond);
        std::string stamps;
        for (const auto& change : std::span(changes).subspan(1)) {
            // An absent stamp becomes "-". Id 0 stands for a category as a whole, so "2/0=Score
            // 2/1=1005 " is the stamp of all levels and then that of level 1. Each part ends in a
            // space, the last one too.
            stamps +=
                fmt::format("{}/{}={} ", change.JsonType, change.JsonTypeId, change.JsonMillisecond.value_or("-"));
        }
        return stamps;
    }

    static UserDataRoot& Root() { return UserDataRoot::Instance(); }
    static std::shared_ptr<UserInfo> User() { return Root().GetUserData().GetUserInfo(); }
    // Null when the player does not have the tank.
    static std::shared_ptr<UserFishTankInfo> TankOf(int id) {
        return Root().GetUserAllFishTankData().GetUserFishTankInfo(id);
    }

    // Optional so that Start can replace it at every restart.
    std::optional<BusWatch> bus;
};

// Starts from an account that has been through one full sync.
class Synced : public Sync {
protected:
    // The restart makes the tests begin with records loaded from files, and drops the events of
    // the sync.
    Synced() {
        User()->UserId = "10";
        Receive(24049, FullSync());
        Restart();
    }
};

// What a login sends when nothing is cached: one entry for each category, none with a stamp.
const std::string kNoStamps = "1/0=- 2/0=- 3/0=- 4/0=- 5/0=- 6/0=- 7/0=- 8/0=- 9/0=- 10/0=- ";
// What a login sends after FullSync. Tutorial, battle and fish calls send only the stamp of the
// whole, and the fish inside a tank are not listed.
const std::string kFullStamps =
    "1/0=Fishbowl 1/1=1001 2/0=Score 2/1=1005 3/0=Bag 3/31=1006 4/0=Shop 4/5400021=1008 4/7400001=1007 "
    "5/0=HandBook 5/10009=1009 6/0=Story 6/1=1010 7/0=Medal 7/41=1011 8/0=Guide 9/0=Battle 10/0=Reproduction ";

TEST_F(Sync, DeviceFieldsAreFilledOnlyBeforeTheFirstLogin) {
    EXPECT_EQ(User()->DeviceID, Device::UniqueId());
    EXPECT_EQ(User()->RetailId, "Test");
    User()->IsFirstLogin = false;
    User()->DeviceID = "kept";
    // Unlike the device's id, the screen's width is filled in at every start, so this 1 does not
    // last.
    User()->ScreenWidth = 1;
    Restart();
    EXPECT_EQ(User()->DeviceID, "kept");
    EXPECT_EQ(User()->ScreenWidth, 1080);
}

TEST_F(Sync, AFirstSyncFillsAnEmptyCacheAndWritesItAtOnce) {
    EXPECT_EQ(LogIn("10"), kNoStamps);
    // The player's dots are announced first, and -3001 closes the sync once everything is merged.
    EXPECT_EQ(Receive(24049, FullSync()), (Events{-124, -124, -124, -3001}));

    EXPECT_EQ(User()->Diamond, 50);
    EXPECT_EQ(User()->Gold, 3000);
    // The sync turns these dots on because tanks and offers are new to the cache. Mail stays off
    // since UserMailType is 1, and the one battle slot already has a fish.
    EXPECT_TRUE(User()->FishTankMessage() && User()->ShopMessage);
    EXPECT_FALSE(User()->MailMessage || User()->DiaryMessage || User()->FishBattleMessage());
    // ReadUserInfo goes to the file instead of the record in memory, which shows that the sync has
    // been written without waiting for the end.
    const auto tank = Root().GetUserAllFishTankData().ReadUserInfo()->FishTankInfoList.at(0);
    EXPECT_EQ(std::pair(tank->CurrContainFish, tank->ContainMaxFish), std::pair(12, 24));
    // FPST_Add_EnergyGet lands in the seventh place, and the skills that the reply leaves out are
    // 0.
    EXPECT_EQ(tank->FishPassiveSkillValue, (std::vector<double>{0, 0, 0, 0, 0, 0, 0.5}));
    EXPECT_EQ(tank->UserFishInfoList.at(1)->Name, "小丑鱼");
    EXPECT_TRUE(tank->UserAccInfoList.at(0)->IsIntoFlag);
    EXPECT_EQ(tank->UserAccInfoList.at(0)->AccPositon.V3(), Vec3(0, 2.5f, 0));
    EXPECT_EQ(Root().GetUserAllShopItemData().GetUserShopItemInfo(5400021)->Discount, 25);
    EXPECT_EQ(Root().GetUserAllShopItemData().GetUserShopPackageInfo(7400001)->ShopPackageList.at(0).Num, 3);
    EXPECT_EQ(Root().GetUserAllDiaryData().GetUserCollectionInfo(10009)->Rare, 2);
    // Pages, stories and medals share one record, whose stamp is that of the set merged last. Each
    // set's own stamp is still kept for the login.
    EXPECT_EQ(Root().GetUserAllDiaryData().GetUserAllDiaryInfo()->LastModifyTime, "Medal");
    EXPECT_EQ(Root().GetUserAllBattleFishData().GetUserAllBattleFishInfo()->CurtFightingCapacityTotal, 104);
    // Only the day is kept, without the nine hours of the clock.
    EXPECT_EQ(Root().GetUserAllAdData().GetUserAdInfo(AllEnum::AdTypeTime::Crystal)->date, JoinDate({2027, 3, 10}));
}

TEST_F(Synced, ASyncIntoAStaleCacheUpdatesInPlaceAndRemovesNothing) {
    EXPECT_EQ(LogIn("10"), kFullStamps);
    // Held across the sync, so that the check on its level also proves that the record was updated
    // and not replaced.
    const auto fish = TankOf(1)->UserFishInfoList.at(0);
    // Fish 11, level 1 and prop 31 come with the stamps they already have but with new values, and
    // fish 12 is left out, to show which kinds go by the stamp and whether absence means removal.
    Receive(24049, With(FullSync(),
                        {{"Speed", 8},
                         {"Children_1", RecordList{Tank("1001", {{"Children_1", RecordList{Fish(11, "1002", 6)}}})}},
                         {"Children_2", RecordList{Level(1, 3, "1005"), Level(2, 1, "2000")}},
                         {"Children_3", RecordList{Prop(31, 21, 99, "1006")}},
                         {"Children_8", RecordList{{{"GuideId", 8}}}}}));

    EXPECT_EQ(fish->Level, 6) << "fish are applied whatever their stamp";
    // Fish 12 was not in the reply and is still there.
    EXPECT_EQ(TankOf(1)->UserFishInfoList.size(), 2u);
    EXPECT_EQ(Root().GetUserAllLevelData().GetUserLevelInfo(1)->StarNum, 3);
    EXPECT_NE(Root().GetUserAllLevelData().GetUserLevelInfo(2), nullptr);
    EXPECT_EQ(Root().GetUserAllPropData().GetUserPropInfo(21)->PropNum, 5) << "props are not";
    const auto guide = Root().GetUserGuideData().GetUserGuideInfo();
    // The reply's 8 does not lower the progress of 50 in a full sync, although push 24006 can do
    // so. The list of finished steps, in contrast, is replaced as a whole.
    EXPECT_EQ(guide->CurrGuideProcess, 50);
    EXPECT_EQ(guide->CompleteGuideList, Ids{8});
}

TEST_F(Synced, ASyncWithoutFlagsChangesOnlyTheMailDot) {
    // The gold comes without UserType, and the levels with a flag of 2 instead of 1, so both are
    // passed over. The mail dot comes on because UserMailType is absent.
    EXPECT_EQ(Receive(24049, {{"Silver", 1}, {"UserScoreType", 2}, {"Children_2", RecordList{Level(2, 1, "2000")}}}),
              Events{-3001});
    EXPECT_TRUE(User()->MailMessage);
    EXPECT_EQ(User()->Gold, 3000);
    // The stamps are unchanged, so the next login asks for the same differences as before.
    EXPECT_EQ(LogIn("10"), kFullStamps);
}

TEST_F(Synced, AnotherAccountStartsFromEmptyRecordsInPlace) {
    const auto tanks = Root().GetUserAllFishTankData().GetUserAllFishTankInfo();
    // A user id other than the cached one empties the records before the stamps are collected, so
    // nothing of account 10 is claimed for account 11.
    EXPECT_EQ(LogIn("11"), kNoStamps);
    // The list is emptied inside the record that was already held, so pointers taken earlier go on
    // showing the current account.
    EXPECT_TRUE(tanks->FishTankInfoList.empty());

    Receive(24049, With(FullSync(), {{"Speed", 0}}));
    EXPECT_EQ(tanks->FishTankInfoList.size(), 1u);
    // Read from the file: the progress of 50 from the first account must not survive there.
    EXPECT_EQ(Root().GetUserGuideData().ReadUserGuideInfo()->CurrGuideProcess, 0);
    EXPECT_EQ(LogIn("11"), kFullStamps);
}

TEST_F(Synced, ARegistrationEmptiesTheRecordsEvenUnderTheOldUserId) {
    // The user id stays "10", which alone would keep the cache, so only the registration can have
    // emptied it.
    Receive(21002, {});
    EXPECT_EQ(LogIn("10"), kNoStamps);
}

TEST_F(Sync, EntriesThatTheTablesLackAreSkipped) {
    const Events events = Receive(
        24049,
        With(FullSync(),
             {{"Children_1", RecordList{Tank("1", {}, kUnknown),
                                        Tank("1", {{"Children_1", RecordList{Fish(1, "1", 1, kUnknown), Fish(2, "1")}},
                                                   {"Children_2", RecordList{Accessory(1, "1", kUnknown)}}})}},
              {"Children_3", RecordList{Prop(1, kUnknown, 1, "1")}},
              {"Children_5", RecordList{Page(kUnknown, 1, "1")}}}));

    // The sync runs to its end in spite of the skipped entries.
    EXPECT_EQ(events.back(), -3001);
    EXPECT_EQ(errors.Take("which the tables do not define"), 5);
    // Errors about files that do not exist yet are expected here and are dropped.
    errors.Take("failled");
    EXPECT_EQ(TankOf(kUnknown), nullptr);
    // Only fish 2 is left, so one bad entry does not cost its neighbours their place.
    EXPECT_EQ(TankOf(1)->UserFishInfoList.size(), 1u);
    EXPECT_TRUE(TankOf(1)->UserAccInfoList.empty());
    EXPECT_TRUE(Root().GetUserAllPropData().GetUserAllPropInfo()->UserPropInfoList.empty());
    EXPECT_TRUE(Root().GetUserAllDiaryData().GetUserAllDiaryInfo()->UserCollectionInfoList.empty());
}

TEST_F(Synced, AFailedResultChangesAndPostsNothing) {
    for (const int what : {24050, 24051, 24052, 24053, 24054, 24055, 24056, 24057, 24058, 24082, 24090, 24103, 24022,
                           24097, 24059, 24061, 24075, 24067, 24078}) {
        EXPECT_EQ(Receive(what, {{"_result", 0}}), Events{}) << what;
    }
    // The advert message is the one that logs its refusal.
    EXPECT_EQ(errors.Take("用户广告信息不更新"), 1);
    // Unchanged stamps show that none of the replies touched the cached sets.
    EXPECT_EQ(LogIn("10"), kFullStamps);
}

TEST_F(Synced, PushesAreMergedOnlyWhileActiveAndWrittenOnlyAtTheEnd) {
    UserDataManager::Instance().SetEnabled(false);
    // While the manager is disabled the push is lost, not queued: level 2 has to be sent again
    // below.
    EXPECT_EQ(Push(24050, {Level(2, 1, "2000")}), Events{});
    UserDataManager::Instance().SetEnabled(true);
    // Level 1 is held with stamp "1005" already, so its three stars are not taken and no event is
    // posted.
    EXPECT_EQ(Push(24050, {Level(1, 3, "1005")}), Events{});
    EXPECT_EQ(Push(24050, {Level(1, 3, "1005"), Level(2, 1, "2000")}, {{"UserScoreMillisecond", "2001"}}),
              Events{-3004});
    // The event names only what changed, so level 1 is left out.
    EXPECT_EQ(bus->LastIds(), Ids{2});

    // The file still has just level 1, since a push changes the record in memory only. The restart
    // below ends the engine, and that writes it.
    EXPECT_EQ(Root().GetUserAllLevelData().ReadUserLevelInfo()->UserLevelInfoList.size(), 1u);
    Restart();
    EXPECT_NE(Root().GetUserAllLevelData().GetUserLevelInfo(2), nullptr);
}

TEST_F(Synced, TankPushesNameWhatChangedAndSkipAnUnchangedTank) {
    // Fish 11 has a newer stamp, fish 12 the one it is held with, and fish 13 is new.
    const ActionParam fish{{"Children_1", RecordList{Fish(11, "2000", 2), Fish(12, "1003", 9), Fish(13, "2000")}}};
    // The tank's own stamp has not moved, so its fish are not even looked at. Each later push in
    // this test therefore gives the tank a new one.
    EXPECT_EQ(Push(24054, {Tank("1001", fish)}), Events{});
    EXPECT_EQ(Push(24054, {Tank("2001", fish)}), (Events{-124, -3005}));
    // Fish 12 is skipped for its old stamp, although its level differs.
    EXPECT_EQ(bus->LastIds(), (Ids{11, 13}));
    // arg1 is the id of the tank.
    EXPECT_EQ(bus->Last().arg1, 1);

    // A removal names fish by JsonSwapId. Nobody holds 99, so the event leaves it out.
    EXPECT_EQ(Push(24052, {Tank("2002", {{"Children_1", RecordList{{{"JsonSwapId", 12}}, {{"JsonSwapId", 99}}}}})}),
              (Events{-124, -3007}));
    EXPECT_EQ(bus->LastIds(), Ids{12});
    // 13 has moved up into the place of 12.
    EXPECT_EQ(TankOf(1)->UserFishInfoList.at(1)->FishSoleId, 13);

    EXPECT_EQ(Push(24053, {Tank("2003", {{"Children_2", RecordList{Accessory(21, "1004"), Accessory(22, "2000")}}})}),
              (Events{-124, -3006}));
    EXPECT_EQ(bus->LastIds(), Ids{22});

    // Tank 1 repeats the stamp of the push before and is skipped. Tank 2 is new, so it takes all
    // three fish, including the one that tank 1 passed over.
    EXPECT_EQ(Push(24051, {Tank("2003", {}), Tank("2004", fish, 2)}), (Events{-124, -3003}));
    EXPECT_EQ(bus->LastIds(), Ids{2});
    EXPECT_EQ(TankOf(2)->UserFishInfoList.size(), 3u);
}

TEST_F(Synced, FinishingAnAdvanceRaisesItsTip) {
    const auto fish = TankOf(1)->UserFishInfoList.at(0);
    // Advanced at 1 marks a fish that is ready to advance. The tip must not show yet.
    Push(24054, {Tank("2001", {{"Children_1", RecordList{With(Fish(11, "2001"), {{"Advanced", 1}})}}})});
    EXPECT_TRUE(fish->IsNeedAdvenced() && !fish->IsAdvencedTip);
    // The flag is gone in this push, which counts as the advance being finished. Both stamps, the
    // tank's and the fish's, have to move for it to be seen.
    Push(24054, {Tank("2002", {{"Children_1", RecordList{Fish(11, "2002")}}})});
    EXPECT_TRUE(!fish->IsNeedAdvenced() && fish->IsAdvencedTip);
}

TEST_F(Synced, PropsNeedANewBagStampAndEnoughScalesRaiseTheirDot) {
    const auto pushScales = [&](int count, const char* stamp) {
        // Scales of a fish are the prop 31000 plus the fish's id, here 31009. The prop and the bag
        // get the same stamp.
        return Push(24055, {Prop(32, 31000 + kRareFish, count, stamp)}, {{"UserBagMillisecond", stamp}});
    };
    // "Bag" is the stamp that the bag already has, so even a new prop is ignored.
    EXPECT_EQ(pushScales(30, "Bag"), Events{});
    EXPECT_EQ(pushScales(29, "2000"), Events{-3008});
    // The dot takes 30 scales for this fish: 29 were not enough in the push before.
    EXPECT_EQ(pushScales(30, "2001"), (Events{-269, -3008}));

    // Once seen, the dot stays away until the count has fallen back.
    User()->SetScaleMessage(false);
    // With the flag off, the prop no longer raises the dot, as after the player has looked at it.
    Root().GetUserAllPropData().GetUserPropInfo(31000 + kRareFish)->IsModifyMessage = false;
    bus->Take();
    EXPECT_EQ(pushScales(31, "2002"), Events{-3008});
    // The count falls from 31 to 30, which arms the dot again, and as 30 is still enough it is
    // raised in the same push.
    EXPECT_EQ(pushScales(30, "2003"), (Events{-269, -3008}));
}

TEST_F(Synced, DiaryPushesAlwaysPostAndRaiseTheDotForWhatIsNew) {
    // The page's stamp is the one held, so nothing is merged, yet the event is posted with an
    // empty list. A push with only old entries must not be mistaken for none.
    EXPECT_EQ(Push(24056, {Page(kRareFish, 1, "1009")}), (Events{-124, -3011}));
    EXPECT_TRUE(bus->Last().obj.As<SharedList<UserCollectionInfo>>().empty());
    EXPECT_FALSE(User()->DiaryMessage);

    const struct {
        int what;
        ActionResult entry;
        const char* stampKey;
        int event;
    } cases[] = {
        {24056, Page(kClownfish, 1, "2000"), "UserHandBookMillisecond", -3011},
        {24057,
         {{"StoryTypeId", 1}, {"StoryNewSign3", 1}, {"StoryMillisecond", "2000"}},
         "UserStrotyMillisecond",
         -3010},
        {24058, {{"MedalId", 41}, {"LockSign", 1}, {"MedalMillisecond", "2000"}}, "UserMedalMillisecond", -3012},
    };
    for (const auto& row : cases) {
        User()->DiaryMessage = false;
        // The key of the stamp is also sent as its value, so the check below can tell which of the
        // three was stored.
        EXPECT_EQ(Push(row.what, {row.entry}, {{row.stampKey, row.stampKey}}), (Events{-124, row.event}));
        EXPECT_TRUE(User()->DiaryMessage) << row.what;
        EXPECT_EQ(Root().GetUserAllDiaryData().GetUserAllDiaryInfo()->LastModifyTime, row.stampKey);
    }
    // The event carries the very records that the store holds, not copies, so a listener that
    // changes one changes the store.
    EXPECT_EQ(bus->Last().obj.As<SharedList<UserAchievementInfo>>().at(0),
              Root().GetUserAllDiaryData().GetUserAchievementInfo(41));
}

TEST_F(Synced, AnOpenEmptySlotRaisesTheLineUpDot) {
    // Slot 0 is sent as empty but with its old stamp, so it keeps its fish. Slot 1 is new, open
    // and empty, and that alone raises the dot.
    EXPECT_EQ(Push(24082, {Slot(0, 0, "1012"), Slot(1, 0, "2000")}, {{"UnlockTotal", 2}}), (Events{-124, -3028}));
    EXPECT_EQ(bus->LastIds(), Ids{1});
    EXPECT_TRUE(User()->FishBattleMessage());
    EXPECT_EQ(Root().GetUserAllBattleFishData().GetUserAllBattleFishInfo()->CurUnLockNum, 2);
    // Once slot 1 has a fish no open slot is empty, and the dot goes out.
    Push(24082, {Slot(1, 1, "2001")});
    EXPECT_FALSE(User()->FishBattleMessage());
}

TEST_F(Synced, CountdownsRunByTheServersClockAndTheLastDrawDecidesTheDot) {
    // The server's clock runs 20 seconds ahead of the local one, and countdowns to a server time
    // must be shortened by that.
    GameConfig::SubTime = std::chrono::seconds(20);
    const auto draw = [](int pool, const char* end) {
        return ActionResult{{"DrawType", pool}, {"FreeDrawCDTime", end}};
    };
    const RecordList draws{draw(3, "2027-03-10 09:02:00"), draw(2, ""), draw(4, "2027-03-10 09:02:00")};
    const RecordList buffs{{{"BuffTypeId", 1}}};
    EXPECT_EQ(Receive(28051, {{"UserMillisecond", "2000"},
                              {"NaturalRecoverEnergySecond", 300},
                              {"Children_10", draws},
                              {"Children_12", buffs}}),
              (Events{-124, -3002}));
    // From 09:00:00 to 09:02:00 are 120 seconds, less the 20 of the offset.
    EXPECT_EQ(TimerManager::Instance().crystalTimer, 100);
    // This value arrives as seconds left instead of as a time, so the offset does not apply.
    EXPECT_EQ(TimerManager::Instance().energyTimer, 300);
    EXPECT_TRUE(User()->CrystalCallMessage());
    EXPECT_EQ(User()->buffStatuseList.at(0).BuffType, AllEnum::BuffType::Infinite);
    // The stamp just stored is sent again, so the message is passed over.
    EXPECT_EQ(Receive(28051, {{"UserMillisecond", User()->LastModifyTime}}), Events{});

    EXPECT_EQ(
        Push(24090,
             {{{"ReproductionId", 1}, {"CallFinishTime", "2027-03-10 09:01:00"}, {"ReproductionMillisecond", "2000"}}}),
        Events{-3024});
    // One minute to 09:01:00, again less 20 seconds.
    EXPECT_EQ(TimerManager::Instance().callTimer, 40);
}

TEST_F(Synced, TutorialPreviewAndAdPushesReplaceTheirValues) {
    // "Guide" is the stamp already held, so neither the progress nor the list is touched.
    EXPECT_EQ(Push(24006, {}, {{"Speed", 8}, {"UserGuideMillisecond", "Guide"}}), Events{});
    EXPECT_EQ(Push(24006, {{{"GuideId", 51}}}, {{"Speed", 8}, {"UserGuideMillisecond", "2000"}}), Events{-3027});
    const auto guide = Root().GetUserGuideData().GetUserGuideInfo();
    // A push sets the progress as sent, even down from 50 to 8, and replaces the list, so step 4
    // is no longer finished.
    EXPECT_EQ(guide->CurrGuideProcess, 8);
    EXPECT_TRUE(guide->IsGuideComplete(51) && !guide->IsGuideComplete(4));

    // Two previews for the same draw: the second takes the place of the first instead of joining
    // it, and neither posts an event.
    for (const int fishId : {3, 4}) {
        EXPECT_EQ(Push(24093, {{{"DrawType", 2}, {"BaseType", 3}, {"BaseTypeId", fishId}}}), Events{});
    }
    ASSERT_EQ(User()->RewardInfoList.size(), 1u);
    EXPECT_EQ(User()->RewardInfoList[0].ShowItemInfo, (ShowItemInfo{AllEnum::AssetsType::Fish, 4}));

    // The advert reply has its values at the top, with no list of entries.
    EXPECT_EQ(Receive(24103, {{"_result", 1}, {"AdType", 2}, {"NowAdNumber", 1}}), Events{-3029});
    EXPECT_EQ(Root().GetUserAllAdData().GetUserAdInfo(AllEnum::AdTypeTime::Crystal)->CurTime, 1);
}

TEST_F(Synced, OnlyANewItemRaisesTheShopDot) {
    // The full sync had turned it on, so it is cleared first.
    User()->ShopMessage = false;
    // The first offer has its old stamp. The second is new, but kind 7 is a package, which does
    // not raise the dot.
    EXPECT_EQ(Push(24022, {Goods(5, 21, "1008"), Goods(7, 2, "2000")}), Events{-3009});
    EXPECT_EQ(bus->LastIds(), Ids{7400002});
    EXPECT_FALSE(User()->ShopMessage);
    Push(24022, {Goods(4, 1, "2000")});
    EXPECT_TRUE(User()->ShopMessage);
}

TEST_F(Synced, RemovedOffersStayAwayAfterARestart) {
    // Removals go by the shop id made from the key. 5400099 is not held and does no harm, and the
    // event is posted all the same.
    EXPECT_EQ(Push(24097, {GoodsKey(5, 21), GoodsKey(5, 99)}), Events{-3028});
    Restart();
    const auto shop = Root().GetUserAllShopItemData().GetUserAllShopItemInfo();
    EXPECT_TRUE(shop->UserShopItemInfoList.empty());
    EXPECT_EQ(shop->UserShopPackageInfoList.size(), 1u);
    // The set's stamp stays as it was, since this push brings none.
    EXPECT_EQ(shop->LastModifyTime, "Shop");

    // Result 9 is not treated as a failure: it empties the packages without naming any, where a
    // result of 0 changes nothing.
    EXPECT_EQ(Receive(24097, {{"_result", 9}}), Events{-3028});
    EXPECT_TRUE(shop->UserShopPackageInfoList.empty());
}

// A removal takes the first record with each id that it names, and a second copy only when the id is named twice.
TEST_F(Synced, ARemovalTakesTheFirstCopyOfARecordForEachTimeItIsNamed) {
    // A reference to the live list, so the checks below see the removals without fetching it
    // again.
    SharedList<UserShopItemInfo>& items =
        Root().GetUserAllShopItemData().GetUserAllShopItemInfo()->UserShopItemInfoList;
    ASSERT_EQ(items.size(), 1u);
    const std::shared_ptr<UserShopItemInfo> item = items[0];
    // A second record with the same shop id, to show which of the two goes.
    items.push_back(std::make_shared<UserShopItemInfo>(*item));
    const std::shared_ptr<UserShopItemInfo> copy = items[1];
    Push(24097, {GoodsKey(5, 21)});
    // Shared pointers compare by identity, so this tells the copy from the first record although
    // their contents are equal.
    EXPECT_EQ(items, SharedList<UserShopItemInfo>{copy});

    SharedList<UserFishInfo>& fish = TankOf(1)->UserFishInfoList;
    // With the next line the tank holds 11, 11, 12, 11. Naming 11 twice takes the first two and
    // leaves 12 and the last copy, in that order.
    fish.insert(fish.begin() + 1, std::make_shared<UserFishInfo>(*fish[0]));
    fish.push_back(std::make_shared<UserFishInfo>(*fish[0]));
    const SharedList<UserFishInfo> left{fish[2], fish[3]};
    const RecordList twice{{{"JsonSwapId", 11}}, {{"JsonSwapId", 11}}};
    Push(24052, {Tank("3000", {{"Children_1", twice}})});
    // An id appears in the event once for each record removed.
    EXPECT_EQ(bus->LastIds(), (Ids{11, 11}));
    EXPECT_EQ(fish, left);

    // This mail has no stamp and is added all the same, being new.
    Push(24068, {{{"MailId", 3}}});
    SharedList<UserMailInfo>& mails = Root().GetUserAllMailData().GetUserAllMailInfo()->UserMailInfoList;
    mails.push_back(std::make_shared<UserMailInfo>(*mails.at(0)));
    const std::shared_ptr<UserMailInfo> secondMail = mails[1];
    EXPECT_EQ(Push(24078, {{{"MailId", 3}}}), Events{-3026});
    EXPECT_EQ(bus->LastIds(), Ids{3});
    EXPECT_EQ(mails, SharedList<UserMailInfo>{secondMail});
}

TEST_F(Sync, AnApplicantBecomesAFriendInTheSameEntry) {
    // An application names the player by UserApplied, where the friend messages use UserId. Both
    // must lead to the same entry.
    EXPECT_EQ(Push(24061, {{{"UserApplied", 5}, {"FriendEnumType", 1}, {"FriendAppliedMillisecond", "1000"}}}),
              Events{-3020});
    // The event carries the kind of list that changed, as the same event number serves friends and
    // applications.
    EXPECT_EQ(bus->Last().obj.As<AllEnum::FriendType>(), AllEnum::FriendType::Apply);
    // Held from here on, to prove that each later message works on this one entry.
    const auto other = Root().GetUserAllFriendsData().GetFriendInfos(AllEnum::FriendType::Apply).at(0);

    EXPECT_EQ(
        Push(24075,
             {{{"UserId", 5}, {"FriendMillisecond", "1001"}, {"NickName", "mine"}, {"FriendNickName", "theirs"}}}),
        Events{-3019});
    EXPECT_EQ(other->friendType, AllEnum::FriendType::Friend);
    // In this message NickName is the player's own name for the friend, and FriendNickName is the
    // friend's name.
    EXPECT_EQ(other->CustomNickName + "/" + other->NiceName, "mine/theirs");

    // In the full list NickName means the friend's name. ReceiceEnergy at 2 gives getPower, while
    // GiftEnergy at 1 leaves sendPower off.
    const ActionResult listed{
        {"UserId", 5}, {"FriendMillisecond", "1002"}, {"NickName", "renamed"}, {"ReceiceEnergy", 2}, {"GiftEnergy", 1}};
    EXPECT_EQ(Push(24059, {listed}), Events{-3020});
    // The same entry with the same stamp posts nothing.
    EXPECT_EQ(Push(24059, {listed}), Events{});
    EXPECT_TRUE(other->NiceName == "renamed" && other->getPower && !other->sendPower);

    // Children_2 lists the players who are no longer friends. The event names them, and the entry
    // can still be found by its id afterwards.
    EXPECT_EQ(Push(24075, {}, {{"Children_2", RecordList{{{"UserId", 5}}}}}), Events{-3019});
    EXPECT_EQ(bus->LastIds(), Ids{5});
    EXPECT_EQ(Root().GetUserAllFriendsData().GetFriendInfo(5), other);
}

TEST_F(Sync, TheCallPartnerStaysThePartnerWhenTheSamePlayerAppliesOrBecomesAFriend) {
    const auto partner = Root().GetUserAllFriendsData().GetCallFriendInfo();
    // The partner gets the same user id as the applicant, so a merge that searched by id alone
    // would overwrite the partner's entry.
    partner->UserId = 5;
    partner->HeadIcon = "3";

    Push(24061, {{{"UserApplied", 5}, {"FriendEnumType", 1}, {"FriendAppliedMillisecond", "1000"}}});
    Push(24075, {{{"UserId", 5}, {"FriendMillisecond", "1001"}, {"FriendNickName", "theirs"}}});
    Push(24059, {{{"UserId", 5}, {"FriendMillisecond", "1002"}, {"NickName", "renamed"}}});

    EXPECT_EQ(Root().GetUserAllFriendsData().GetCallFriendInfo(), partner);
    EXPECT_EQ(partner->friendType, AllEnum::FriendType::CallFriend);
    EXPECT_EQ(partner->UserId, 5);
    const auto friends = Root().GetUserAllFriendsData().GetFriendInfos(AllEnum::FriendType::Friend);
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_NE(friends[0], partner);
    EXPECT_EQ(friends[0]->NiceName, "renamed");
    // The lookup by id skips the partner, although the ids are equal.
    EXPECT_EQ(Root().GetUserAllFriendsData().GetFriendInfo(5), friends[0]);
    // The application turned into the friend in the same entry, so none is left over.
    EXPECT_TRUE(Root().GetUserAllFriendsData().GetFriendInfos(AllEnum::FriendType::Apply).empty());
}

TEST_F(Sync, AFriendsTankReplacesItsFileAtOnce) {
    // Friend 5 is sent twice with different fish, then friend 6, to show that a file is replaced
    // by its own friend and by no other.
    for (const auto& [friendId, fishId] : {std::pair{5, 1}, {5, 2}, {6, 3}}) {
        EXPECT_EQ(
            Push(24067, {Tank("1", {{"Children_1", RecordList{Fish(fishId, "1")}}})}, {{"_userFriendId", friendId}}),
            Events{-3013});
        EXPECT_EQ(bus->Last().arg1, friendId);
    }
    const auto snapshot = Root().GetFriendFishTankInfoData().GetUserFriendFishTankInfo(5);
    ASSERT_EQ(snapshot->UserFishInfoList.size(), 1u);
    // Only the fish of the second push is there, so snapshots are not merged.
    EXPECT_EQ(snapshot->UserFishInfoList[0]->FishSoleId, 2);
    // Nothing was ever received for friend 7, so there is no file, which gives null and one error
    // that names it.
    EXPECT_EQ(Root().GetFriendFishTankInfoData().GetUserFriendFishTankInfo(7), nullptr);
    EXPECT_EQ(errors.Take("UserFriendFishTankInfo_7 failled"), 1);
}

TEST_F(Sync, MailIsAddedAndRemovedAndItsDotAnnouncedOnChange) {
    const ActionResult mail{{"MailId", 3},
                            {"MailMillisecond", "1000"},
                            {"Children_1", RecordList{{{"GoodsType", 5}, {"GoodsTypeId", 21}, {"GoodsNumber", 4}}}}};
    // The first mail turns the dot on, which -123 announces after the mail itself.
    EXPECT_EQ(Push(24068, {mail}), (Events{-3025, -123}));
    // Mail 3 is unchanged and only 4 is new. The dot is on already, so it is not announced again.
    EXPECT_EQ(Push(24068, {mail, {{"MailId", 4}}}), Events{-3025});
    EXPECT_EQ(bus->LastIds(), Ids{4});
    EXPECT_EQ(Root().GetUserAllMailData().GetUserMailInfo(3)->AnnexList,
              (std::vector<ShowItemInfo>{{AllEnum::AssetsType::Prop, 21, 4}}));

    // Mail 9 is not held, and the event names only 3.
    EXPECT_EQ(Push(24078, {{{"MailId", 3}}, {{"MailId", 9}}}), Events{-3026});
    EXPECT_EQ(bus->LastIds(), Ids{3});
    EXPECT_EQ(Root().GetUserAllMailData().GetUserMailInfo(3), nullptr);
}

// A hostile server may send a frame of 16 MiB that holds hundreds of thousands of records. Each list keeps what the
// game can have, and the push is merged without a scan of the list for each entry.
class Flooded : public Sync {
protected:
    // One kind of flood: the message to send, how to make an entry from its id, how to count the
    // records held, and the number at which the list must stop.
    struct Flood {
        const char* what;
        int message;
        std::function<ActionResult(int id)> entry;
        std::function<std::size_t()> kept;
        std::size_t most;
        // The entries go in the tank's list under this key, rather than in the reply's.
        const char* tankList = nullptr;
    };

    // Named because this push needs a stamp for the bag as well, which Reply adds.
    static constexpr int kPropPush = 24055;
    // A flood is merged in less time than its reply takes to read, which is work in proportion to its entries that no
    // merge can do without, where a scan of the list took a hundred times as long: so the one is measured against the
    // other, on whatever machine and however busy it is. A sanitized build is slower, and there the flood is smaller,
    // to stay within its time.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    static constexpr int kFloodSize = 10'000;
    static constexpr bool kIsSanitized = true;
#else
    static constexpr int kFloodSize = 50'000;
    static constexpr bool kIsSanitized = false;
#endif

    // What finding records that are not kept may cost beside finding the first, in the processor's time of the least
    // of a few tries of each, in floods of this many entries: far below what a scan of the kept records costs. A
    // sanitized build, where what is added and what is dropped cost unlike amounts, and each flood takes a while,
    // leaves this out.
    static constexpr int kTimesTheFirst = 4;
    // 25000 in a plain build, which is enough for a scan of the list to stand out clearly from a
    // lookup.
    static constexpr int kLookUps = kFloodSize / 2;

    // The costs of one message, split so that the merge can be judged against the decoding of the
    // same entries.
    struct Spent {
        // On the socket's thread, which decodes the message.
        std::chrono::nanoseconds reading{};
        // On the game's own thread.
        std::chrono::nanoseconds merging{};
        // The processor's time that the merge took on that thread, which a moment when the machine is busy with
        // something else does not lengthen.
        std::chrono::nanoseconds working{};

        bool IsMergedInLessThanItsReading() const { return merging < reading; }
    };

    // The least of a few tries of each, for what takes only a few milliseconds, which a moment when the machine is
    // busy with something else would decide.
    static Spent Fastest(const std::function<Spent()>& receive) {
        constexpr int kTries = 3;
        // Starts at the largest values, so the first try replaces all of them.
        Spent least{Spent{}.reading.max(), Spent{}.merging.max(), Spent{}.working.max()};
        for (int tries = 0; tries < kTries; ++tries) {
            const Spent spent = receive();
            // Each figure takes its own least, so the three may come from different tries.
            least = {std::min(least.reading, spent.reading), std::min(least.merging, spent.merging),
                     std::min(least.working, spent.working)};
        }
        return least;
    }

    // Counts only the time this thread spent running, so its differences leave out the moments
    // when other work held the processor.
    static std::chrono::nanoseconds ThreadTime() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    Spent TimeReceive(int what, const ActionResult& values) {
        using Clock = std::chrono::steady_clock;
        const wire::Fields& fields = wire::FindLayout(what)->reply;
        NetReader reader(nullptr);
        // Encoding is the test's own work and happens before the clock starts, so only the
        // decoding counts as reading.
        reader.SetBuffer(wire::WriteReply(fields, values));
        Spent spent;
        const Clock::time_point read = Clock::now();
        Payload payload(wire::ReadReply(fields, reader));
        const Clock::time_point merge = Clock::now();
        const std::chrono::nanoseconds work = ThreadTime();
        PostToClient(what, std::move(payload));
        // Values in braces are worked out from left to right, so the wall clock is read first and
        // then the thread's.
        spent = {merge - read, Clock::now() - merge, ThreadTime() - work};
        // Empties the watch so that events do not pile up over many tries. The last event's ids
        // can still be asked for afterwards.
        bus->Take();
        return spent;
    }

    // Ids run from first upwards: Entries(flood, 1, 2) makes 1 and 2.
    static RecordList Entries(const Flood& flood, int first, int count) {
        RecordList entries;
        for (int id = first; id < first + count; ++id) {
            entries.push_back(flood.entry(id));
        }
        return entries;
    }

    // Each with stamps of its own for the bag and the tank, which would otherwise pass it over.
    ActionResult Reply(const Flood& flood, RecordList entries) {
        // Counts up with each reply, so a stamp never repeats within a test.
        const std::string stamp = std::to_string(++m_Replies);
        ActionResult reply{{"_result", 1}};
        if (flood.message == kPropPush) {
            reply.Set("UserBagMillisecond", stamp);
        }
        if (flood.tankList != nullptr) {
            // Fish and accessories are wrapped in tank 1, whose stamp has to be new or the whole
            // list would be skipped.
            reply.Set("Children_1", RecordList{Tank(stamp.c_str(), {{flood.tankList, std::move(entries)}})});
        } else {
            reply.Set("Children_1", std::move(entries));
        }
        return reply;
    }

    int m_Replies = 0;

    static std::size_t FriendsKept() {
        return Root().GetUserAllFriendsData().GetAllFriendInfo()->FriendInfoList.size();
    }
    static std::size_t MailKept() {
        return Root().GetUserAllMailData().GetUserAllMailInfo()->UserMailInfoList.size();
    }
    // The tank itself is gone after EmptyLists and comes back with the next push, so none counts
    // as zero.
    static std::size_t FishKept() {
        return TankOf(1) ? TankOf(1)->UserFishInfoList.size() : 0;
    }
    static std::size_t AccessoriesKept() {
        return TankOf(1) ? TankOf(1)->UserAccInfoList.size() : 0;
    }
    static UserAllDiaryInfo& Diary() {
        return *Root().GetUserAllDiaryData().GetUserAllDiaryInfo();
    }

    // In place, since the merges hold the very records.
    static void EmptyLists() {
        Root().GetUserAllFriendsData().GetAllFriendInfo()->FriendInfoList.clear();
        Root().GetUserAllMailData().GetUserAllMailInfo()->UserMailInfoList.clear();
        Root().GetUserAllLevelData().GetUserAllLevelInfo()->UserLevelInfoList.clear();
        Root().GetUserAllPropData().GetUserAllPropInfo()->UserPropInfoList.clear();
        Root().GetUserAllShopItemData().GetUserAllShopItemInfo()->UserShopItemInfoList.clear();
        Diary().UserStoryInfoList.clear();
        Diary().UserAchievementInfoList.clear();
        Root().GetUserAllBattleFishData().GetUserAllBattleFishInfo()->BattleFishInfoList.clear();
        Root().GetUserAllFishCallData().GetUserAllFishCallInfo()->UserFishCallInfoList.clear();
        // Removing the tanks also removes their fish and accessories.
        Root().GetUserAllFishTankData().GetUserAllFishTankInfo()->FishTankInfoList.clear();
    }
};

TEST_F(Flooded, EveryListKeepsWhatTheGameCanHaveAndMergesAFloodInAFewFrames) {
    // Makes the function that builds an entry with the given keys, always with stamp "1". An entry
    // sent again is therefore unchanged.
    const auto stamped = [](const char* idKey, const char* stampKey, ActionParam more = {}) {
        return [=](int id) { return With({{idKey, id}, {stampKey, "1"}}, more); };
    };
    // The first three kinds share the list of friends, and so the same cap. The props all have
    // kind 21 and differ only in their sole id.
    const Flood floods[] = {
        {"friends", 24059, stamped("UserId", "FriendMillisecond"), FriendsKept, UserAllFriendInfo::kMostEntries},
        {"applications", 24061, stamped("UserApplied", "FriendAppliedMillisecond", {{"FriendEnumType", 1}}),
         FriendsKept, UserAllFriendInfo::kMostEntries},
        {"friends changed", 24075, stamped("UserId", "FriendMillisecond"), FriendsKept,
         UserAllFriendInfo::kMostEntries},
        {"mail", 24068, stamped("MailId", "MailMillisecond"), MailKept, UserAllMailInfo::kMostMails},
        {"levels", 24050, [](int id) { return Level(id, 1, "1"); },
         [] { return Root().GetUserAllLevelData().GetUserAllLevelInfo()->UserLevelInfoList.size(); }, kMostRecords},
        {"props", 24055, [](int id) { return Prop(id, 21, 1, "1"); },
         [] { return Root().GetUserAllPropData().GetUserAllPropInfo()->UserPropInfoList.size(); }, kMostRecords},
        {"offers", 24022, [](int id) { return Goods(5, id, "1"); },
         [] { return Root().GetUserAllShopItemData().GetUserAllShopItemInfo()->UserShopItemInfoList.size(); },
         kMostRecords},
        {"stories", 24057, stamped("StoryTypeId", "StoryMillisecond"), [] { return Diary().UserStoryInfoList.size(); },
         kMostRecords},
        {"achievements", 24058, stamped("MedalId", "MedalMillisecond"),
         [] { return Diary().UserAchievementInfoList.size(); }, kMostRecords},
        {"line-up", 24082, stamped("BattleType", "BattleMillisecond"),
         [] { return Root().GetUserAllBattleFishData().GetUserAllBattleFishInfo()->BattleFishInfoList.size(); },
         kMostRecords},
        {"fish calls", 24090, stamped("ReproductionId", "ReproductionMillisecond"),
         [] { return Root().GetUserAllFishCallData().GetUserAllFishCallInfo()->UserFishCallInfoList.size(); },
         kMostRecords},
        {"fish", 24054, [](int id) { return Fish(id, "1"); }, FishKept, kMostRecords, "Children_1"},
        {"accessories", 24053, [](int id) { return Accessory(id, "1"); }, AccessoriesKept, kMostRecords, "Children_2"},
    };
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.what);
        // Each kind starts from empty lists, since some share a list and would otherwise find it
        // full.
        EmptyLists();
        TimeReceive(flood.message, Reply(flood, Entries(flood, 1, 2)));
        const std::size_t honest = flood.kept();
        EXPECT_EQ(honest, 2u) << "an honest push is kept whole";

        // Begun after the small push, so it sees only the lines of the flood.
        const LogWatch log;
        // The first two ids are held already, so the flood has to find them as well as fill the
        // list up to its cap.
        const Spent spent = TimeReceive(flood.message, Reply(flood, Entries(flood, 1, kFloodSize)));
        fmt::print("{}: {} entries read in {:.1f} ms and merged in {:.1f} ms, {} kept\n", flood.what, kFloodSize,
                   spent.reading.count() / 1e6, spent.merging.count() / 1e6, flood.kept());
        EXPECT_TRUE(spent.IsMergedInLessThanItsReading());
        EXPECT_EQ(flood.kept(), flood.most);
        EXPECT_EQ(log.Count("were dropped"), 1) << "one line, not one for each";

        // These ids start at kFloodSize, beyond the ones that the full list kept, so each entry is
        // looked up and turned away.
        EXPECT_TRUE(TimeReceive(flood.message, Reply(flood, Entries(flood, kFloodSize, kFloodSize)))
                        .IsMergedInLessThanItsReading())
            << "a second flood onto a full list";
        EXPECT_EQ(flood.kept(), flood.most);
        // Each entry of the one names a record that the list does not hold, which a scan would look for through all
        // of it, and each of the other the list's first: through an index, the one costs about what the other does.
        if (kIsSanitized) {
            continue;
        }
        const Spent beyond =
            Fastest([&] { return TimeReceive(flood.message, Reply(flood, Entries(flood, kFloodSize, kLookUps))); });
        // The same entry repeated kLookUps times. A scan would find it at once, which makes this
        // the cheapest case to compare with.
        const Spent first =
            Fastest([&] { return TimeReceive(flood.message, Reply(flood, RecordList(kLookUps, flood.entry(1)))); });
        fmt::print("{}: {} entries of records not kept merged in {:.2f} ms, as many of the first in {:.2f} ms\n",
                   flood.what, kLookUps, beyond.working.count() / 1e6, first.working.count() / 1e6);
        // Compared in processor time, which a busy machine disturbs less: if the first takes 2 ms,
        // the others must stay below 8 ms. The factor leaves room for noise but not for a scan.
        EXPECT_LT(beyond.working, kTimesTheFirst * first.working) << "the records are found without a scan";
    }
}

// A removal of many ids, most of which the list never held, costs one pass over it and names only those it held.
TEST_F(Flooded, ARemovalOfManyIdsTakesOnePass) {
    const Flood mail{"mail", 24068,
                     [](int id) {
                         return ActionResult{{"MailId", id}, {"MailMillisecond", "1"}};
                     },
                     MailKept, UserAllMailInfo::kMostMails};
    // Ids from kFloodSize down to 1, the reverse of the order in which the records were added, so
    // the order of the event shows which of the two it follows.
    const auto idsUnder = [](const char* key) {
        RecordList ids;
        for (int id = kFloodSize; id > 0; --id) {
            ids.push_back({{key, id}});
        }
        return ids;
    };
    EXPECT_TRUE(Fastest([&] {
                    // Each try fills the mailbox again, because the removal before has emptied it.
                    // Only the removal's own times are returned.
                    TimeReceive(24068, Reply(mail, Entries(mail, 1, kFloodSize)));
                    return TimeReceive(24078, {{"_result", 1}, {"Children_1", idsUnder("MailId")}});
                }).IsMergedInLessThanItsReading());
    EXPECT_EQ(MailKept(), 0u);
    // As many ids as the mailbox held, out of the kFloodSize that were named. The size is checked
    // first, as front() needs an element.
    ASSERT_EQ(bus->LastIds().size(), UserAllMailInfo::kMostMails);
    // The mailbox kept ids 1 up to kMostMails, so in a push that counts down the highest of these
    // is the first one found.
    EXPECT_EQ(bus->LastIds().front(), static_cast<int>(UserAllMailInfo::kMostMails)) << "in the order of the push";

    const Flood friends{"friends", 24059,
                        [](int id) {
                            return ActionResult{{"UserId", id}, {"FriendMillisecond", "1"}};
                        },
                        FriendsKept, UserAllFriendInfo::kMostEntries};
    EXPECT_TRUE(Fastest([&] {
                    // Just three friends against a long list of ids, where the cost of the ids
                    // that match nothing weighs most.
                    TimeReceive(24059, Reply(friends, Entries(friends, 1, 3)));
                    return TimeReceive(24075, {{"_result", 1}, {"Children_2", idsUnder("UserId")}});
                }).IsMergedInLessThanItsReading());
    // The friends were added as 1, 2, 3, but the event follows the descending order of the push.
    EXPECT_EQ(bus->LastIds(), (Ids{3, 2, 1}));
}

}  // namespace
}  // namespace marlune
