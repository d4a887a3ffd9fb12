/*
 * Checks that the player's records survive a save and an engine restart, and how the stores take a
 * file that is absent, cut short, foreign, oversized or impossible to write. Most tests change
 * records in place through the shared root, save, restart, and read again, so what they then see
 * has come from disk. A changed record is generally written only if its stamp has moved, so tests
 * that need a file set LastModifyTime first. Errors are counted with Take, which also removes
 * them, so expected noise is taken out before the errors that matter. The last tests need no files
 * and check rules of the records in memory.
 */
#include <sys/resource.h>
#include <fstream>

#include "BusWatch.h"
#include "LogWatch.h"
#include "data/player/UserDataRoot.h"
#include "data/storage/ProtectedText.h"
#include "data/tables/FishTankData.h"
#include "engine/reflect/JsonFields.h"
#include "engine/render/Picture.h"
#include "engine/resource/Files.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

using AllEnum::AssetsType;
using Events = std::vector<int>;

// Gives every field, at any depth, a value of its own, and every list two elements.
void Scribble(void* value, const FieldType& type, int& counter) {
    // Records and lists use up a number too, so leaf values have gaps but never repeat: a record
    // takes 1, its first text becomes "鱼2", a flag after it takes 3 and is false, and a number
    // after that is 4.
    const int number = ++counter;
    if (type.kind == FieldKind::Record) {
        FieldList fields;
        type.listFields(value, fields);
        for (const Field& field : fields.All()) {
            Scribble(field.value, *field.type, counter);
        }
    } else if (type.element != nullptr) {
        // A shared pointer counts as a container of at most one element. The reset comes first
        // because the loop below needs elements to fill.
        type.reset(value, type.kind == FieldKind::Shared ? 1 : 2);
        for (std::size_t i = 0; i < type.size(value); ++i) {
            Scribble(type.at(value, i), type.element(), counter);
        }
    } else if (type.kind == FieldKind::Text) {
        *static_cast<std::string*>(value) = "鱼" + std::to_string(number);
    } else if (type.kind == FieldKind::Bool) {
        *static_cast<bool*>(value) = number % 2 == 0;
    } else {
        // The JSON reader turns the text into whichever numeric type the field has, so no case is
        // needed for each. A running number is no date, so all dates share one day.
        ReadJsonText(type.kind == FieldKind::Date ? "\"2027-03-10\"" : std::to_string(number), value, type, "scribble");
    }
}

class Stores : public EngineTest {
protected:
    static UserDataRoot& Root() { return UserDataRoot::Instance(); }
    static std::shared_ptr<UserInfo> User() { return Root().GetUserData().GetUserInfo(); }

    // The visitor must accept any record type. The order is fixed, since the restart test compares
    // two rounds of visits position by position, and a store that is not listed here is not
    // covered by that test.
    template <class Visit>
    static void ForEachRecord(Visit visit) {
        visit(*User());
        visit(*Root().GetUserAllFishTankData().GetUserAllFishTankInfo());
        visit(*Root().GetUserAllLevelData().GetUserAllLevelInfo());
        visit(*Root().GetUserAllPropData().GetUserAllPropInfo());
        visit(*Root().GetUserAllShopItemData().GetUserAllShopItemInfo());
        visit(*Root().GetUserAllDiaryData().GetUserAllDiaryInfo());
        visit(*Root().GetUserAllFriendsData().GetAllFriendInfo());
        visit(*Root().GetUserAllMailData().GetUserAllMailInfo());
        visit(*Root().GetUserGuideData().GetUserGuideInfo());
        visit(*Root().GetUserAllBattleFishData().GetUserAllBattleFishInfo());
        visit(*Root().GetUserAllFishCallData().GetUserAllFishCallInfo());
        visit(*Root().GetUserAllAdData().GetUserAllAdInfo());
        visit(*Root().GetMacineConfigData().GetMacineConfigInfo());
    }

    // FileOf("UserInfo") is GameData/UserData/UserInfo.bytes under the test's data folder.
    std::filesystem::path FileOf(const std::string& name) const {
        return dataFolder.Path() / "GameData/UserData" / (name + ".bytes");
    }

    // Pointers taken before this call should be fetched again afterwards, as the tests do, to see
    // what was loaded.
    void SaveAndRestart() {
        Root().SaveUserAllData();
        RestartEngine();
    }
};

