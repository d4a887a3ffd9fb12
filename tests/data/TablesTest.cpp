/*
 * Checks how table rows are found, validated, cached and saved when the player's folder holds
 * copies of its own. The tests put files there, as raw text or through the tables' save methods,
 * read them back through the root tables, and compare with separate tables that see the package
 * alone. Two helpers of the fixture carry most of the damage tests: one spoils a row's values, the
 * other files a row under a wrong id. Both restart the engine between saving and reading, and
 * expect the installed row and one logged error.
 */
#include "LogWatch.h"
#include "data/storage/DataPath.h"
#include "data/storage/Nrbf.h"
#include "data/tables/EquationTools.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/reflect/JsonFields.h"
#include "engine/resource/Files.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Prefab.h"
#include "support/DescriptorShortage.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

using AllEnum::AssetsType;

// The ends of int, for values that fit their field but overflow as soon as something is added to
// them, or taken from them.
constexpr int kHuge = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

class Tables : public EngineTest {
protected:
    // Writes the text as it is, past the tables' own writers, so a test can put down what they
    // would not produce: cut-off JSON, unknown keys or another encoding.
    void PutFile(const std::string& path, const std::string& text) {
        WriteFile(dataFolder.Path() / "GameData" / path, text);
    }
    // Asks for the instance on each call, so no reference is carried over a RestartEngine. It is
    // static so that the lambdas without captures in the tests can call it.
    static GameTables& Root() { return ModelDataRoot::Instance(); }

    // Each case spoils a copy of the installed row in the player's folder: the game logs it as damaged, and reads the
    // installed row instead.
    template <class Row>
    void ExpectSpoiledCopiesCountAsMissing(const Row& installed, std::span<const std::function<void(Row&)>> cases,
                                           const std::function<void(const Row&)>& save,
                                           const std::function<std::shared_ptr<const Row>()>& read) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(i);
            // Each case starts from the installed row again, so that its own change alone can be
            // the reason for the refusal. The file of the case before is overwritten.
            Row spoiled = installed;
            cases[i](spoiled);
            save(spoiled);
            // The tables remember what they have read. Without a restart the read below could be
            // answered from memory, and the file just saved would go untested.
            RestartEngine();

            const std::shared_ptr<const Row> row = read();
            // A failed ASSERT leaves this helper only; the test that called it goes on after the
            // call.
            ASSERT_TRUE(row);
            // Compared as JSON text, so one check covers the fields that are written, and a
            // difference shows in the message.
            EXPECT_EQ(WriteJson(*row), WriteJson(installed));
            // Exactly one: none would mean that the spoiled copy was not noticed, two that it was
            // read or reported twice.
            EXPECT_EQ(errors.Take("is damaged and counts as missing"), 1);
        }
    }

    // A copy of the installed row `id` in the player's folder, under its own file name but with each of `others` in
    // turn for its id: the game logs it as damaged, and reads the installed row instead.
    template <class Row, class Key>
    void ExpectMisfiledCopiesCountAsMissing(std::string_view folder, Key Row::*idField, Key id,
                                            std::initializer_list<Key> others,
                                            std::shared_ptr<const Row> (*read)(GameTables&, Key),
                                            AllEnum::SerializaedType format = AllEnum::SerializaedType::Json) {
        SCOPED_TRACE(Row::kTypeName);
        // Read from the package alone, so the row to compare with cannot come from the misfiled
        // copies saved below.
        GameTables package(DataSource::PackagedOnly);
        const std::shared_ptr<const Row> installed = read(package, id);
        ASSERT_TRUE(installed);
        // The name is built from the id that will be asked for, as in PropBaseInfo_12, and stays
        // the same for each wrong id put inside.
        std::string name = std::string(Row::kTypeName) + "_";
        if constexpr (std::is_enum_v<Key>) {
            // Rows keyed by an enum have the member's name in their file name, as in
            // LanguageInfo_LT_English, not its number.
            name += EnumName(id);
        } else {
            name += std::to_string(id);
        }
        for (const Key other : others) {
            Row misfiled = *installed;
            misfiled.*idField = other;
            // Saved through DataManager, since a table's own save method names the file after the
            // id in the row, and name and content would agree again.
            DataManager::Save(misfiled, folder, name, format);
            RestartEngine();

            const std::shared_ptr<const Row> row = read(Root(), id);
            ASSERT_TRUE(row);
            EXPECT_TRUE(WriteJson(*row) == WriteJson(*installed));
            // Names the id in its message, which the comparison of whole texts above does not: it
            // prints only true or false.
            EXPECT_EQ((*row).*idField, id);
            EXPECT_EQ(errors.Take("is damaged and counts as missing"), 1);
        }
    }

    // Counts lines in the log; the caching tests use it to tell how many files were really read.
    LogWatch log;
};

