// Everything that the server keeps about one player. It holds only facts; what follows from them is in Profile.
// A "day" is a number of local days since 1970.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "engine/reflect/FieldList.h"

namespace marlune::server {

using Asset = AllEnum::AssetsType;
using Feat = AllEnum::AchievementEnumType;

// An amount of something. Asset::Gold is coins and Asset::Crystal diamonds; only fish, accessories and props have ids.
struct Item {
    Asset type{};
    int id = 0;
    int count = 1;

    void ListFields(FieldList& fields);
    bool operator==(const Item&) const = default;
};
using Items = std::vector<Item>;

struct Fish {
    int id = 0;
    int kind = 0;
    int tank = 0;
    int level = 1;
    int growth = 0;
    int advances = 0;
    int calls = 0;
    bool isNew = true;
    AllEnum::FishGetWay origin{};
    DateTime caught{};
    DateTime fed{};

    void ListFields(FieldList& fields);
    bool operator==(const Fish&) const = default;
};

struct Ornament {
    int id = 0;
    int kind = 0;
    int tank = 0;
    bool isPlaced = false;
    bool isNew = true;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    DateTime coinsDue{};

    void ListFields(FieldList& fields);
    bool operator==(const Ornament&) const = default;
};

// A player has at most one tank of a kind, so its id is also its kind.
struct Tank {
    int id = 0;
    int fishExpansions = 0;
    int ornamentExpansions = 0;
    // The fish that left it last, for a device that missed their leaving.
    std::vector<int> departed;

    void ListFields(FieldList& fields);
    bool operator==(const Tank&) const = default;
};

// The id is the prop's kind too. One that is used up stays, with a count of 0.
struct Prop {
    int id = 0;
    int count = 0;
    DateTime firstGot{};

    void ListFields(FieldList& fields);
    bool operator==(const Prop&) const = default;
};

struct LevelResult {
    int stars = 0;
    int score = 0;

    void ListFields(FieldList& fields);
    bool operator==(const LevelResult&) const = default;
};

// The level that is being played, or was played last. A start that was paid for is open until its one result.
struct Attempt {
    bool isPaid = false;
    // 0 or 1: a level has one continue.
    int continuesBought = 0;
    // The fish that was won. Its id is 0 while it waits for room.
    int rewardKind = 0;
    int rewardId = 0;

    void ListFields(FieldList& fields);
    bool operator==(const Attempt&) const = default;
};

struct Offer {
    Item item;
    Asset currency = Asset::Gold;
    int listPrice = 0;
    int price = 0;
    AllEnum::ShopTag tag = AllEnum::ShopTag::Idle;
    bool isSoldOut = false;

    void ListFields(FieldList& fields);
    bool operator==(const Offer&) const = default;
};

struct CollectionEntry {
    int id = 0;
    bool isClaimed = false;

    void ListFields(FieldList& fields);
    bool operator==(const CollectionEntry&) const = default;
};

struct FishCall {
    AllEnum::FishCallType state = AllEnum::FishCallType::Start;
    int caller = 0;
    int rewardKind = 0;
    DateTime finish{};

    void ListFields(FieldList& fields);
    bool operator==(const FishCall&) const = default;
};

struct Mail {
    int id = 0;
    std::string title;
    std::string text;
    Items attachments;
    DateTime sent{};
    bool isRead = false;
    bool isClaimed = false;

    void ListFields(FieldList& fields);
    bool operator==(const Mail&) const = default;
};

struct Friendship {
    int id = 0;
    bool hasGift = false;

    void ListFields(FieldList& fields);
    bool operator==(const Friendship&) const = default;
};

struct Application {
    int id = 0;
    DateTime sent{};

    void ListFields(FieldList& fields);
    bool operator==(const Application&) const = default;
};

// What is counted by the day, and starts afresh at midnight.
struct Daily {
    int day = 0;
    bool wasCheckInShown = false;
    bool hasCheckedIn = false;
    bool hasCheckedInForMonth = false;
    bool hasMadeUp = false;
    // One AdTypeTime for each ad that was watched.
    std::vector<int> ads;
    // The ids of friends.
    std::vector<int> gaveEnergyTo;
    std::vector<int> tookEnergyFrom;
    std::vector<int> fedFishOf;
    std::vector<int> cleanedTankOf;
    // The friend applications sent.
    int applications = 0;

    void ListFields(FieldList& fields);
    bool operator==(const Daily&) const = default;
};

struct MonthCheckIn {
    // The year times 100, plus the month.
    int id = 0;
    int days = 0;
    std::vector<int> claimed;

    void ListFields(FieldList& fields);
    bool operator==(const MonthCheckIn&) const = default;
};

struct Account {
    int id = 0;
    std::string passport;
    std::string passwordHash;
    std::string deviceHash;
    bool isSimulated = false;
    std::string name;
    int icon = 1;
    DateTime lastLogin{};
    // The last id given to a fish, an ornament or a mail, and how often the dice were rolled.
    int lastId = 0;
    std::int64_t rolls = 0;

    int coins = 0;
    int diamonds = 0;
    int friendPoints = 0;
    int energy = 0;
    // Since when the next point of energy has been returning.
    DateTime energyClock{};

    // The levels that were won, from the first on.
    std::vector<LevelResult> levels;
    int lastLevel = 1;
    Attempt attempt;
    int guideProgress = 0;
    std::vector<int> guidesDone;

    int defaultTank = 1;
    std::vector<Tank> tanks;
    std::vector<Fish> fish;
    std::vector<Ornament> ornaments;
    std::vector<Prop> props;
    // The fish at each position, or 0.
    std::vector<int> lineUp = {0, 0, 0, 0};
    FishCall call;
    // When each pool's free draw is ready again.
    std::vector<DateTime> freeDraws = {{}, {}, {}};
    bool hasDrawn = false;
    std::vector<Offer> offers;

    std::vector<CollectionEntry> knownFish;
    std::vector<CollectionEntry> knownOrnaments;
    // The chapter times 10, plus the part.
    std::vector<int> storiesRead;
    // The count so far of each Feat.
    std::vector<int> feats;
    std::vector<int> medalsClaimed;

    std::vector<Mail> mail;
    std::vector<Friendship> friends;
    // Everyone who has been a friend, once each.
    std::vector<int> everFriends;
    std::vector<Application> applicants;
    std::vector<Application> applied;
    Daily today;
    // The day before, for a clock that ran ahead and came back.
    Daily lastDay;
    int checkInDays = 0;
    MonthCheckIn month;
    // The month before, for a clock that ran ahead into another month and came back.
    MonthCheckIn lastMonth;

    void ListFields(FieldList& fields);
    bool operator==(const Account&) const = default;
};

// The stars of the levels that the account has won.
int StarsOf(const Account& account);

// Null when the list has no record with that id.
template <class List>
auto* FindById(List& records, int id) {
    const auto found = std::ranges::find(records, id, &List::value_type::id);
    return found == records.end() ? nullptr : &*found;
}

template <class List>
bool EraseById(List& records, int id) {
    return std::erase_if(records, [id](const auto& record) { return record.id == id; }) > 0;
}

inline bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace marlune::server
