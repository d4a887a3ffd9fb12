// The packaged tables against what the game's code takes for granted of them.
#include "data/tables/GameTables.h"
#include "engine/base/Strings.h"
#include "engine/resource/Resources.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

// The split between the tanks and areas checked here: ids 1 and 2 are sea areas with a map, a
// chapter and fish, and tanks above 2 must stay locked.
constexpr int kSeaAreas = 2;

class TableContent : public EngineTest {
protected:
    // GoogleTest builds the fixture anew for each test, so no test sees rows that another has
    // read. PackagedOnly keeps a copy in the player's folder from standing in for a shipped row.
    GameTables tables{DataSource::PackagedOnly};
};

TEST_F(TableContent, EveryFishHasItsProfileScalesAndCapacity) {
    const auto kinds = tables.GetFishData().ReadFishBaseInfo();
    ASSERT_GE(kinds->size(), 24u);
    // Ids must run 1, 2, 3 and so on in the order of the list; a gap, a duplicate or a swapped
    // pair fails at the first fish out of step.
    int nextId = 1;
    for (const FishBaseInfo& fish : *kinds) {
        SCOPED_TRACE(fish.Name);
        EXPECT_EQ(fish.FishId, nextId++);
        EXPECT_GT(fish.SwimSpeed, 2);
        EXPECT_TRUE(fish.SwimBoardNo >= 1 && fish.SwimBoardNo <= 7);
        EXPECT_GT(fish.SellOut.at(0), 0);
        const auto profile = tables.GetFishData().GetFingerlingBaseInfo(fish.RareRatioLevel);
        const auto scales = tables.GetPropData().GetPropBaseInfo(kFishScaleBase + fish.FishId);
        // Both rows are dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(profile && scales);
        EXPECT_EQ(profile->MaxLevel, fish.MaxLevel);
        EXPECT_EQ(scales->RelateOtherId, fish.FishId);
        EXPECT_EQ(scales->ScaleRare, fish.RareRatioLevel);
        // With 1 and 0 as its last arguments the formula must add nothing: a fish starts at
        // exactly its basic capacity, whatever its rarity.
        EXPECT_EQ(
            tables.GetEquationData().GetUpdFightingCapacity(fish.RareRatioLevel, fish.BasicsFightingCapacity, 1, 0),
            fish.BasicsFightingCapacity);
    }
}

TEST_F(TableContent, EveryNamedPropSkillAndLanguageHasItsRow) {
    // The members come from the enum's own description, so a prop added to the enum without a row
    // fails here with no change to the test.
    for (const EnumInfo::Member& prop : DescribeEnum(AllEnum::GamePropType{}).Members()) {
        const auto row = tables.GetPropData().GetPropBaseInfo(prop.value);
        EXPECT_TRUE(row && row->PropTypeId == prop.value && row->PorpPrice > 0) << prop.name;
    }
    for (const EnumInfo::Member& skill : DescribeEnum(AllEnum::FishActiveSkillType{}).Members()) {
        const auto row = tables.GetFishData().GetFishActiveSkillInfo(skill.value);
        // Comparing the two truths checks both directions: a real skill must have a row with
        // entries, and FAST_None must have no row or an empty one.
        EXPECT_EQ(row && !row->SkillInfoList.empty(), skill.name != "FAST_None") << skill.name;
    }
    for (const EnumInfo::Member& member : DescribeEnum(AllEnum::LanguageType{}).Members()) {
        // LT_None stands for no language, so it is passed over and no row is asked of it.
        if (const AllEnum::LanguageType language{member.value}; language != AllEnum::LanguageType::LT_None) {
            const auto row = tables.GetLanguageData().GetLanguageInfo(language);
            EXPECT_TRUE(row && row->LanguageType == language) << member.name;
        }
    }
    for (int id = 1; id <= 8; ++id) {
        const auto school = tables.GetFishData().GetSmallFishInfo(id);
        EXPECT_TRUE(school && school->obstacleMask.bits != 0) << "small fish " << id;
    }
    EXPECT_NE(tables.GetFodderData().GetFodderBaseInfo(1), nullptr);
    EXPECT_NE(tables.GetMagicTowerData().GeMagicTowerBaseInfo(1), nullptr);
}

