// One account at one moment, and what follows from it under the rules.
#pragma once

#include "server/model/Content.h"

namespace marlune::server {

using Passive = AllEnum::FishPassiveSkillType;

int DayOf(DateTime time);

struct Medal {
    int id = 0;
    const MedalKind* kind = nullptr;
    int tier = 0;
    bool isEarned = false;
};

class Profile {
public:
    Profile(const Account& account, const Content& content, DateTime now)
        : account(account), content(content), now(now) {}

    // The next level to play.
    int ReachedLevel() const { return static_cast<int>(account.levels.size()) + 1; }
    int SeaArea() const { return content.SeaAreaOf(ReachedLevel()).ID; }
    int Stars() const;
    int StarsIn(const SeaAreaBaseInfo& area) const;
    bool IsInTutorial() const;

    // How many the player has of a currency or a prop.
    int Owned(Asset type, int id = 0) const;
    int MaxEnergy() const;
    int EnergySeconds() const;

    int FishCount(int tank) const;
    int FishCapacity(const Tank& tank) const;
    int OrnamentCount(int tank) const;
    int OrnamentCapacity(const Tank& tank) const;
    // For that many more fish or accessories. Anything else always has room; a tank that is not owned has none.
    bool HasRoom(int tank, Asset type, int count = 1) const;
    int Decoration(int tank) const;
    // What the decoration of a tank earns the player. Each kind of tank has the effect of its own number.
    float Effect(AllEnum::FishTankEffectType effect) const;

    int Strength(const Fish& fish) const;
    int SaleValue(const Fish& fish) const;
    // The level at which it must advance, or its last.
    int LevelCap(const Fish& fish) const;
    bool MustAdvance(const Fish& fish) const;
    double PassiveValue(const Fish& fish) const;
    double TankPassive(int tank, Passive skill) const;
    // -1 when it is not in the line-up.
    int PositionOf(int fishId) const;
    bool IsPositionOpen(int position) const;
    int LineUpStrength() const;

    std::vector<Medal> Medals() const;
    // Parts count from 1.
    bool IsStoryOpen(int chapter, int part) const;
    bool IsStoryNew(int chapter, int part) const;
    static int StoryId(int chapter, int part) { return chapter * 10 + part; }
    // What the shop always sells.
    std::vector<Offer> Staples() const;

    const Account& account;
    const Content& content;
    const DateTime now;
};

// The number by which both ends know an offer: its id, its shelf and its type, in these steps.
inline constexpr int kShopShelfStep = 100000;
inline constexpr int kShopAssetStep = 1000000;
int ShopId(const Item& item, AllEnum::ShopType shelf);
// The item at the price that its table gives.
Offer ListOffer(const Content& content, const Item& item);

}  // namespace marlune::server