TEST_F(Stores, EveryFieldOfEveryStoreSurvivesARestart) {
    int counter = 0;
    std::vector<std::string> saved;
    ForEachRecord([&]<class Record>(Record& record) { Scribble(&record, FieldTypeOf<Record>(), counter); });
    Root().SaveUserAllData();
    const auto collect = [&](auto& record) {
        // The load time may differ between the two rounds, so it is blanked in both. The check
        // lets one lambda also serve records that have no such field.
        if constexpr (requires { record.LastLoadInfoTime; }) {
            record.LastLoadInfoTime.clear();
        }
        saved.push_back(WriteJson(record));
    };
    // Collected after the save, so that anything the save itself changes in a record is part of
    // the expected text.
    ForEachRecord(collect);
    // The exchange also leaves the list empty for the second round.
    const std::vector<std::string> before = std::exchange(saved, {});

    RestartEngine();
    ForEachRecord(collect);
    EXPECT_EQ(saved, before);
}

TEST_F(Stores, AStoreIsWrittenOnlyWhenItsStampHasMoved) {
    Root().GetUserGuideData().GetUserGuideInfo()->LastModifyTime = "1000";
    SaveAndRestart();
    EXPECT_FALSE(std::filesystem::exists(FileOf("UserAllLevelInfo"))) << "it was never fetched";

    // The value changes but the stamp stays "1000", so the save passes the record over and the 5
    // is lost.
    Root().GetUserGuideData().GetUserGuideInfo()->CurrGuideProcess = 5;
    SaveAndRestart();
    const auto guide = Root().GetUserGuideData().GetUserGuideInfo();
    EXPECT_EQ(guide->CurrGuideProcess, 0);

    // Now the stamp moves from "1000" to "1001" together with the value, and the 6 reaches the
    // file.
    guide->CurrGuideProcess = 6;
    guide->LastModifyTime = "1001";
    SaveAndRestart();
    EXPECT_EQ(Root().GetUserGuideData().GetUserGuideInfo()->CurrGuideProcess, 6);
}

TEST_F(Stores, ThePlayerIsSavedEvenWhenTheLocalStampRepeats) {
    for (const int gold : {10, 20}) {
        // The stamp comes from the millisecond part of the local clock. Setting the same time in
        // both rounds gives "417" twice, so a save that went by the stamp alone would lose the 20.
        LocalClock::Set(JoinDate({.year = 2027, .millisecond = 417}));
        User()->Gold = gold;
        Root().GetUserData().UpdateUserInfo(User());
        SaveAndRestart();
        EXPECT_EQ(User()->LastModifyTime, "417");
        EXPECT_EQ(User()->Gold, gold);
    }
}

TEST_F(Stores, CredentialsAreProtectedOnDiskAndForgottenUnderAnotherKey) {
    const LogWatch log;
    User()->PassportId = "secret-passport";
    User()->Password = "secret-password";
    User()->DeviceID = "secret-device";
    User()->Gold = 7;
    User()->IsFirstLogin = false;
    Root().SaveUserAllData();
    // Saving protects what goes into the file and leaves the record in memory readable.
    EXPECT_EQ(User()->Password, "secret-password");
    const std::string file = ReadFile(FileOf("UserInfo")).value();
    // All three credentials contain "secret", so one search covers them in the file, and one in
    // the log.
    EXPECT_EQ(file.find("secret"), std::string::npos);
    EXPECT_EQ(log.Count("secret"), 0);

    // The engine ends before its folder is wiped. Only the player's file is put back, so the next
    // engine starts without whatever else the folder held and cannot restore the sealed texts.
    engine.reset();
    std::filesystem::remove_all(dataFolder.Path());
    WriteFile(FileOf("UserInfo"), file);
    RestartEngine();
    EXPECT_EQ(User()->PassportId + User()->Password + User()->DeviceID, "");
    // Losing the credentials makes this a first login again, although the file was saved with
    // false. The gold below is not sealed and survives, so the file as a whole is still accepted.
    EXPECT_TRUE(User()->IsFirstLogin);
    EXPECT_EQ(User()->Gold, 7);
}

