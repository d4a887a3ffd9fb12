/*
 * Answers questions about an account by computing them anew from the account and the content
 * tables. Nothing is cached, so a change to the account shows in the next answer. Placed ornaments
 * give a tank its decoration, decoration gives an effect, and effects raise the energy limits and
 * the fish capacity that HasRoom checks. Levels won decide the stars, the stories and the open
 * line-up positions. The free functions at the end give shop offers their price and number.
 */
#include "server/model/Profile.h"

#include <cmath>

namespace marlune::server {
namespace {

constexpr int kLevelsPerAdvance = 10;
// Leaves room for ten tiers to a feat before the ids of two feats would meet.
constexpr int kMedalIdStep = 10;

}  // namespace

// Rounds down, also for times before the epoch, so all times between two midnights of the clock in
// use share one number.
int DayOf(DateTime time) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(time).time_since_epoch().count());
}

int Profile::Stars() const {
    return StarsOf(account);
}

int Profile::StarsIn(const SeaAreaBaseInfo& area) const {
    int stars = 0;
    // Stops at the last level won, which keeps the index within the results. In an area of levels
    // 11 to 20, with 13 levels won, it adds levels 11, 12 and 13.
    for (int level = area.LowestLevel; level <= area.HighestLevel && level < ReachedLevel(); ++level) {
        stars += account.levels[level - 1].stars;
    }
    return stars;
}

// Being past the last tutorial level settles it, whatever the guides say. Before that, a guide
// must stand at the account's exact progress and not be done yet.
bool Profile::IsInTutorial() const {
    if (ReachedLevel() > content.economy.lastTutorialLevel) {
        return false;
    }
    return std::ranges::any_of(content.guides, [this](const auto& entry) {
        const GuideBaseInfo& guide = entry.second;
        return guide.GuideProgress == account.guideProgress && !Contains(account.guidesDone, guide.GuideId);
    });
}

// The id matters for props only. A prop that the account lacks counts as 0, and so does every type
// without a case here, so this cannot count fish or ornaments.
int Profile::Owned(Asset type, int id) const {
    switch (type) {
        case Asset::Energy:
            return account.energy;
        case Asset::Gold:
            return account.coins;
        case Asset::Crystal:
            return account.diamonds;
        case Asset::Prop:
            return FindById(account.props, id) ? FindById(account.props, id)->count : 0;
        default:
            return 0;
    }
}

// The fraction of the effect is dropped, since energy is counted in whole points.
int Profile::MaxEnergy() const {
    return content.economy.maxEnergy + static_cast<int>(Effect(AllEnum::FishTankEffectType::AddMaxEnergy));
}

// The effect is a share of extra speed, so it divides the time: 300 seconds at a speed bonus of
// 0.25 become 240.
int Profile::EnergySeconds() const {
    return static_cast<int>(content.economy.energySeconds / (1 + Effect(AllEnum::FishTankEffectType::AddEnergySpeed)));
}

int Profile::FishCount(int tank) const {
    return static_cast<int>(std::ranges::count(account.fish, tank, &Fish::tank));
}

// The bonus is added to whichever tank is asked about, not just to the one whose decoration earns
// it.
int Profile::FishCapacity(const Tank& tank) const {
    const int bonus = static_cast<int>(Effect(AllEnum::FishTankEffectType::AddFishNum));
    return content.TankKind(tank.id).DefaultContainFish + tank.fishExpansions + bonus;
}

int Profile::OrnamentCount(int tank) const {
    return static_cast<int>(std::ranges::count(account.ornaments, tank, &Ornament::tank));
}

int Profile::OrnamentCapacity(const Tank& tank) const {
    return content.TankKind(tank.id).DefaultContainAcc + tank.ornamentExpansions;
}

