// The prices, rewards, odds and calendars of the game, as the files under assets/Server give them. Times are seconds.
#pragma once

#include "server/model/Account.h"

namespace marlune::server {

struct Letter {
    std::string title;
    std::string text;
    Items attachments;

    void ListFields(FieldList& fields);
};

struct EconomyRules {
    Items starterItems;
    int maxEnergy = 0;
    int energySeconds = 0;
    int levelEnergy = 0;
    // A player who is past this level has left the tutorial, finished or not.
    int lastTutorialLevel = 0;
    int extraMovesPrice = 0;
    int coinsPerWin = 0;
    int coinsPerStar = 0;
    int scalesPerStar = 0;
    int diamondsForThreeStars = 0;
    int adsPerDay = 0;
    int adEnergy = 0;
    int adDiamonds = 0;
    int collectionCoins = 0;
    // The stars in a sea area that open each part of its story.
    std::vector<int> storyStars;
    int ornamentCoinSeconds = 0;
    // Where the ornaments of a tank first stand, in turn.
    std::vector<Vec3> ornamentSpots;
    std::string mailSender;
    int mailDays = 0;
    Letter welcomeLetter;
    // Carries what found no room.
    Letter overflowLetter;

    void ListFields(FieldList& fields);
};

struct PassiveSkill {
    // A share or a chance at level 1, what each level adds, and the most that the fish of one tank reach together.
    double value = 0;
    double growth = 0;
    double tankLimit = 0;
    // What a skill that works by chance gives.
    int least = 0;
    int most = 0;

    void ListFields(FieldList& fields);
};

struct FishSkills {
    int id = 0;
    int active = 0;
    double energy = 0;
    AllEnum::FishPassiveSkillType passive{};

    void ListFields(FieldList& fields);
};

struct FishRules {
    // The level that must be won for each position of the line-up.
    std::vector<int> lineUpLevels;
    int benchPercent = 0;
    int refundPercent = 0;
    int fullSeconds = 0;
    int callSeconds = 0;
    int callSameKindPercent = 0;
    int scalesPerUpgrade = 0;
    // By rarity.
    std::vector<int> scalesPerFish;
    // By FishPassiveSkillType.
    std::vector<PassiveSkill> passiveSkills;
    std::vector<FishSkills> kinds;

    void ListFields(FieldList& fields);
};

// One of the ids, if the type has any, in an amount from count up to most.
struct Prize {
    double chance = 0;
    int tier = 1;
    Asset type{};
    std::vector<int> ids = {0};
    int count = 1;
    int most = 0;

    void ListFields(FieldList& fields);
};

struct SummonPool {
    int id = 0;
    int price = 0;
    int tenPrice = 0;
    int freeSeconds = 0;
    AllEnum::AdTypeTime ad{};
    std::vector<Prize> prizes;

    void ListFields(FieldList& fields);
};

struct PropBox {
    int id = 0;
    Prize prize;

    void ListFields(FieldList& fields);
};

struct SummonRules {
    // The tutorial counts on it.
    Prize firstDraw;
    std::vector<SummonPool> pools;
    std::vector<PropBox> boxes;

    void ListFields(FieldList& fields);
};

struct Shelf {
    int slots = 0;
    Asset type{};
    std::vector<int> ids;
    int count = 1;

    void ListFields(FieldList& fields);
};

struct ShopRules {
    // The props that are always for sale.
    std::vector<int> staples;
    int mostPerPurchase = 0;
    // The tutorial buys this accessory, so it leads the offers until the player has had one.
    int firstOrnament = 0;
    std::vector<Shelf> shelves;
    // A fish costs this many times what releasing it pays.
    int fishPriceFactor = 0;
    int refreshPrice = 0;
    int salePercent = 0;
    int hotPercent = 0;
    std::vector<int> discounts;

    void ListFields(FieldList& fields);
};

struct MonthPrize {
    int days = 0;
    Item item;

    void ListFields(FieldList& fields);
};

struct CheckInRules {
    Items firstWeek;
    Items month;
    std::vector<MonthPrize> monthPrizes;
    int makeUpPrice = 0;

    void ListFields(FieldList& fields);
};

struct MedalKind {
    Feat feat{};
    std::string name;
    // "{}" stands for the target.
    std::string text;
    std::vector<int> targets;
    // The analytics event that counts towards it, if one does.
    std::string event;

    void ListFields(FieldList& fields);
};

struct MedalRules {
    // By tier.
    std::vector<std::string> ranks;
    Items rewards;
    std::vector<MedalKind> kinds;

    void ListFields(FieldList& fields);
};

struct SocialRules {
    int maxFriends = 0;
    int giftsPerDay = 0;
    int giftEnergy = 0;
    int giftPoints = 0;
    std::vector<Prize> helpPrizes;
    int helpPoints = 0;
    int listLength = 0;
    int rankingLength = 0;
    int iconCount = 0;
    int longestName = 0;
    std::string newPlayerName;
    // There is one simulated player for each pair of these.
    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;
    int acceptSeconds = 0;
    int mostSimulatedApplicants = 0;
    // The applications that an account keeps, of those it has sent and of those it has received. Beyond, the oldest
    // goes from both accounts.
    int mostApplications = 0;
    // The friend applications that an account may send in a day. Since the oldest go, without it one could apply to
    // the same player again and again, each time pushing the other's list and saving the other's account.
    int applicationsPerDay = 0;

    void ListFields(FieldList& fields);
};

}  // namespace marlune::server