TEST_F(Stores, ProtectedTextCannotBeChangedOrMoved) {
    const std::string sealed = ProtectText("pw", "Password");
    // Sealing the same text twice gives different results, so sealed texts cannot be compared to
    // see whether their contents match.
    EXPECT_NE(ProtectText("pw", "Password"), sealed);
    EXPECT_EQ(RestoreText(sealed, "Password"), "pw");
    EXPECT_EQ(RestoreText(ProtectText("", "Password"), "Password"), "");
    // The second argument ties a sealed text to its field: one made for Password does not open as
    // PassportId.
    EXPECT_EQ(RestoreText(sealed, "PassportId"), std::nullopt);

    std::string changed = sealed;
    // Picks a digit that is sure to differ from the one already there.
    changed[25] = changed[25] == '0' ? '1' : '0';
    for (const std::string& text : {changed, sealed.substr(2), sealed + "0", std::string("pw"), std::string()}) {
        EXPECT_EQ(RestoreText(text, "Password"), std::nullopt) << text;
    }
}

TEST_F(Stores, AMissingCacheFileIsReportedAsAnError) {
    EXPECT_EQ(Root().GetUserData().ReadUserInfo(), nullptr);
    EXPECT_EQ(errors.Take("DataManager LoadData filePath:GameData/UserData  fileName:UserInfo failled"), 1);
}

TEST_F(Stores, ADamagedOrForeignFileCountsAsMissing) {
    User()->Gold = 7;
    Root().GetUserAllLevelData().GetUserAllLevelInfo()->LastModifyTime = "5";
    Root().GetUserGuideData().GetUserGuideInfo()->CurrGuideProcess = 3;
    SaveAndRestart();
    // Drops the errors from the first fetches, when no files existed, so that the count at the end
    // covers only the files spoiled below.
    errors.Take("failled");
    const std::string file = ReadFile(FileOf("UserInfo")).value();
    WriteFile(FileOf("UserInfo"), file.substr(0, file.size() / 2));
    // A whole and readable file, but of another store's record type.
    WriteFile(FileOf("UserAllBattleFishInfo"), file);
    // Grown without being written, so the test is quick; the file must not be read at all.
    constexpr std::uintmax_t kGrowth = std::uintmax_t{3} << 30;
    std::filesystem::resize_file(FileOf("UserAllLevelInfo"),
                                 std::filesystem::file_size(FileOf("UserAllLevelInfo")) + kGrowth);
    std::filesystem::remove(FileOf("UserGuideInfo"));
    // A directory where a file is expected must be reported like damage and not stop the load.
    std::filesystem::create_directory(FileOf("UserGuideInfo"));

    EXPECT_EQ(User()->Gold, 0);
    // 4 is what a fresh record starts with, so nothing was taken over from the foreign file.
    EXPECT_EQ(Root().GetUserAllBattleFishData().GetUserAllBattleFishInfo()->BattleFishMaxNum, 4);
    EXPECT_EQ(Root().GetUserAllLevelData().GetUserAllLevelInfo()->LastModifyTime, "");
    EXPECT_EQ(Root().GetUserGuideData().GetUserGuideInfo()->CurrGuideProcess, 0);
    // One for each spoiled file: cut in half, foreign, grown and replaced by a directory. Each is
    // also reported as a failed load.
    EXPECT_EQ(errors.Take("is damaged and counts as missing"), 4);
    EXPECT_EQ(errors.Take("failled"), 4);
}