// Tests the whole batch at once: with 8 fish in a tank for 10, a count of 2 fits and a count of 3
// does not.
bool Profile::HasRoom(int tank, Asset type, int count) const {
    const Tank* owned = FindById(account.tanks, tank);
    if (type == Asset::Fish) {
        return owned && FishCount(tank) + count <= FishCapacity(*owned);
    }
    if (type == Asset::Accessory) {
        return owned && OrnamentCount(tank) + count <= OrnamentCapacity(*owned);
    }
    return true;
}

// An ornament that belongs to the tank but is not placed adds nothing here, though it still takes
// up room in OrnamentCount.
int Profile::Decoration(int tank) const {
    int points = 0;
    for (const Ornament& ornament : account.ornaments) {
        if (ornament.tank == tank && ornament.isPlaced) {
            points += content.OrnamentKind(ornament.kind).DecorationDegrees;
        }
    }
    return points;
}

float Profile::Effect(AllEnum::FishTankEffectType effect) const {
    const FishTankBaseInfo& kind = content.TankKind(static_cast<int>(effect));
    // Counts the milestones reached, which requires DDLevelValue to be in ascending order. With
    // milestones at 100, 200 and 400, a decoration of 200 has reached two and earns the second
    // value. Below the first there is no effect.
    const auto milestones =
        std::ranges::upper_bound(kind.DDLevelValue, Decoration(kind.ID)) - kind.DDLevelValue.begin();
    return milestones == 0 ? 0 : kind.FishTankEffectTypeValue.at(milestones - 1);
}

int Profile::Strength(const Fish& fish) const {
    const FishBaseInfo& kind = content.FishKind(fish.kind);
    return content.Formulas().GetUpdFightingCapacity(kind.RareRatioLevel, kind.BasicsFightingCapacity, fish.level,
                                                     fish.advances);
}

// Pays the base price and a share of the fodder that the growth stands for. With growth 240, 60
// per portion, a price of 5 and a refund of 50 percent, 4 portions cost 20 and 10 of that comes
// back.
int Profile::SaleValue(const Fish& fish) const {
    const int fodderCost = fish.growth / content.Fodder().AddSatiationTime * content.Fodder().BuyMoney;
    return static_cast<int>(content.FishKind(fish.kind).SellOut.at(0)) + fodderCost * content.fish.refundPercent / 100;
}

// A fish with 2 advances may reach level 30, or its kind's MaxLevel if that is lower.
int Profile::LevelCap(const Fish& fish) const {
    return std::min((fish.advances + 1) * kLevelsPerAdvance, content.FishKind(fish.kind).MaxLevel);
}

// False at MaxLevel, where no advance would help. The test for equality relies on levels stopping
// at the cap.
bool Profile::MustAdvance(const Fish& fish) const {
    return fish.level == LevelCap(fish) && fish.level < content.FishKind(fish.kind).MaxLevel;
}

double Profile::PassiveValue(const Fish& fish) const {
    // Rounded, because the fish book prints every digit.
    constexpr double kPrecision = 10000;
    const PassiveSkill& skill = content.PassiveSkillOf(fish.kind);
    // Growth counts from level 2. A value of 0.05 with a growth of 0.002 gives 0.056 at level 4.
    return std::round((skill.value + skill.growth * (fish.level - 1)) * kPrecision) / kPrecision;
}

double Profile::TankPassive(int tank, Passive skill) const {
    double total = 0;
    for (const Fish& fish : account.fish) {
        if (fish.tank == tank && content.SkillsOf(fish.kind).passive == skill) {
            total += PassiveValue(fish);
        }
    }
    // Three fish at 0.08 each would reach 0.24, but under a limit of 0.2 the tank gets 0.2.
    return std::min(total, content.fish.passiveSkills.at(static_cast<int>(skill)).tankLimit);
}

int Profile::PositionOf(int fishId) const {
    const auto found = std::ranges::find(account.lineUp, fishId);
    // Id 0 stands for no fish, so it is turned away even if an entry of the line-up holds 0.
    return fishId == 0 || found == account.lineUp.end() ? -1 : static_cast<int>(found - account.lineUp.begin());
}

