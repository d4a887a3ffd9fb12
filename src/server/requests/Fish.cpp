// Feeding, advancing, moving and releasing fish, and their scales.
#include "net/messages/Actions.h"
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

// UpgradeScales turns universal scales of this rarity away, as there is no higher grade to turn
// them into.
constexpr int kHighestRarity = 4;

ActionResult MoveFishes(Call& call) {
    // A list may hold at most as many moves as the player has fish. Each move is made before the
    // next is checked, so room is judged with the earlier ones done.
    for (const auto& move : call.Records<Action23005::JsonSwitchToAnortherFishbowl>("JsonSwitchToAnotherFishbowl",
                                                                                    call.account.fish.size())) {
        const Fish& fish = RequireById(call.account.fish, move.JsonSwitchToAnortherId);
        const int target = move.JsonSwitchToAnortherFishbowlFishbowlId;
        Require(fish.tank != target && call.HasRoom(target, Asset::Fish));
        call.MoveFish(fish.id, target);
    }
    return Done();
}

ActionResult ReleaseFishes(Call& call) {
    enum { kInLineUp = 2 };
    const auto releases = call.Records<Action23020::JsonSwapSilver>("JsonSwapSilver", call.account.fish.size());
    Require(!releases.empty());
    for (const Action23020::JsonSwapSilver& release : releases) {
        // A copy, so the value and id used below do not depend on an entry that MoveFish may
        // change.
        const Fish fish = RequireById(call.account.fish, release.JsonSwapId);
        // A negative position means that the fish is not in the line-up; one that is must be taken
        // out before it can be released.
        Require(call.PositionOf(fish.id) < 0, kInLineUp);
        call.Grant({Asset::Gold, 0, call.SaleValue(fish)});
        call.MoveFish(fish.id, 0);
        call.Count(Feat::TotalSellFish);
    }
    return Done();
}

// Shared by FeedOne, FeedTank and Feed, and sent as `_result`, so the order of the names fixes the
// numbers: 2 for kAtLastLevel up to 6 for kNoAmount.
enum FeedResult { kAtLastLevel = 2, kNoFodder, kNoFishToFeed, kMustAdvance, kNoAmount };

// It eats no more than takes it to the level at which it must advance.
void FeedOne(Call& call, Fish& fish, int portions) {
    const int growthEach = call.content.Fodder().AddSatiationTime;
    const int cap = call.LevelCap(fish);
    // Rounds the missing growth up to whole portions. If the cap needs 100, the fish has 45 and a
    // portion adds 10, then (100 - 45 + 9) / 10 is 6, and an offer of 8 portions uses 6. Callers
    // make sure that the fish is below its cap.
    const int eaten = std::min(portions, (call.content.GrowthFor(cap) - fish.growth + growthEach - 1) / growthEach);
    Require(call.Spend({Asset::Prop, kFodderProp, eaten}), kNoFodder);
    fish.growth += eaten * growthEach;
    fish.fed = call.now;
    // One feeding can pass several levels. They are taken one by one so that each counts for the
    // feat, and the cap stops them even if the last portion overshot.
    while (fish.level < cap && fish.growth >= call.content.GrowthFor(fish.level + 1)) {
        ++fish.level;
        call.Count(Feat::TotalFishUp);
    }
}

// One portion for each fish that is hungry, or soon will be.
ActionResult FeedTank(Call& call) {
    constexpr int kWholeTank = 2;
    constexpr std::chrono::hours kSoon{2};
    // The latest feeding that still counts as hungry. If a fish stays full for 8 hours, it is fed
    // again from 6 hours after its last meal.
    const DateTime fedBefore = call.now + kSoon - std::chrono::seconds(call.content.fish.fullSeconds);
    bool hasFed = false;
    for (Fish& fish : call.account.fish) {
        // The cap check skips fish that cannot gain a level now, and gives FeedOne the fish below
        // its cap that it needs.
        if (fish.tank == call.Int("FishbowlId") && fish.fed <= fedBefore && fish.level < call.LevelCap(fish)) {
            FeedOne(call, fish, 1);
            hasFed = true;
        }
    }
    Require(hasFed, kNoFishToFeed);
    return Done({{"_feedType", kWholeTank}});
}

ActionResult Feed(Call& call) {
    const int portions = call.Int("PropNumber");
    Require(portions > 0, kNoAmount);
    Require(call.Int("PropId") == kFodderProp && portions <= call.Owned(Asset::Prop, kFodderProp), kNoFodder);
    // A Fishid of 0 means the whole tank. PropNumber is checked above in either case, but FeedTank
    // gives one portion to each fish.
    if (call.Int("Fishid") == 0) {
        return FeedTank(call);
    }
    Fish& fish = RequireById(call.account.fish, call.Int("Fishid"));
    // Asked before the cap, so that a fish held back by a due advance is told to advance and not
    // that it is at its last level.
    Require(!call.MustAdvance(fish), kMustAdvance);
    Require(fish.level < call.LevelCap(fish), kAtLastLevel);
    FeedOne(call, fish, portions);
    return Done({{"_feedType", 1}});
}

