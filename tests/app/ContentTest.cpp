// Follows every id in the levels, the tables and the server's rules to the row, picture, prefab or sound that it names.
// PrefabsTest and ModelsTest then see to it that those files are sound.
#include <fmt/format.h>
#include <numeric>

#include "baker/LevelSource.h"
#include "core/AudioManager.h"
#include "core/loading/FSceneDefine.h"
#include "core/resource/ImageResManager.h"
#include "data/tables/ShowItemInfo.h"
#include "engine/audio/AudioClip.h"
#include "server/model/Content.h"
#include "support/GameRootTest.h"

namespace marlune {
namespace {

using enum ImageResType;
using server::Asset;
using Element = AllEnum::GameCollectElement;

// What the level's screens have room for.
constexpr int kMostFish = 3;
constexpr std::size_t kMostTargets = 4;
constexpr int kLargestSide = 9;

// Levels 10, 20, 30 and so on must be marked as boss levels, and no others.
constexpr int kLevelsPerBoss = 10;

// A missing file is noted and the test goes on, so one run lists all that are missing.
void ExpectFile(const std::string& key) {
    EXPECT_TRUE(Resources::Find(key, ".json")) << key << " is missing";
}

// The family names both the folder and the file: "Fish" with 3 gives Prefabs/Model/Fish/Fish_3.
void ExpectModelPrefab(const std::string& family, int id) {
    ExpectFile(fmt::format("Prefabs/Model/{0}/{0}_{1}", family, id));
}

void ExpectPicture(ImageResType folder, int id) {
    EXPECT_TRUE(ImageResManager::Instance().GetImage(folder, id));
}

// How many the board starts with, where no more ever come. A panel counts once for each hit that it takes.
std::optional<int> SupplyOf(Element element, const LevelLayoutInfo& layout) {
    static const std::map<Element, std::string_view> kPanels = {
        {Element::GCP_Panel_IceLayer, "IceLayerPanel"},
        {Element::GCP_Panel_WeedsHeap, "WeedsHeapPanel"},
        {Element::GCP_Panel_SeaGarbage, "SeaGarbagePanel"},
        {Element::GCP_Panel_Ink, "InkPanel"},
    };
    // Duckweed is a piece and not a panel, so it is counted by cells and has no strength to add
    // up.
    if (element == Element::GCP_Piece_LemnaMinor) {
        const auto isDuckweed = [](int type) { return LevelSource::PieceCodes()[type].typeName == "LemnaMinorPiece"; };
        return std::ranges::count_if(layout.PieceArray, isDuckweed);
    }
    // No value means that the board sets no limit, which is not the same as a supply of 0.
    if (!kPanels.contains(element)) {
        return std::nullopt;
    }
    // Goes through types and strengths side by side and adds the strength wherever the type
    // matches. Types A, B, A with strengths 2, 1, 3 give 5 for A. There must be at least as many
    // strengths as types.
    const auto hitsIn = [&](const auto& types, const auto& strengths) {
        const auto hits = [&](int type, int strength) {
            return LevelSource::PanelCodes()[type].typeName == kPanels.at(element) ? strength : 0;
        };
        return std::inner_product(types.begin(), types.end(), strengths.begin(), 0, std::plus(), hits);
    };
    int supply = hitsIn(layout.PanelArray, layout.PStrength);
    // Panels that lie in stacks are kept apart from the main layer and count as well.
    for (const MultiPanelArray& stack : layout.multiPanelArray) {
        supply += hitsIn(stack.panelArray, stack.pStrength);
    }
    return supply;
}

void ExpectReachableTargets(const LevelConditionInfo& level, const LevelLayoutInfo& layout) {
    EXPECT_LE(level.CollectElemAList.size(), kMostTargets);
    for (std::size_t index = 0; index < level.CollectElemAList.size(); ++index) {
        const Element element = level.CollectElemAList[index];
        // The two lists belong together by index. If the numbers are fewer than the elements, `at`
        // throws and the test fails.
        const int wanted = level.CollectNumList.at(index);
        ExpectPicture(IRT_GS_GameCollectElement, static_cast<int>(element));
        // Where there is no limit, the wanted number stands in for the supply and the check
        // passes. With a supply of 8, a target of 10 fails and one of 8 passes.
        EXPECT_GE(SupplyOf(element, layout).value_or(wanted), wanted) << EnumName(element);
        if (element == Element::GCP_Piece_Fodder) {
            // Half of the target may be on the board at once, so a target of one would get none.
            EXPECT_GE(wanted, 2);
            EXPECT_FALSE(level.CollectSpawnPosList.empty());
        }
    }
}

// By channel. Panel portals and edge portals have channels of their own, so those of edges are negative here.
std::map<int, glm::ivec2> PortalCells(const LevelLayoutInfo& layout, std::string_view code) {
    std::map<int, glm::ivec2> cells;
    for (int y = 0; y < layout.BoardHeight; ++y) {
        for (int x = 0; x < layout.BoardWidth; ++x) {
            const int cell = layout.CellIndex(x, y);
            // Pieces fall towards smaller y, so an exit belongs to the cell under its edge and an
            // entry to the cell above it. For a cell in row 3, the entry is looked for on edge row
            // 3 and the exit on edge row 4.
            const int edge = layout.EdgeIndex(x, code == "out" ? y + 1 : y);
            if (LevelSource::PanelCodes()[layout.PanelArray[cell]].code == code) {
                // For portals the strength holds the channel. If two cells share a channel and a
                // code, the one found later replaces the first.
                cells[layout.PStrength[cell]] = {x, y};
            }
            if (LevelSource::EdgeCodes()[layout.subPanelTBArray[edge]].code == code) {
                cells[-layout.spTBStrength[edge]] = {x, y};
            }
        }
    }
    return cells;
}

// A fish can throw blockers anywhere, and round them a piece slides one column for each row that it falls. If that can
// lead from an exit back to its entry, the pieces circle and the board never settles.
void ExpectNoPortalLoop(const LevelLayoutInfo& layout) {
    const std::map<int, glm::ivec2> entries = PortalCells(layout, "in");
    std::map<int, glm::ivec2> exits = PortalCells(layout, "out");
    // An entry matters only while its own exit is still in the map. It is in reach if it is at
    // least as many rows down as columns away: from an exit at (4, 6), the entry at (2, 3) is in
    // reach, since 2 <= 3, but the one at (0, 3) is not, since 4 > 3.
    const auto leadsOn = [&](glm::ivec2 exit) {
        return std::ranges::any_of(entries, [&](const auto& entry) {
            return exits.contains(entry.first) && std::abs(exit.x - entry.second.x) <= exit.y - entry.second.y;
        });
    };
    // Takes away the exits that lead to no entry, and repeats, because each one removed can leave
    // another without a way on. It ends when a round removes nothing. Each exit that is left then
    // leads to another one that is left, and in a finite map such a chain has to come round to
    // itself.
    while (std::erase_if(exits, [&](const auto& exit) { return !leadsOn(exit.second); }) > 0) {
    }
    EXPECT_TRUE(exits.empty()) << "its portals can feed themselves";
}

class ContentTest : public GameRootTest {
protected:
    // Each of the first three checks has the form "another type, or known", so it binds only its
    // own type. The picture is then looked up for all types, through the same class that the game
    // shows items with.
    void ExpectItem(Asset type, int id) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(type), id));
        EXPECT_TRUE(type != Asset::Fish || content.fishKinds.contains(id));
        EXPECT_TRUE(type != Asset::Accessory || content.ornamentKinds.contains(id));
        EXPECT_TRUE(type != Asset::Prop || tables.GetPropData().GetPropBaseInfo(id));
        std::shared_ptr<Picture> picture;
        ShowItemInfo{.AssetsType = type, .ImageId = id}.GetItemSprite(picture);
        EXPECT_TRUE(picture);
    }

    void ExpectItems(const server::Items& items) {
        for (const server::Item& item : items) {
            ExpectItem(item.type, item.id);
        }
    }

    // Of a prize or a shelf.
    void ExpectChoices(const auto& choices) {
        for (const int id : choices.ids) {
            ExpectItem(choices.type, id);
        }
    }

    // Without a layout the ASSERT leaves only this function, so the caller still goes on to the
    // other levels.
    void ExpectSoundLevel(int id, const SeaAreaBaseInfo& area) {
        SCOPED_TRACE(fmt::format("level {}", id));
        const auto layout = tables.GetLevelData().GetLevelLayoutInfo(id);
        ASSERT_TRUE(layout);
        const LevelConditionInfo& level = content.Level(id);
        EXPECT_EQ(level.SeaAreaID, area.ID);
        EXPECT_EQ(level.IsBoosLevel, id % kLevelsPerBoss == 0);
        EXPECT_LE(std::max(layout->BoardWidth, layout->BoardHeight), kLargestSide);
        // The three scores must rise strictly from above 0. Two equal ones would give two stars at
        // once.
        EXPECT_TRUE(0 < level.FisrstStarScore && level.FisrstStarScore < level.SecondStarScore &&
                    level.SecondStarScore < level.ThirdStarScore);
        // The limit is on the sum over all kinds: 2 of one and 1 of another just fit.
        EXPECT_LE(std::reduce(level.FishNumArray.begin(), level.FishNumArray.end()), kMostFish);
        ExpectFile("Scenes/" + FSceneDefine::GetGameSceneName(id));
        ExpectModelPrefab("MagicCane", level.MagicCaneID);
        ExpectReachableTargets(level, *layout);
        ExpectNoPortalLoop(*layout);
    }

    // Joins three sources: the area's fish by rarity, its guests from other areas, and the fish
    // that its levels name. A kind that is in several of them is in the set once.
    std::set<int> FishToCatchIn(const SeaAreaBaseInfo& area) {
        std::set<int> kinds(area.OtherSeaAreaFishArr.begin(), area.OtherSeaAreaFishArr.end());
        for (const Array<int>& ofOneRarity : area.SeaAreaFishList) {
            kinds.insert(ofOneRarity.begin(), ofOneRarity.end());
        }
        for (int id = area.LowestLevel; id <= area.HighestLevel; ++id) {
            kinds.insert(content.Level(id).FishIDArray.begin(), content.Level(id).FishIDArray.end());
        }
        return kinds;
    }

    const server::Content content;
    GameTables tables{DataSource::PackagedOnly};
};