TEST_F(Tables, APersistentFileWinsFileByFileButNotForAServer) {
    // The copy leaves most fields out and has a key that the row does not know. The unknown key
    // must not make it damaged.
    PutFile("FishTankData/FishTankBaseInfo_1.txt",
            R"({"ID": 1, "Name": "mine", "UnlockValue": [0, 0], "FromALaterVersion": 1})");
    const auto tank = Root().GetFishTankData().GetFishTankBaseInfo(1);
    EXPECT_EQ(tank->Name, "mine");
    // A copy replaces the whole row and is not merged with the installed one: a field left out
    // gets the default of its type, 0 here and the four levels below, not the packaged value.
    EXPECT_EQ(tank->ContainMaxFish, 0);
    EXPECT_EQ(tank->DDLevelValue, (std::vector{25, 50, 100, 150}));
    // Tank 2 has no copy, so it still comes from the package: the choice is made for each file,
    // not for the folder.
    EXPECT_GT(Root().GetFishTankData().GetFishTankBaseInfo(2)->ContainMaxFish, 0);
    EXPECT_NE(GameTables(DataSource::PackagedOnly).GetFishTankData().GetFishTankBaseInfo(1)->Name, "mine");
}

TEST_F(Tables, ACopySavedAsUtf16IsReadByItsByteOrderMark) {
    const std::u16string_view text = uR"({"ID": 1, "Name": "大鱼缸", "UnlockValue": [0, 0]})";
    // The bytes are written as they lie in memory, little-endian, which is what the mark FF FE
    // announces. The length is given in bytes, two for each unit, because an ASCII character has a
    // zero byte that would end a plain C string.
    PutFile("FishTankData/FishTankBaseInfo_1.txt",
            "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)));
    // The text comes out as UTF-8, the encoding of this literal, whatever encoding the file had.
    EXPECT_EQ(Root().GetFishTankData().GetFishTankBaseInfo(1)->Name, "大鱼缸");
}

TEST_F(Tables, ADamagedCopyIsLoggedAndThePackageIsUsed) {
    // The text breaks off after a whole field. The 7 that was already readable must not show up in
    // the row, which has to come from the package with id 1.
    PutFile("PropData/PropBaseInfo_1.txt", R"({"PropTypeId": 7, "PorpPrice": )");
    EXPECT_EQ(Root().GetPropData().GetPropBaseInfo(1)->PropTypeId, 1);
    EXPECT_EQ(errors.Take("PropBaseInfo_1.txt is damaged"), 1);
}

// Grown without being written, so that the test is quick: the files must not be read at all.
TEST_F(Tables, ADamagedFileInThePackageCountsAsMissing) {
    const std::filesystem::path package = dataFolder.Path() / "package";
    // A folder added to the resources is looked in as part of the package, so its file for small
    // fish 1 hides the installed one. There is no further copy to fall back on, and the result is
    // null.
    Resources::AddFolder(package);
    for (const char* file : {"GameData/SmallFishData/SmallFishInfo_1.json", "Prefabs/Damaged.json"}) {
        WriteFile(package / file, "{}");
        // One byte over the limit is enough to have the file refused.
        std::filesystem::resize_file(package / file, kMaxFileSize + 1);
    }
    EXPECT_EQ(Root().GetFishData().GetSmallFishInfo(1), nullptr);
    EXPECT_EQ(Prefab::Load("Prefabs/Damaged"), nullptr);
    EXPECT_THROW(Prefab::Require("Prefabs/Damaged"), ContentError);
    // One error for the small fish and two for the prefab: Load and Require each try the file
    // again, the first returning null and the second throwing.
    EXPECT_EQ(errors.Take("is damaged and counts as missing"), 3);
}

TEST_F(Tables, AMissingRecordFileIsLookedForOnce) {
    EXPECT_EQ(Root().GetMapData().GetMapBaseInfo(77), nullptr);
    // The file comes too late. The first lookup has remembered that row 77 is missing, so the
    // second does not look at the folder again.
    PutFile("MapData/MapBaseInfo_77.txt", "{}");
    EXPECT_EQ(Root().GetMapData().GetMapBaseInfo(77), nullptr);
    // One message for two lookups shows that the second was answered from memory.
    EXPECT_EQ(errors.Take("DataManager LoadData filePath:GameData/MapData  fileName:MapBaseInfo_77 failled"), 1);
}

// The client's tables and the server's alike: a row that was not read for want of descriptors is not remembered as
// missing, nor logged as damaged.
TEST_F(Tables, ARecordThatCouldNotBeReadForAWhileIsReadWhenAskedAgain) {
    // Declared outside the block, so that the same tables are asked during the shortage and after
    // it; new ones would have nothing to remember.
    GameTables server(DataSource::PackagedOnly);
    {
        // The shortage lasts until the end of this block.
        const DescriptorShortage shortage;
        // An exception, not null: null would tell the caller that there is no such row, while here
        // the answer is not known yet.
        EXPECT_THROW(server.GetPropData().GetPropBaseInfo(31010), UnreadableFile);
        EXPECT_THROW(Root().GetPropData().GetPropBaseInfo(31010), UnreadableFile);
    }
    for (GameTables* tables : {&server, &Root()}) {
        const auto scales = tables->GetPropData().GetPropBaseInfo(31010);
        ASSERT_NE(scales, nullptr);
        // Row 31010 is the scales of fish 10, so this shows that the real row was read and not an
        // empty one.
        EXPECT_EQ(scales->RelateOtherId, 10);
    }
}

TEST_F(Tables, APageIsMergedOnceAndAMissingOneIsTriedAgain) {
    AccessoryData& accessories = Root().GetAccessoryData();
    // Page 1 covers ids 1 to 20, so both rows belong on it.
    PutFile("AccessoryData/AccessoryBaseInfo_1.txt", R"([{"AccessoryId": 3}, {"AccessoryId": 20}])");
    EXPECT_NE(accessories.GetAccessoryBaseInfo(20), nullptr);
    EXPECT_NE(accessories.GetAccessoryBaseInfo(3), nullptr);
    // Id 7 belongs on the same page, but the copy replaces the installed page whole, and its other
    // rows are not filled in from the package.
    EXPECT_EQ(accessories.GetAccessoryBaseInfo(7), nullptr);
    // Three lookups, one file read: the page was kept after the first, and the miss on id 7 did
    // not cause another read.
    EXPECT_EQ(log.Count("[FileContent]"), 1);

    EXPECT_EQ(accessories.GetAccessoryBaseInfo(101), nullptr);
    EXPECT_EQ(errors.Take("AccessoryBaseInfo_6 failled"), 1);
    // Page 6 starts at id 101, since five pages of 20 come before it. Saved without a restart, the
    // page is found at once: unlike a missing record file, a missing page is not remembered.
    accessories.SaveAccessoryBaseInfo(6, {{.AccessoryId = 101}});
    EXPECT_NE(accessories.GetAccessoryBaseInfo(101), nullptr);
}

TEST_F(Tables, OnlyASkillThatWasFoundIsCached) {
    for (const int skill : {3, 3, 99, 99}) {
        EXPECT_EQ(Root().GetFishData().GetFishActiveSkillInfo(skill) != nullptr, skill == 3);
    }
    // Skill 3 is read once and then kept, while skill 99 leads to a read each time it is asked
    // for: 1 + 2 = 3.
    EXPECT_EQ(log.Count("[FileContent]"), 3);
}

TEST_F(Tables, SavedRecordsAreReadBackFromTheirOwnFiles) {
    LevelConditionInfo level;
    level.LevelID = 900;
    level.CollectSpawnPosList = {{2, 7}};
    Root().GetLevelData().SaveLevelConditionInfo(level);
    // The record is filled by position, so the text lands in the field after the language,
    // GameScene_ExitView_TipTitle.
    Root().GetLanguageData().SaveLanguageInfo({AllEnum::LanguageType::LT_English, "Go?"});
    Root().GetGuideData().SaveGuideBaseInfo({.GuideId = 900, .GuideObj_1 = {"[3,4]"}});

    // Levels are stored as .bytes and the other tables as .txt. Checking the paths as well shows
    // that the reads below do not succeed merely from memory.
    EXPECT_TRUE(ReadFile(dataFolder.Path() / "GameData/LevelData/LevelConditionInfo_900.bytes"));
    EXPECT_TRUE(ReadFile(dataFolder.Path() / "GameData/LanguageData/LanguageInfo_LT_English.txt"));
    EXPECT_EQ(Root().GetLevelData().GetLevelConditionInfo(900)->CollectSpawnPosList, level.CollectSpawnPosList);
    EXPECT_EQ(Root().GetLanguageData().GetLanguageInfo(AllEnum::LanguageType::LT_English)->GameScene_ExitView_TipTitle,
              "Go?");
    // The object is kept as its raw text, so the brackets come back exactly as they were saved.
    EXPECT_EQ(Root().GetGuideData().GetGuideBaseInfo(900)->GuideObj_1.text, "[3,4]");
}

// A level's copy in the player's folder that parses but that no board or rule could use costs the player no more than
// a missing copy: it is logged as damaged, and the installed level is played. Each case spoils its own level.
TEST_F(Tables, ALevelCopyWithValuesBeyondUseCountsAsMissing) {
    // Each pair spoils one layout and one set of rules. Some cases break lengths that must agree,
    // such as a panel array one cell short of its board or one more count than there are elements
    // to collect. NAN needs its own case because it compares false with any bound.
    const std::pair<std::function<void(LevelLayoutInfo&)>, std::function<void(LevelConditionInfo&)>> cases[] = {
        {[](auto& layout) { layout.BoardWidth = 0; }, [](auto& rules) { rules.MovesMaxNum = 1'000'000'000; }},
        {[](auto& layout) { layout.BoardHeight = kLeast; }, [](auto& rules) { rules.MovesMaxNum = kLeast; }},
        {[](auto& layout) { layout.Resize(40, 40); }, [](auto& rules) { rules.MovesMaxNum = 0; }},
        {[](auto& layout) { layout.NumOfActiveType = 0; }, [](auto& rules) { rules.TimeGiven = kHuge; }},
        {[](auto& layout) { layout.PanelArray.pop_back(); }, [](auto& rules) { rules.FishHealthPoint = 0; }},
        {[](auto& layout) { layout.PStrength[3] = kLeast; }, [](auto& rules) { rules.FishHealthPoint = NAN; }},
        {[](auto& layout) { layout.PieceArray[2] = -1; },
         [](auto& rules) { rules.CollectNumList.assign(rules.CollectElemAList.size() + 1, 1); }},
        {[](auto& layout) {
             // Each weight fits in an int, but their sum, 4294967294, does not.
             layout.ColorWeight[4] = {"", true, {kHuge, kHuge}};
         },
         [](auto& rules) {
             // Two elements with two counts, so the lengths agree and only the total of the counts
             // is too large.
             rules.CollectElemAList.assign(2, AllEnum::GameCollectElement::GCP_Piece_Blue);
             rules.CollectNumList.assign(2, kHuge);
         }},
        {[](auto& layout) {
             // The inner lists differ in length, two entries against one, so they do not describe
             // the same panels.
             layout.multiPanelArray[0] = {{1, 2}, {1}};
         },
         [](auto& rules) {
             // One coordinate lies below the board and the other far beyond it.
             rules.CollectSpawnPosList = {{-1, kHuge}};
         }},
        {[](auto& layout) { layout.spLRStrength.clear(); },
         [](auto& rules) {
             // Each position is a valid cell; only their number is beyond use.
             rules.CollectSuccessPosList.assign(100'000, {0, 0});
         }},
        {[](auto& layout) { layout.subPanelLRAltArray = {1}; },
         [](auto& rules) {
             // Two fish with one number: a reader that pairs them by index would run past the end
             // of the shorter list.
             rules.IsAppointFish = true;
             rules.FishIDArray = {1, 2};
             rules.FishNumArray = {1};
         }},
        {[](auto& layout) { layout.ColorArray[0] = kLeast; }, [](auto& rules) { rules.ThirdStarScore = kLeast; }},
    };
    GameTables installed(DataSource::PackagedOnly);
    int level = 0;
    for (const auto& [spoilLayout, spoilRules] : cases) {
        // Counts up before use, so the first case spoils level 1 and the twelfth level 12, and the
        // package must have all of these. As no level comes up twice, no restart is needed between
        // the cases.
        SCOPED_TRACE(++level);
        LevelData& levels = installed.GetLevelData();
        const auto layout = levels.GetLevelLayoutInfo(level);
        const auto rules = levels.GetLevelConditionInfo(level);
        ASSERT_TRUE(layout && rules);
        // The tables hand out rows that are const and shared, so the changes go into copies, and
        // the originals stay as the expected values.
        LevelLayoutInfo spoiledLayout = *layout;
        LevelConditionInfo spoiledRules = *rules;
        spoilLayout(spoiledLayout);
        spoilRules(spoiledRules);
        Root().GetLevelData().SaveLevelLayoutInfo(spoiledLayout);
        Root().GetLevelData().SaveLevelConditionInfo(spoiledRules);

        // As bytes, since the records have no comparison of their own; a mismatch would print a board's worth.
        EXPECT_TRUE(WriteNrbf(*Root().GetLevelData().GetLevelLayoutInfo(level)) == WriteNrbf(*layout));
        EXPECT_TRUE(WriteNrbf(*Root().GetLevelData().GetLevelConditionInfo(level)) == WriteNrbf(*rules));
        // One error for the layout and one for the rules. The spoiled rules must not be hidden by
        // the refusal of the layout, or the other way round.
        EXPECT_EQ(errors.Take("is damaged and counts as missing"), 2);
    }
}

// The tank of a level with no fish of its own draws GameFishMax kinds from these lists.
TEST_F(Tables, ASeaAreaCopyWithValuesBeyondUseCountsAsMissing) {
    // The number of kinds is tested at both ends, 0 and a billion. The fish lists run from the
    // rarest down, so clearing index 1 leaves rarity 2 without candidates, and the list of 100,000
    // holds plain ids and is refused for its length alone.
    const std::function<void(SeaAreaBaseInfo&)> cases[] = {
        [](auto& area) { area.GameFishMax = 1'000'000'000; },
        [](auto& area) { area.GameFishMax = 0; },
        [](auto& area) { area.RareRatioRateArr.pop_back(); },
        [](auto& area) { area.RareRatioRateArr[0] = kLeast; },
        [](auto& area) { area.SeaAreaFishList.pop_back(); },
        [](auto& area) { area.SeaAreaFishList[1].clear(); },
        [](auto& area) { area.SeaAreaFishList[2].assign(100'000, 1); },
        [](auto& area) { area.OtherSeaAreaFishArr.clear(); },
        [](auto& area) { area.OtherSeaAreaRate = kHuge; },
    };
    // The tables made here are gone at the end of the statement; the shared pointer keeps the row
    // alive for the whole test.
    const auto installed = GameTables(DataSource::PackagedOnly).GetSeaAreaData().GetSeaAreaBaseInfo(1);
    ASSERT_TRUE(installed);
    // The row type is spelled out because it cannot be deduced from lambdas that still have to
    // become std::function.
    ExpectSpoiledCopiesCountAsMissing<SeaAreaBaseInfo>(
        *installed, cases, [](const auto& area) { Root().GetSeaAreaData().SaveSeaAreaBaseInfo(area); },
        [] { return Root().GetSeaAreaData().GetSeaAreaBaseInfo(1); });
}

// A tank that is for sale shows its price and the level that unlocks it.
TEST_F(Tables, ATankCopyWithValuesBeyondUseCountsAsMissing) {
    // A constant expression, so the lambda without captures below can use it.
    constexpr int kForSale = 3;
    // Both values must be there before either is read by index, hence the cases with none and with
    // one. The other two keep the right size and make one value negative.
    const std::function<void(FishTankBaseInfo&)> cases[] = {
        [](auto& tank) { tank.UnlockValue.clear(); },
        [](auto& tank) { tank.UnlockValue.pop_back(); },
        [](auto& tank) { tank.UnlockValue[FishTankBaseInfo::kUnlockPrice] = kLeast; },
        [](auto& tank) { tank.UnlockValue[FishTankBaseInfo::kUnlockLevel] = -1; },
    };
    const auto installed = GameTables(DataSource::PackagedOnly).GetFishTankData().GetFishTankBaseInfo(kForSale);
    ASSERT_TRUE(installed);
    ExpectSpoiledCopiesCountAsMissing<FishTankBaseInfo>(
        *installed, cases, [](const auto& tank) { Root().GetFishTankData().SaveFishTankBaseInfo(tank); },
        [] { return Root().GetFishTankData().GetFishTankBaseInfo(kForSale); });
}

// A fish that does not swim never reaches its place in a level's tank, so that the level never starts, and one that is
// far too fast leaves the tank in a frame. One such kind spoils the whole list, which is one file.
TEST_F(Tables, AFishListCopyWithASpeedBeyondUseCountsAsMissing) {
    using Kinds = std::vector<FishBaseInfo>;
    // 3e38f is still a finite float, just under the largest one, so a test for infinity alone
    // would let it pass.
    const std::function<void(Kinds&)> cases[] = {
        [](auto& kinds) { kinds[1].SwimSpeed = 0; },
        [](auto& kinds) { kinds[2].SwimSpeed = -5; },
        [](auto& kinds) { kinds.back().SwimSpeed = 3e38f; },
    };
    const auto installed = GameTables(DataSource::PackagedOnly).GetFishData().ReadFishBaseInfo();
    // The cases change the second and third kinds by index, so the list needs at least three.
    ASSERT_TRUE(installed && installed->size() > 2);
    ExpectSpoiledCopiesCountAsMissing<Kinds>(
        *installed, cases, [](const auto& kinds) { Root().GetFishData().SaveFishBaseInfo(kinds); },
        [] { return Root().GetFishData().ReadFishBaseInfo(); });
    // The copy from the last case is still in the folder. This lookup by id reads the list for
    // itself, not from the read in the helper, so it meets the damaged file again and logs one
    // more error.
    EXPECT_EQ(Root().GetFishData().GetFishBaseInfo(installed->back().FishId)->SwimSpeed, installed->back().SwimSpeed);
    EXPECT_EQ(errors.Take("is damaged and counts as missing"), 1);
}

// The scale screens find a scale's fish, and its rarity, from its row; the start popup shows a prop's price.
TEST_F(Tables, APropCopyWithValuesBeyondUseCountsAsMissing) {
    // The scales of fish 5. A RelateOtherId of 6 names a real fish, but not the one that the
    // scales' own id stands for, so it is refused like 0.
    constexpr int kScales = kFishScaleBase + 5;
    const std::function<void(PropBaseInfo&)> cases[] = {
        [](auto& scales) { scales.PorpPrice = -1; },
        [](auto& scales) { scales.RelateOtherId = 0; },
        [](auto& scales) { scales.RelateOtherId = 6; },
        [](auto& scales) { scales.ScaleRare = 0; },
        [](auto& scales) { scales.ScaleRare = PropBaseInfo::kMostScaleRare + 1; },
    };
    const auto installed = GameTables(DataSource::PackagedOnly).GetPropData().GetPropBaseInfo(kScales);
    ASSERT_TRUE(installed);
    ExpectSpoiledCopiesCountAsMissing<PropBaseInfo>(
        *installed, cases, [](const auto& prop) { Root().GetPropData().SavePropBaseInfo(prop); },
        [] { return Root().GetPropData().GetPropBaseInfo(kScales); });

    // A prop other than scales names no fish.
    const auto hammer = GameTables(DataSource::PackagedOnly).GetPropData().GetPropBaseInfo(12);
    // Makes sure that prop 12 falls outside the rules for scales; otherwise the lines below would
    // prove nothing about other props.
    ASSERT_TRUE(hammer && !IsFishScale(hammer->PropTypeId));
    PropBaseInfo mine = *hammer;
    // Zero is the lowest price allowed, next to the -1 refused above.
    mine.PorpPrice = 0;
    Root().GetPropData().SavePropBaseInfo(mine);
    // Restarted so that the price below comes from the file, through validation, and not from what
    // was just saved in memory.
    RestartEngine();
    EXPECT_EQ(Root().GetPropData().GetPropBaseInfo(12)->PorpPrice, 0);
}

// Every table is looked up by the names of its files, and its readers take a row's own id for the one they asked
// for: the start popup shows and sends a prop by its id, a level's rules carry its number, a step reports its own.
// A copy named for one row that holds another, or leaves its id out, would be that other row under a wrong name.
TEST_F(Tables, ACopyThatHoldsAnotherRowThanItsNameCountsAsMissing) {
    using enum AllEnum::LanguageType;
    using enum AllEnum::SerializaedType;
    // The wrong ids below are mostly those of rows that exist, so each copy is sound in itself and
    // only its name gives it away. The zeros stand for an id left out.
    constexpr int kScales = kFishScaleBase + 5;
    // Scales filed as a prop that is no scales would not even be held to what scales must be.
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::PROP_BASE_INFO_JSON, &PropBaseInfo::PropTypeId, 12, {13, 0},
        +[](GameTables& t, int id) { return t.GetPropData().GetPropBaseInfo(id); });
    // The plus sign turns the lambda into a plain function pointer. The helper deduces the row and
    // key types from its arguments, and a bare lambda would not match that parameter.
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::PROP_BASE_INFO_JSON, &PropBaseInfo::PropTypeId, kScales, {12},
        +[](GameTables& t, int id) { return t.GetPropData().GetPropBaseInfo(id); });
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::FISH_TANK_BASE_INFO_JSON, &FishTankBaseInfo::ID, 1, {2, 0},
        +[](GameTables& t, int id) { return t.GetFishTankData().GetFishTankBaseInfo(id); });
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::FISH_TANK_EXPANSION_BASE_INFO_JSON, &FishTankExpansionBaseInfo::FishTankId, 1, {2},
        +[](GameTables& t, int id) { return t.GetFishTankExpansionData().GetFishTankExpansionBaseInfo(id); });
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::SEA_AREA_BASE_INFO_JSON, &SeaAreaBaseInfo::ID, 1, {2},
        +[](GameTables& t, int id) { return t.GetSeaAreaData().GetSeaAreaBaseInfo(id); });
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::GAME_GUIDE_BASE_INFO_JSON, &GuideBaseInfo::GuideId, 1, {4},
        +[](GameTables& t, int id) { return t.GetGuideData().GetGuideBaseInfo(id); });
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::SCENE_MAP_INFO_JSON, &MapBaseInfo::MapId, 1, {2},
        +[](GameTables& t, int id) { return t.GetMapData().GetMapBaseInfo(id); });
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::STORY_BSAE_INFO_JSON, &StoryBaseInfo::ChapterId, 1, {2},
        +[](GameTables& t, int id) { return t.GetDiaryData().GetStoryBaseInfo(id); });
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::FODDER_BASE_INFO_JSON, &FodderBaseInfo::ID, 1, {2},
        +[](GameTables& t, int id) { return t.GetFodderData().GetFodderBaseInfo(id); });
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::MAGIC_TOWER_BASE_INFO_JSON, &MagicTowerBaseInfo::ID, 1, {2},
        +[](GameTables& t, int id) { return t.GetMagicTowerData().GeMagicTowerBaseInfo(id); });
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::FINGERLING_BASE_INFO_JSON, &FingerlingBaseInfo::RareRatioLevel, 1, {2},
        +[](GameTables& t, int id) { return t.GetFishData().GetFingerlingBaseInfo(id); });
    // The key is an enum here, so the helper takes the file name from the member's name.
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::GAME_LANGUAGE_INFO_JSON, &LanguageInfo::LanguageType, LT_English, {LT_SimplifiedChinese},
        +[](GameTables& t, AllEnum::LanguageType id) { return t.GetLanguageData().GetLanguageInfo(id); });
    // Levels are stored in the Normal format, not as JSON. Both level records go into one folder,
    // but the type name in front of the number keeps LevelConditionInfo_5 and LevelLayoutInfo_5
    // apart.
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::LEVEL_INFO_BYTE, &LevelConditionInfo::LevelID, 5, {4},
        +[](GameTables& t, int id) { return t.GetLevelData().GetLevelConditionInfo(id); }, Normal);
    ExpectMisfiledCopiesCountAsMissing(
        DataPath::LEVEL_INFO_BYTE, &LevelLayoutInfo::LevelID, 5, {4},
        +[](GameTables& t, int id) { return t.GetLevelData().GetLevelLayoutInfo(id); }, Normal);
}