ActionResult Advance(Call& call) {
    enum { kNoSuchFish = 2, kAtHighestLevel, kNotDue, kNoScales };
    constexpr int kDearestLevel = 50;
    constexpr int kDearestUniversalScales = 30;
    Fish& fish = RequireById(call.account.fish, call.Int("UserFishId"), kNoSuchFish);
    const FishBaseInfo& kind = call.content.FishKind(fish.kind);
    Require(fish.level < kind.MaxLevel, kAtHighestLevel);
    Require(call.MustAdvance(fish), kNotDue);
    // Half the level, rounded down, except at the dearest one: level 20 takes 20 of the fish's own
    // scales and 10 universal ones, level 50 takes 50 and 30.
    const int universal = fish.level == kDearestLevel ? kDearestUniversalScales : fish.level / 2;
    Require(call.Spend({Asset::Prop, kFishScaleBase + fish.kind, fish.level}), kNoScales);
    Require(call.Spend({Asset::Prop, UniversalScale(kind.RareRatioLevel), universal}), kNoScales);
    // The level stays as it is; what changes is the count of advances.
    ++fish.advances;
    return Done();
}

// Universal scales of the fish's rarity make up for those of its own that are missing.
ActionResult MergeScales(Call& call) {
    enum { kNoSuchScale = 2, kOtherRarity, kNoScales, kTankFull };
    // A copy, since the id is still needed after the first Spend, which changes what the player
    // owns.
    const Prop scales = RequireById(call.account.props, call.Int("OrdinaryFragmentPropsId"), kNoSuchScale);
    // Must come before the subtraction below, which gives a fish kind only for the id of a fish's
    // own scale.
    Require(IsFishScale(scales.id) && scales.count > 0, kNoSuchScale);
    const FishBaseInfo& kind = call.content.FishKind(scales.id - kFishScaleBase);
    const int universal = call.Int("UniversalPropsId");
    Require(universal == 0 || universal == UniversalScale(kind.RareRatioLevel), kOtherRarity);
    const int needed = call.content.fish.scalesPerFish.at(kind.RareRatioLevel - 1);
    // Own scales go first. If 30 are needed and the player has 22, those 22 and 8 universal ones
    // are spent; with 30 or more of its own, no universal ones are.
    const int own = std::min(scales.count, needed);
    Require(call.Spend({Asset::Prop, scales.id, own}) && call.Spend({Asset::Prop, universal, needed - own}), kNoScales);
    Require(call.HasRoom(call.account.defaultTank, Asset::Fish), kTankFull);
    call.AddFish(kind.FishId, call.account.defaultTank);
    return Done();
}

ActionResult UpgradeScales(Call& call) {
    enum { kNoSuchScale = 2, kAtHighestGrade, kNoScales };
    const Prop scales = RequireById(call.account.props, call.Int("FragmentPropsId"), kNoSuchScale);
    Require(scales.id != UniversalScale(kHighestRarity), kAtHighestGrade);
    Require(IsFishScale(scales.id) || (scales.id >= UniversalScale(1) && scales.id < UniversalScale(kHighestRarity)),
            kNoSuchScale);
    const int each = call.content.fish.scalesPerUpgrade;
    const int count = call.Int("ComposeNumber");
    // Dividing first bounds the count before it is multiplied, so a huge number from the client
    // cannot overflow. With 25 scales at 10 each, at most 2 can be made.
    Require(count > 0 && count <= scales.count / each && call.Spend({Asset::Prop, scales.id, count * each}), kNoScales);
    // A fish's own scales become universal ones of its rarity, and universal ones go up a grade.
    // The + 1 relies on the universal scales' ids following one another by rarity.
    const int result = IsFishScale(scales.id)
                           ? UniversalScale(call.content.FishKind(scales.id - kFishScaleBase).RareRatioLevel)
                           : scales.id + 1;
    call.Grant({Asset::Prop, result, count});
    return Done();
}

ActionResult OpenBox(Call& call) {
    enum { kNoSuchBox = 2 };
    const PropBox& box = RequireById(call.content.summons.boxes, call.Int("PropsId"), kNoSuchBox);
    // The same answer serves for a box that is not in the content and one that the player cannot
    // pay with.
    Require(call.Spend({Asset::Prop, box.id}), kNoSuchBox);
    // Rolled once and kept, so that the reply shows the very item that was granted.
    const Item item = call.RollItem(box.prize);
    call.Grant(item);
    return Done({{"_type", item.type}, {"_propsTypeId", item.id}, {"_randomNumber", item.count}});
}

}  // namespace

Handlers FishHandlers() {
    return {
        {BS_FishMoveFishTank, MoveFishes}, {BS_SellUserFish, ReleaseFishes},     {BS_FeedingFish, Feed},
        {BS_FishAdvenced, Advance},        {BS_FishScaleSunthesis, MergeScales}, {BS_FishScaleLevel, UpgradeScales},
        {BS_OpenPropBox, OpenBox},
    };
}

}  // namespace marlune::server