// The largest of the stores is a full mailbox, some 320 KB. A crafted store of many megabytes is turned down without
// being read: one of 16 MiB of flags once took the reader 400 MB. One within the cap takes the reader some 16 bytes of
// memory for each byte at worst.
TEST_F(Stores, AStoreFarLargerThanAnyHonestOneIsDamagedAndIsNotRead) {
    const auto mails = Root().GetUserAllMailData().GetUserAllMailInfo();
    errors.Take("failled");
    for (std::size_t i = 0; i < UserAllMailInfo::kMostMails; ++i) {
        mails->UserMailInfoList.push_back(std::make_shared<UserMailInfo>(
            UserMailInfo{.MailId = static_cast<int>(100000 + i),
                         .Time = "2027-03-10 09:30:05",
                         .Title = "鱼缸装不下啦",
                         .Info = "这份奖励先替你保管着。给鱼缸腾出位置以后，记得来领取。",
                         .ExpiredDate = "2027-04-10 09:30:05",
                         .AnnexList = {ShowItemInfo{AssetsType::Fish, 12, 1}},
                         .LastModifyTime = "1767000000000"}));
    }
    mails->LastModifyTime = "5";
    SaveAndRestart();
    EXPECT_EQ(Root().GetUserAllMailData().GetUserAllMailInfo()->UserMailInfoList.size(), UserAllMailInfo::kMostMails);
    // A full mailbox must stay below a tenth of the cap, which leaves honest stores plenty of
    // room.
    EXPECT_LT(std::filesystem::file_size(FileOf("UserAllMailInfo")) * 10, kMaxStoreFileSize);

    constexpr std::uintmax_t kMiB = 1024 * 1024;
    // The first two are refused by size alone. The last is exactly at the cap, 4194304 bytes, so
    // it is read and fails by its contents, which is why it may use more memory.
    const struct {
        std::uintmax_t size;
        std::string damage;
        long mostGrowthInKilobytes;
    } cases[] = {
        // Smallest growth first: the peak that is measured only rises.
        {16 * kMiB, "it holds 16777216 bytes", 16 * 1024},
        {kMaxStoreFileSize + 1, "it holds 4194305 bytes", 16 * 1024},
        {kMaxStoreFileSize, "an object of the wrong kind", 96 * 1024},
    };
    for (const auto& [size, damage, mostGrowthInKilobytes] : cases) {
        SCOPED_TRACE(size);
        // A header, and one array of as many flags as fill the file, every one of them false.
        const auto number = [](std::int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
        // These pieces take 27 bytes and the closing byte one more, so size - 28 flags fill the
        // rest: 4194276 of them in a file of 4194304 bytes.
        const std::string start = std::string(1, '\0') + number(1) + number(-1) + number(1) + number(0) + '\x0F' +
                                  number(1) + number(static_cast<std::int32_t>(size - 28)) + '\x01';
        {
            std::ofstream file(FileOf("UserAllMailInfo"), std::ios::binary | std::ios::trunc);
            file << start;
            // Seeking past the end leaves a gap that reads as zeros, so the flags need not be
            // written.
            file.seekp(static_cast<std::streamoff>(size - 1));
            file << '\x0B';
        }
        // Restarted without a save, so the crafted file is what the new engine finds.
        RestartEngine();
        rusage before{};
        // ru_maxrss is the highest memory use so far, in kilobytes on Linux, so the difference
        // shows only a new peak.
        getrusage(RUSAGE_SELF, &before);
        EXPECT_TRUE(Root().GetUserAllMailData().GetUserAllMailInfo()->UserMailInfoList.empty());
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, mostGrowthInKilobytes);
        EXPECT_EQ(errors.Take("UserAllMailInfo.bytes is damaged and counts as missing: " + damage), 1);
        EXPECT_EQ(errors.Take("failled"), 1);
    }
}

TEST_F(Stores, AFailedSaveIsLoggedAndKeepsTheOldFile) {
    const auto settings = Root().GetMacineConfigData().GetMacineConfigInfo();
    settings->BgmVolume = 0.5f;
    Root().SaveUserAllData();
    // A directory with something in it blocks the temporary name that the save writes to, so the
    // save fails before it touches the real file.
    std::filesystem::create_directories(FileOf("MacineConfigInfo").string() + ".tmp/in the way");
    settings->BgmVolume = 0;
    SaveAndRestart();

    EXPECT_EQ(errors.Take("cannot write"), 1);
    EXPECT_EQ(Root().GetMacineConfigData().GetMacineConfigInfo()->BgmVolume, 0.5f);
}

TEST_F(Stores, LookupsNeedAHeldRecordAndGiveTheFirstMatch) {
    UserAllFriendsData& friends = Root().GetUserAllFriendsData();
    // A lookup does not load the list, so it finds nothing until someone has fetched it.
    EXPECT_EQ(friends.GetFriendInfo(0), nullptr);
    const auto partner = friends.GetCallFriendInfo();
    SharedList<UserFriendInfo>& entries = friends.GetAllFriendInfo()->FriendInfoList;
    const auto first = entries.emplace_back(std::make_shared<UserFriendInfo>());
    entries.push_back(std::make_shared<UserFriendInfo>());

    EXPECT_EQ(friends.GetCallFriendInfo(), partner);
    EXPECT_EQ(friends.GetFriendInfo(0), first) << "of any kind but the call partner's";
    EXPECT_EQ(friends.GetFriendInfos(AllEnum::FriendType::Friend).size(), 2u);
}