// A lookup reads the page that an id belongs on and keeps the first row of an id, so a row on another page, or a second
// row of an id, would be found or missed as other pages happened to be read before.
TEST_F(Tables, APageCopyThatHoldsARowOfAnotherPageOrOneTwiceCountsAsMissing) {
    using Accessories = std::vector<AccessoryBaseInfo>;
    // Id 21 is the first of page 2, one past the end of this page. Id 0 is the value of an id left
    // out. The last case repeats an id within the page.
    const std::function<void(Accessories&)> cases[] = {
        [](auto& page) { page[0].AccessoryId = 21; },
        [](auto& page) { page[0].AccessoryId = 0; },
        [](auto& page) { page[1].AccessoryId = page[0].AccessoryId; },
    };
    const auto installed = GameTables(DataSource::PackagedOnly).GetAccessoryData().ReadAccessoryBaseInfo(1);
    ASSERT_TRUE(installed && installed->size() > 1);
    // Saving takes a page number and reading takes an accessory id. Both are 1 here, as id 1 lies
    // on page 1.
    ExpectSpoiledCopiesCountAsMissing<Accessories>(
        *installed, cases, [](const auto& page) { Root().GetAccessoryData().SaveAccessoryBaseInfo(1, page); },
        [] { return Root().GetAccessoryData().ReadAccessoryBaseInfo(1); });

    using Kinds = std::vector<FishBaseInfo>;
    // Giving the last kind the id of the first also takes the last id out of the list, which the
    // lookup below relies on.
    const std::function<void(Kinds&)> twice[] = {[](auto& kinds) { kinds.back().FishId = kinds.front().FishId; }};
    const auto kinds = GameTables(DataSource::PackagedOnly).GetFishData().ReadFishBaseInfo();
    ASSERT_TRUE(kinds);
    ExpectSpoiledCopiesCountAsMissing<Kinds>(
        *kinds, twice, [](const auto& list) { Root().GetFishData().SaveFishBaseInfo(list); },
        [] { return Root().GetFishData().ReadFishBaseInfo(); });
    // The spoiled list no longer has this id, so finding it shows that the lookup by id fell back
    // to the installed list too, with a read and an error of its own.
    const auto last = Root().GetFishData().GetFishBaseInfo(kinds->back().FishId);
    ASSERT_TRUE(last);
    EXPECT_EQ(WriteJson(*last), WriteJson(kinds->back()));
    EXPECT_EQ(errors.Take("is damaged and counts as missing"), 1);
}