TEST_F(ContentTest, EverySeaAreaHasItsScenesAndLevelsThatCanBeWon) {
    int nextLevel = 1;
    for (const auto& [id, area] : content.seaAreas) {
        SCOPED_TRACE(area.Name);
        // The exchange hands back the level that must come next and stores the one after this
        // area. An area of levels 1 to 20 is checked against 1 and leaves 21, so both a gap and an
        // overlap between areas fail.
        EXPECT_EQ(area.LowestLevel, std::exchange(nextLevel, area.HighestLevel + 1));
        ExpectFile("Scenes/" + tables.GetMapData().GetMapBaseInfo(id)->NowSceneName);
        ExpectFile("Scenes/" + FSceneDefine::GetFishTankSceneName(id));
        ExpectModelPrefab("LevelBG", id);
        ExpectModelPrefab("FishTankBG", id);
        ExpectPicture(IRT_MS_SeaArea, id);
        ExpectPicture(IRT_DS_FishTank, id);
        for (int level = area.LowestLevel; level <= area.HighestLevel; ++level) {
            ExpectSoundLevel(level, area);
        }
    }
    // This is one past the last level, so the areas together must cover exactly levels 1 to 60. It
    // has to change when levels are added.
    EXPECT_EQ(nextLevel, 61);
}