TEST_F(Stores, RedDotsAnnounceOnlyChanges) {
    BusWatch bus;
    UserPropInfo scales;
    // With IsModifyMessage off, the prop ignores the request and the player's dot stays off too.
    scales.IsModifyMessage = false;
    scales.SetIsMessage(true);
    EXPECT_FALSE(scales.IsMessage() || User()->ScaleMessage());

    scales.IsModifyMessage = true;
    scales.SetIsMessage(true);
    EXPECT_EQ(bus.Take(), (Events{-269, -124}));
    // Both calls set what the dots already show, so nothing is announced.
    User()->SetScaleMessage(true);
    User()->SetCrystalCallMessage(false);
    EXPECT_EQ(bus.Take(), Events{});
}

TEST_F(Stores, TheDecorationLevelStaysBelowTheFirstThreshold) {
    UserFishTankInfo tank{FishTankBaseInfo()};
    // The order matters. 100 sets level 2, and the 10 after it leaves that level alone, while 49
    // shows 0 only because the tank is new.
    for (const auto& [score, level] : {std::pair{49, 0}, {150, 3}, {100, 2}, {10, 2}}) {
        tank.SetCurDecorationDegrees(score);
        EXPECT_EQ(tank.CurDDLevel(), level) << score;
    }
}

TEST_F(Stores, AShopIdSplitsIntoItsParts) {
    // The id is 3 * 1000000 + 4 * 100000 + 125: the kind of asset, the kind of shop and the base
    // id.
    const UserShopPackageInfo offer(3'400'125);
    EXPECT_EQ(offer.AssetsType, AssetsType::Fish);
    EXPECT_EQ(offer.ShopType, AllEnum::ShopType::Normal);
    EXPECT_EQ(UserShopItemInfo(offer.ShopType, offer.AssetsType, offer.BaseId).ShopId, 3'400'125);
}

TEST_F(Stores, ItemsPickTheirPictures) {
    // A picture's name and the error about a missing one both end in its number.
    const auto shows = [&](const std::shared_ptr<Picture>& picture, const std::string& folder, int id) {
        const std::string number = std::to_string(id);
        // Passes whether or not the picture's file is there: a loaded one is checked by name, an
        // absent one by exactly one error that names it.
        return picture ? picture->Name().find(folder + "/" + number) != std::string::npos
                       : errors.Take(folder + "  ResName=" + number) == 1;
    };
    const struct {
        ShowItemInfo item;
        const char* folder;
        int picture;
        bool isScale;
    } cases[] = {
        {{AssetsType::Energy}, "CheckIn", 7, false},       {{AssetsType::Gold}, "CheckIn", 3, false},
        {{AssetsType::Crystal}, "CheckIn", 6, false},      {{AssetsType::Accessory, 4}, "Accessory", 4, false},
        {{AssetsType::Prop, 95}, "Prop", 92, false},       {{AssetsType::Prop, 96}, "Prop", 96, false},
        {{AssetsType::Prop, 31000}, "Prop", 31000, false}, {{AssetsType::Prop, 32005}, "Fish", 5, true},
    };
    // Shared by all rows, so a call that left the old picture in place would fail the next check.
    std::shared_ptr<Picture> picture;
    for (const auto& row : cases) {
        EXPECT_EQ(row.item.GetItemSprite(picture), row.isScale);
        EXPECT_TRUE(shows(picture, row.folder, row.picture)) << row.folder << row.picture;
    }
    // The same prop shows fish picture 1005 in the shop, but 5 as a plain item above.
    EXPECT_TRUE(UserShopItemInfo(AllEnum::ShopType::Normal, AssetsType::Prop, 32005).GetSprite(picture));
    EXPECT_TRUE(shows(picture, "Fish", 1005));
    EXPECT_FALSE(UserShopItemInfo(AllEnum::ShopType::Normal, AssetsType::Money, 2).GetSprite(picture));
    EXPECT_TRUE(shows(picture, "Crystal", 2));
    // A package has no picture of its own, and the call must clear the one left from the line
    // before.
    EXPECT_FALSE(ShowItemInfo{AssetsType::Package}.GetItemSprite(picture) || picture);
}

}  // namespace
}  // namespace marlune