// The level-up screen adds up to the most portions of food; their growth must fit in its sum.
TEST_F(Tables, AFodderCopyWithAGrowthBeyondUseCountsAsMissing) {
    // The first and third cases lie just outside the range: 0 below its lowest value, 1, and one
    // more than kMostGrowth above its top.
    const std::function<void(FodderBaseInfo&)> cases[] = {
        [](auto& fodder) { fodder.AddSatiationTime = 0; },
        [](auto& fodder) { fodder.AddSatiationTime = -20; },
        [](auto& fodder) { fodder.AddSatiationTime = FodderBaseInfo::kMostGrowth + 1; },
        [](auto& fodder) { fodder.AddSatiationTime = kHuge; },
    };
    const auto installed = GameTables(DataSource::PackagedOnly).GetFodderData().GetFodderBaseInfo(1);
    ASSERT_TRUE(installed);
    // On the fodder table, SaveFishBaseInfo writes a fodder row.
    ExpectSpoiledCopiesCountAsMissing<FodderBaseInfo>(
        *installed, cases, [](const auto& fodder) { Root().GetFodderData().SaveFishBaseInfo(fodder); },
        [] { return Root().GetFodderData().GetFodderBaseInfo(1); });

    FodderBaseInfo rich = *installed;
    // The largest growth itself is allowed. Without this check a limit one too low would go
    // unnoticed.
    rich.AddSatiationTime = FodderBaseInfo::kMostGrowth;
    Root().GetFodderData().SaveFishBaseInfo(rich);
    RestartEngine();
    EXPECT_EQ(Root().GetFodderData().GetFodderBaseInfo(1)->AddSatiationTime, FodderBaseInfo::kMostGrowth);
}