TEST_F(ContentTest, EveryFishHasItsLooksAndSkillAndCanBeCaughtInItsSeaArea) {
    std::set<int> skills;
    const auto kinds = tables.GetFishData().ReadFishBaseInfo();
    for (const FishBaseInfo& fish : *kinds) {
        SCOPED_TRACE(fish.Name);
        ExpectItem(Asset::Fish, fish.FishId);
        ExpectModelPrefab("Fish", fish.FishId);
        ExpectPicture(IRT_FTS_ScaleRare, fish.RareRatioLevel);
        EXPECT_NO_THROW(content.PassiveSkillOf(fish.FishId));
        const int skill = content.SkillsOf(fish.FishId).active;
        EXPECT_TRUE(tables.GetFishData().GetFishActiveSkillInfo(skill));
        // Several fish may share a skill. The set keeps each once, so the count below is of
        // different skills in use, and a skill that no fish has any longer makes it fall short.
        skills.insert(skill);
        EXPECT_TRUE(FishToCatchIn(content.seaAreas.at(fish.SeaAreaID)).contains(fish.FishId));
    }
    EXPECT_EQ(skills.size(), 17u);
    // The other direction: the loop above shows that each fish can be caught in its area, and this
    // one that whatever can be caught is a fish that exists.
    for (const auto& [id, area] : content.seaAreas) {
        for (const int kind : FishToCatchIn(area)) {
            ExpectItem(Asset::Fish, kind);
        }
    }
}