// The level set for the position must have been won, not just reached. The range is tested first,
// because the lookup throws beyond the end.
bool Profile::IsPositionOpen(int position) const {
    return position >= 0 && position < std::ssize(account.lineUp) &&
           ReachedLevel() > content.fish.lineUpLevels.at(position);
}

// Every fish counts, those outside the line-up at a reduced percentage. That percentage is taken
// of their sum, so rounding happens once and not for each fish.
int Profile::LineUpStrength() const {
    int fighting = 0;
    int benched = 0;
    for (const Fish& fish : account.fish) {
        (PositionOf(fish.id) >= 0 ? fighting : benched) += Strength(fish);
    }
    return fighting + benched * content.fish.benchPercent / 100;
}

std::vector<Medal> Profile::Medals() const {
    std::vector<Medal> medals;
    for (const MedalKind& kind : content.medals.kinds) {
        const int feat = static_cast<int>(kind.feat);
        // Feats that the account has no counter for yet count as 0.
        const int count = feat < std::ssize(account.feats) ? account.feats[feat] : 0;
        for (int tier = 0; tier < std::ssize(kind.targets); ++tier) {
            // The third feat, number 2, has 31 as the id of its first tier. The medal points into
            // the content, so it must not outlive it.
            medals.push_back({(feat + 1) * kMedalIdStep + tier + 1, &kind, tier, count >= kind.targets[tier]});
        }
    }
    return medals;
}

// The chapter and the part are checked before they are used for a lookup, so numbers out of range
// simply answer false. With storyStars of 10, 20 and 30, part 2 needs 20 stars from that sea area
// alone.
bool Profile::IsStoryOpen(int chapter, int part) const {
    return content.seaAreas.contains(chapter) && part >= 1 && part <= std::ssize(content.economy.storyStars) &&
           StarsIn(content.seaAreas.at(chapter)) >= content.economy.storyStars[part - 1];
}

bool Profile::IsStoryNew(int chapter, int part) const {
    return IsStoryOpen(chapter, part) && !Contains(account.storiesRead, StoryId(chapter, part));
}

std::vector<Offer> Profile::Staples() const {
    std::vector<Offer> staples;
    for (const int prop : content.shop.staples) {
        staples.push_back(ListOffer(content, {Asset::Prop, prop}));
    }
    return staples;
}

// Item 205 on shelf 2 with type 3 becomes 3200205. Numbers stay distinct while item ids are below
// 100000 and shelves below 10. The count is not part of the number.
int ShopId(const Item& item, AllEnum::ShopType shelf) {
    return item.id + static_cast<int>(shelf) * kShopShelfStep + static_cast<int>(item.type) * kShopAssetStep;
}

// Fish are priced from what selling them pays and always cost coins. Any type other than fish and
// accessories is looked up as a prop.
Offer ListOffer(const Content& content, const Item& item) {
    int price = 0;
    bool costsDiamonds = false;
    if (item.type == Asset::Fish) {
        price = static_cast<int>(content.FishKind(item.id).SellOut.at(0)) * content.shop.fishPriceFactor;
    } else if (item.type == Asset::Accessory) {
        price = content.OrnamentKind(item.id).AccBuyValue;
        costsDiamonds = content.OrnamentKind(item.id).AccBuyType == AllEnum::UnlockType::UT_Diamond;
    } else {
        price = content.PropKind(item.id).PorpPrice;
        costsDiamonds = content.PropKind(item.id).CurrencyType == AllEnum::GameCurrencyType::GCT_Diamond;
    }
    // Both prices start out equal and cover the whole count: 3 items at 50 cost 150.
    return {item, costsDiamonds ? Asset::Crystal : Asset::Gold, price * item.count, price * item.count};
}

}  // namespace marlune::server