// The tables are read by the names of their files, and a file that holds another row than its name, or a page that
// holds a row of another page, is damaged: each shipped file must be read whole and sound.
TEST_F(TableContent, EveryFileHoldsTheRowsOfItsName) {
    using Read = std::function<bool(int)>;
    // Each entry pairs a folder and extension with the reader that takes the number in a file's
    // name. Accessory files are numbered by page while their reader takes an accessory id, so the
    // page is multiplied by 20 to give its last id: file 6 asks for id 120, which lies on page 6
    // (101 to 120).
    const std::tuple<const char*, const char*, Read> folders[] = {
        {"PropData", ".txt", [&](int id) { return tables.GetPropData().GetPropBaseInfo(id) != nullptr; }},
        {"FishTankData", ".txt", [&](int id) { return tables.GetFishTankData().GetFishTankBaseInfo(id) != nullptr; }},
        {"FishTankExpansionData", ".txt",
         [&](int id) { return tables.GetFishTankExpansionData().GetFishTankExpansionBaseInfo(id) != nullptr; }},
        {"SeaAreaData", ".txt", [&](int id) { return tables.GetSeaAreaData().GetSeaAreaBaseInfo(id) != nullptr; }},
        {"GuideData", ".txt", [&](int id) { return tables.GetGuideData().GetGuideBaseInfo(id) != nullptr; }},
        {"MapData", ".txt", [&](int id) { return tables.GetMapData().GetMapBaseInfo(id) != nullptr; }},
        {"StoryData", ".txt", [&](int id) { return tables.GetDiaryData().GetStoryBaseInfo(id) != nullptr; }},
        {"FodderData", ".txt", [&](int id) { return tables.GetFodderData().GetFodderBaseInfo(id) != nullptr; }},
        {"MagicTowerData", ".txt",
         [&](int id) { return tables.GetMagicTowerData().GeMagicTowerBaseInfo(id) != nullptr; }},
        {"FingerlingData", ".txt", [&](int id) { return tables.GetFishData().GetFingerlingBaseInfo(id) != nullptr; }},
        {"AccessoryData", ".txt",
         [&](int page) { return tables.GetAccessoryData().ReadAccessoryBaseInfo(page * 20) != nullptr; }},
        {"LevelData", ".bytes",
         [&](int id) {
             // Layouts and rules share this folder and extension, so each number found is asked of
             // both readers. A level that has only one of its two files fails.
             return tables.GetLevelData().ReadLevelLayoutInfo(id) && tables.GetLevelData().GetLevelConditionInfo(id);
         }},
    };
    for (const auto& [folder, extension, read] : folders) {
        const std::vector<std::string> files = Resources::List(std::string("GameData/") + folder, extension);
        // Without this a misspelt folder would pass, since the loop below would have nothing to
        // read.
        EXPECT_FALSE(files.empty()) << folder;
        for (const std::string& file : files) {
            // The number follows the last underscore. In a name without one, rfind gives npos, and
            // npos + 1 wraps to 0, so the whole name goes to ParseInt.
            const std::optional<int> id = ParseInt(file.substr(file.rfind('_') + 1));
            EXPECT_TRUE(id && read(*id)) << file;
        }
    }
    // The fish are one list in a single file with no number in its name, so they do not fit the
    // loop above.
    EXPECT_TRUE(tables.GetFishData().ReadFishBaseInfo());
}

TEST_F(TableContent, EveryTankCanBeExpandedToItsLimits) {
    for (int id = 1; id <= 4; ++id) {
        const auto tank = tables.GetFishTankData().GetFishTankBaseInfo(id);
        const auto steps = tables.GetFishTankExpansionData().GetFishTankExpansionBaseInfo(id);
        ASSERT_TRUE(tank && steps) << id;
        EXPECT_EQ(tank->FishTankEffectTypeValue.size(), 4u);
        EXPECT_EQ(tank->UnlockValue.at(1) > 61, id > kSeaAreas) << "only a tank with a scene may be within reach";
        // One step is needed for each place between the default and the most: a tank that starts
        // with 3 fish and may hold 10 needs steps 1 to 7. A missing step would stop the expansion
        // short of the limit.
        for (int step = 1; step <= tank->ContainMaxFish - tank->DefaultContainFish; ++step) {
            EXPECT_NE(steps->GetExpansion(AllEnum::AssetsType::Fish, step), nullptr) << id;
        }
        for (int step = 1; step <= tank->ContainMaxAcc - tank->DefaultContainAcc; ++step) {
            EXPECT_NE(steps->GetExpansion(AllEnum::AssetsType::Accessory, step), nullptr) << id;
        }
    }
}

TEST_F(TableContent, AccessoriesScoreWhatTheirScreenShows) {
    for (int id = 1; id <= 40; ++id) {
        const auto accessory = tables.GetAccessoryData().GetAccessoryBaseInfo(id);
        ASSERT_NE(accessory, nullptr) << id;
        // The score goes by the place on a page of 20: ids 11 to 19 and 31 to 39 score 10, the
        // others 5. Ids 20 and 40 fall to 5 as well, because their remainder is 0.
        EXPECT_EQ(accessory->DecorationDegrees, id % 20 > 10 ? 10 : 5) << id;
    }
}

TEST_F(TableContent, EachSeaAreaHasItsMapChapterAndFish) {
    for (int id = 1; id <= kSeaAreas; ++id) {
        const auto area = tables.GetSeaAreaData().GetSeaAreaBaseInfo(id);
        const auto map = tables.GetMapData().GetMapBaseInfo(id);
        const auto chapter = tables.GetDiaryData().GetStoryBaseInfo(id);
        ASSERT_TRUE(area && map && chapter) << id;
        // The first x of each pair is the larger one, and equal values fail too.
        EXPECT_TRUE(map->Canvas_x2 < map->Canvas_x1 && map->Gate_x2 < map->Gate_x1);
        for (int story = 1; story <= 6; ++story) {
            EXPECT_NE(chapter->GetStory(story), nullptr) << story;
        }
        EXPECT_FALSE(area->OtherSeaAreaFishArr.empty());
        for (int rarity = 1; rarity <= 3; ++rarity) {
            // The lists run from the rarest down: rarity 3 is at index 0 and rarity 1 at index 2.
            // An area with fewer than three lists makes at() throw.
            const Array<int>& candidates = area->SeaAreaFishList.at(3 - rarity);
            EXPECT_FALSE(candidates.empty());
            for (const int fishId : candidates) {
                const auto fish = tables.GetFishData().GetFishBaseInfo(fishId);
                // A fish listed under the wrong rarity or in another area's list fails, even
                // though its own row is sound.
                EXPECT_TRUE(fish && fish->RareRatioLevel == rarity && fish->SeaAreaID == id) << fishId;
            }
        }
    }
}

}  // namespace
}  // namespace marlune