TEST_F(ContentTest, EveryAccessoryPropTankAndPortraitHasItsPicture) {
    for (const auto& [id, kind] : content.ornamentKinds) {
        ExpectItem(Asset::Accessory, id);
        ExpectModelPrefab("Accessory", id);
    }
    // The list comes from the enum itself, so a new prop type is checked without a change here.
    for (const EnumInfo::Member& prop : DescribeEnum(AllEnum::GamePropType{}).Members()) {
        ExpectItem(Asset::Prop, prop.value);
    }
    for (const auto& [id, kind] : content.tankKinds) {
        // The odd picture shows the tank as owned and the even one as for sale, in the order that
        // the switch popup counts on: tank 2 has 3 and 4.
        ExpectPicture(IRT_FTS_SwitchFishTank, 2 * id - 1);
        ExpectPicture(IRT_FTS_SwitchFishTank, 2 * id);
    }
    for (int icon = 1; icon <= content.social.iconCount; ++icon) {
        ExpectPicture(IRT_MS_HeadIcon, icon);
    }
}

TEST_F(ContentTest, AllThatTheServerGivesOrSellsExists) {
    for (const server::Items& items : {content.economy.starterItems, content.economy.welcomeLetter.attachments,
                                       content.checkIn.firstWeek, content.checkIn.month, content.medals.rewards}) {
        ExpectItems(items);
    }
    for (const server::MonthPrize& prize : content.checkIn.monthPrizes) {
        ExpectItems({prize.item});
    }
    // A copy, to which the prizes of the draws and boxes are added, so that one loop can check
    // them all.
    std::vector<server::Prize> prizes = content.social.helpPrizes;
    prizes.push_back(content.summons.firstDraw);
    for (const server::SummonPool& pool : content.summons.pools) {
        prizes.insert(prizes.end(), pool.prizes.begin(), pool.prizes.end());
    }
    for (const server::PropBox& box : content.summons.boxes) {
        // A box is itself a prop in the player's bag, so it needs its own row and picture besides
        // those of what it holds.
        ExpectItem(Asset::Prop, box.id);
        prizes.push_back(box.prize);
    }
    for (const server::Prize& prize : prizes) {
        ExpectChoices(prize);
    }
    for (const server::Shelf& shelf : content.shop.shelves) {
        ExpectChoices(shelf);
    }
    // The staples are bare prop ids, and a shelf made up for them lets the same check be used.
    ExpectChoices(server::Shelf{.type = Asset::Prop, .ids = content.shop.staples});
    ExpectItem(Asset::Accessory, content.shop.firstOrnament);
}

TEST_F(ContentTest, EveryTutorialStepLeadsToOneThatExists) {
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(content.guides.empty());
    for (const auto& [id, guide] : content.guides) {
        SCOPED_TRACE(id);
        EXPECT_EQ(guide.GuideId, id);
        // An id of 0 means that there is no such step; any other has to be in the table.
        EXPECT_TRUE(guide.NextGuideId == 0 || content.guides.contains(guide.NextGuideId));
        EXPECT_TRUE(guide.ProGuideId == 0 || content.guides.contains(guide.ProGuideId));
        if (!guide.DialogPfbPath.empty()) {
            ExpectFile("Prefabs/UI/CommonScene/GuideView/" + guide.DialogPfbPath);
        }
    }
}

TEST_F(ContentTest, EveryTuneThatAScenePlaysIsBaked) {
    using enum AudioBgmResType;
    // The tank and main scenes need a tune for each sea area, numbered from 1, so a new area fails
    // here until both of its tunes are there.
    const int areas = static_cast<int>(content.seaAreas.size());
    const std::pair<AudioBgmResType, int> tunes[] = {
        {ABRT_GS_GAMESCENE, 7}, {ABRT_GS_GAMESUCESS, 1},        {ABRT_GS_GAMEFAULT, 1},
        {ABRT_GS_SHOPSCENE, 1}, {ABRT_GS_FISHTANKSCENE, areas}, {ABRT_GS_MAINSCENE, areas},
    };
    for (const auto& [kind, count] : tunes) {
        for (int id = 1; id <= count; ++id) {
            const std::string key = fmt::format("{}/{}", AudioManager::GetResPath(kind), id);
            EXPECT_TRUE(AudioClip::Load(key)) << key;
        }
    }
}

}  // namespace
}  // namespace marlune