// A step on the board points at its cells, which must be cells of some board, whatever the level's own size.
TEST_F(Tables, ABoardStepCopyThatNamesNoCellCountsAsMissing) {
    constexpr int kSwipe = GuideIDDefine::GAME_LEVEL_4_GUIDE;
    // A cell is text with two numbers in brackets. The cases leave it empty, give one number, go
    // below 0, and go past the largest board, by far and with 32. One puts the brackets inside a
    // quoted string, which is no list. The last changes the kind of step as well, to show that the
    // rule is not for sliding alone.
    const std::function<void(GuideBaseInfo&)> cases[] = {
        [](auto& step) { step.GuideObj_1 = {}; },
        [](auto& step) { step.GuideObj_2 = {"[3]"}; },
        [](auto& step) { step.GuideObj_1 = {"[-1, 0]"}; },
        [](auto& step) { step.GuideObj_2 = {"[0, 2147483647]"}; },
        [](auto& step) { step.GuideObj_1 = {"[2, 32]"}; },
        [](auto& step) { step.GuideObj_3_List.push_back({"\"[1, 1]\""}); },
        [](auto& step) { step.GuideType = AllEnum::GameGuideType::GGT_PieceDoubleClick, step.GuideObj_1 = {"{}"}; },
    };
    const auto installed = GameTables(DataSource::PackagedOnly).GetGuideData().GetGuideBaseInfo(kSwipe);
    ASSERT_TRUE(installed);
    // The cases only mean something for a step that needs its cells, so the kind of the installed
    // step is pinned first.
    ASSERT_EQ(installed->GuideType, AllEnum::GameGuideType::GGT_PieceSliding);
    ExpectSpoiledCopiesCountAsMissing<GuideBaseInfo>(
        *installed, cases, [](const auto& step) { Root().GetGuideData().SaveGuideBaseInfo(step); },
        [] { return Root().GetGuideData().GetGuideBaseInfo(kSwipe); });

    // A step off the board may leave its cells out.
    Root().GetGuideData().SaveGuideBaseInfo({.GuideId = 900, .GuideType = AllEnum::GameGuideType::GGT_UIClick});
    EXPECT_NE(Root().GetGuideData().GetGuideBaseInfo(900), nullptr);
}

TEST_F(Tables, TheLastOfTwoStepsOrStoriesWins) {
    // Built in memory, with no file involved: two steps have the same number, and the later entry
    // has to win.
    const FishTankExpansionBaseInfo tank{
        .FishExpansionList = {{.ExpansionNumber = 1, .AssetsNumber = 10}, {.ExpansionNumber = 1, .AssetsNumber = 20}}};
    EXPECT_EQ(tank.GetExpansion(AssetsType::Fish, 1)->AssetsNumber, 20);
    // Nothing was put in the accessory list, and a prop is no kind of expansion at all; both give
    // null, not an error.
    EXPECT_EQ(tank.GetExpansion(AssetsType::Accessory, 1), nullptr);
    EXPECT_EQ(tank.GetExpansion(AssetsType::Prop, 1), nullptr);

    const StoryBaseInfo chapter{.StoryList = {{4, "first"}, {4, "second"}}};
    EXPECT_EQ(chapter.GetStory(4)->Name, "second");
    EXPECT_EQ(chapter.GetStory(5), nullptr);
}

TEST_F(Tables, FormulasFollowTheirCoefficients) {
    // The lists for N and R differ only in the third coefficient, 0.5 against 5. SR has 0 for its
    // first coefficient, and SSR has two numbers where the others have five.
    Root().GetEquationData().SaveALLEquationBaseInfo({{"UpdFightingCapacity_N", {10, 1, 0.5f, 2, 4}},
                                                      {"UpdFightingCapacity_R", {10, 1, 5, 2, 4}},
                                                      {"UpdFightingCapacity_SR", {0, 1, 5, 2, 4}},
                                                      {"UpdFightingCapacity_SSR", {10, 1}},
                                                      {"LevelFightingCapacity", {50, 1, 1}},
                                                      {"FishExpValue", {2.5f, 1}}});
    RestartEngine();

    // The first argument picks the list, 1 for N and 2 for R. With the rest equal, the larger
    // third coefficient makes the difference between 245 and 345.
    EXPECT_EQ(EquationTools::GetUpdFightingCapacity(2, 100, 12, 1), 345);
    EXPECT_EQ(EquationTools::GetUpdFightingCapacity(1, 100, 12, 1), 245);
    // With a first coefficient of 0 the result has to stop at the largest int and not overflow.
    EXPECT_EQ(EquationTools::GetUpdFightingCapacity(3, 100, 12, 1), std::numeric_limits<int>::max());
    EXPECT_EQ(EquationTools::GetFishExpValue(3), 9);
    EXPECT_EQ(EquationTools::GetLevelFightingCapacity(9, 1), 1000);
    // Measured against the 1000 asked for above: 950 already drops to status 1, 900 to status 2,
    // and 800 is the last total that keeps status 2, since 799 gives 3.
    for (const auto& [total, status] : {std::pair{1000, 0}, {950, 1}, {900, 2}, {800, 2}, {799, 3}}) {
        EXPECT_EQ(static_cast<int>(EquationTools::GetFightingCapacityStatus(total, 9, 1)), status) << total;
    }
    // With 8 in place of 9 even a total of 0 is green, so the steps above do not apply there.
    EXPECT_EQ(EquationTools::GetFightingCapacityStatus(0, 8, 1), AllEnum::FightingCapacityStatus::FCS_GreenStatus);

    // Rarity 4 finds a list that is too short, and rarity 5 has no list among those saved. Both
    // give 0, and the two calls together leave the three errors counted below.
    EXPECT_EQ(EquationTools::GetUpdFightingCapacity(4, 100, 12, 1), 0);
    EXPECT_EQ(EquationTools::GetUpdFightingCapacity(5, 100, 12, 1), 0);
    EXPECT_EQ(errors.Take("  公式获取参数不对"), 2);
    EXPECT_EQ(errors.Take("获取公式信息错误"), 1);
}

}  // namespace
}  // namespace marlune
