/*
 * Changes one account in place: it pays in and out, adds and moves fish and ornaments, rolls
 * prizes and shop offers, and lets time pass. Payments meet in Balance, which finds the number to
 * change, and what finds no room in the tank becomes a letter. Every roll goes through
 * RollFraction, which counts it in the account. CatchUp repairs times left in the future before it
 * acts on the clock, and rolls new offers when a day begins.
 */
#include "server/model/Editor.h"

namespace marlune::server {
namespace {

using std::chrono::seconds;

constexpr std::int64_t kLargestCount = 999'999'999;
constexpr std::size_t kDeparturesKept = 200;

void Raise(int& count, int amount) {
    // The sum is made in 64 bits, so that it cannot overflow before it is cut to the largest
    // count.
    count = static_cast<int>(std::min(std::int64_t{count} + amount, kLargestCount));
}

void Discover(std::vector<CollectionEntry>& collection, int kind) {
    if (!FindById(collection, kind)) {
        collection.push_back({kind});
    }
}

// Spreads nearby numbers over all 64 bits.
std::uint64_t Mix(std::uint64_t value) {
    // Each step can be undone, as both factors are odd, so two different values never mix to the
    // same one.
    value += 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

// A fish scale belongs to the area of its fish, whose kind is what remains of the id after
// kFishScaleBase. Goods tied to no area count as area 1.
int SeaAreaOfGoods(const Content& content, Asset type, int id) {
    if (type == Asset::Accessory) {
        return content.OrnamentKind(id).SeaAreaId;
    }
    if (type == Asset::Fish || IsFishScale(id)) {
        return content.FishKind(id % kFishScaleBase).SeaAreaID;
    }
    return 1;
}

// All that was done on either day, as if on one.
Daily Joined(Daily day, const Daily& other) {
    day.wasCheckInShown |= other.wasCheckInShown;
    day.hasCheckedIn |= other.hasCheckedIn;
    day.hasCheckedInForMonth |= other.hasCheckedInForMonth;
    day.hasMadeUp |= other.hasMadeUp;
    day.applications += other.applications;
    // Ads keep their repeats, since CountAd counts the entries of a type. The lists of ids below
    // take each id once.
    day.ads.insert(day.ads.end(), other.ads.begin(), other.ads.end());
    for (auto ids : {&Daily::gaveEnergyTo, &Daily::tookEnergyFrom, &Daily::fedFishOf, &Daily::cleanedTankOf}) {
        for (const int id : other.*ids) {
            if (!Contains(day.*ids, id)) {
                (day.*ids).push_back(id);
            }
        }
    }
    return day;
}

// As a month's check-in is numbered.
int MonthOf(const DateParts& date) {
    constexpr int kMonths = 100;
    return date.year * kMonths + date.month;
}

}  // namespace

bool Editor::Grant(const Item& item) {
    if (item.type != Asset::Fish && item.type != Asset::Accessory) {
        if (item.count > 0) {
            Raise(Balance(item), item.count);
        }
        return true;
    }
    // Room is asked for again before each one, as the last one took some. With a count of 5 and
    // room for 3, three go into the tank and a single letter brings the other 2.
    int left = item.count;
    for (; left > 0 && HasRoom(account.defaultTank, item.type); --left) {
        if (item.type == Asset::Fish) {
            AddFish(item.id, account.defaultTank);
        } else {
            AddOrnament(item.id, account.defaultTank);
        }
    }
    if (left > 0) {
        MailOverflow({item.type, item.id, left});
    }
    return left == 0;
}

bool Editor::Spend(const Item& item) {
    // A count of zero succeeds and changes nothing; a negative one is refused, or it would add to
    // the balance.
    if (item.count <= 0 || item.count > Owned(item.type, item.id)) {
        return item.count == 0;
    }
    // RegainEnergy leaves the clock alone while energy is full, so it may be long out of date. It
    // starts afresh with the first energy spent, or the time spent full would give that back at
    // once.
    if (item.type == Asset::Energy && account.energy >= MaxEnergy()) {
        account.energyClock = now;
    } else if (item.type == Asset::Gold) {
        Count(Feat::TotalUseGole, item.count);
    } else if (item.type == Asset::Crystal) {
        Count(Feat::TotalUseDiamond, item.count);
    }
    Balance(item) -= item.count;
    return true;
}

void Editor::Count(Feat feat, int amount) {
    const auto index = static_cast<std::size_t>(feat);
    // The list grows to the highest feat counted so far, so a shorter one needs no filling
    // beforehand.
    account.feats.resize(std::max(account.feats.size(), index + 1));
    Raise(account.feats[index], amount);
}

bool Editor::CountAd(AllEnum::AdTypeTime type) {
    if (std::ranges::count(account.today.ads, static_cast<int>(type)) >= content.economy.adsPerDay) {
        return false;
    }
    account.today.ads.push_back(static_cast<int>(type));
    return true;
}

Fish& Editor::AddFish(int kind, int tank, AllEnum::FishGetWay origin) {
    // An unknown kind throws here, before the fish is added. Fish, ornaments and mail share
    // lastId, so no two of them in an account get the same id.
    Discover(account.knownFish, content.FishKind(kind).FishId);
    return account.fish.emplace_back(
        Fish{.id = ++account.lastId, .kind = kind, .tank = tank, .origin = origin, .caught = now, .fed = now});
}

Ornament& Editor::AddOrnament(int kind, int tank) {
    Discover(account.knownOrnaments, content.OrnamentKind(kind).AccessoryId);
    Count(Feat::TotalOrnament);
    const std::vector<Vec3>& spots = content.economy.ornamentSpots;
    // The spots are used in turn: with 4 of them and 5 ornaments in the tank, the next takes spot
    // 5 % 4 = 1. The list must not be empty.
    const Vec3 spot = spots.at(OrnamentCount(tank) % spots.size());
    return account.ornaments.emplace_back(
        Ornament{.id = ++account.lastId, .kind = kind, .tank = tank, .position = spot, .coinsDue = now});
}

void Editor::MoveFish(int fishId, int tank) {
    // The fish and its tank must both exist, as neither result is checked; so must the target,
    // unless it is 0.
    Fish& fish = *FindById(account.fish, fishId);
    std::vector<int>& departed = FindById(account.tanks, fish.tank)->departed;
    departed.push_back(fishId);
    if (departed.size() > kDeparturesKept) {
        departed.erase(departed.begin());
    }
    if (tank == 0) {
        EraseById(account.fish, fishId);
        if (account.call.caller == fishId) {
            account.call = {};
        }
    } else {
        fish.tank = tank;
        // A fish that comes back is no longer among the departed of that tank. Since this follows
        // the push above, a move to the tank it is already in leaves no entry either.
        std::erase(FindById(account.tanks, tank)->departed, fishId);
    }
}

void Editor::SendMail(const Letter& letter) {
    account.mail.push_back({++account.lastId, letter.title, letter.text, letter.attachments, now});
}

void Editor::MailOverflow(const Item& item) {
    Letter letter = content.economy.overflowLetter;
    letter.attachments = {item};
    SendMail(letter);
}

int Editor::Roll(int least, int most) {
    // The fraction stays below 1, so `most` is the highest result: for 1 to 100, a fraction of
    // 0.995 gives 1 + 99 = 100.
    return least + static_cast<int>(RollFraction() * (most - least + 1));
}

bool Editor::RollChance(double chance) {
    return RollFraction() < chance;
}

const Prize& Editor::PickPrize(const std::vector<Prize>& prizes) {
    // Chances are percentages, taken off the roll in turn. With chances of 70 and 30, a roll of 85
    // leaves 15 after the first and falls below zero at the second. If they add up to less than
    // 100, the rest goes to the first prize.
    double percent = RollFraction() * 100;
    for (const Prize& prize : prizes) {
        percent -= prize.chance;
        if (percent < 0) {
            return prize;
        }
    }
    return prizes.at(0);
}

Item Editor::RollItem(const Prize& prize) {
    // A `most` below `count` means a fixed count. The id is rolled before the count, and that
    // order decides which roll each one gets.
    return {prize.type, Pick(prize.ids), Roll(prize.count, std::max(prize.count, prize.most))};
}

void Editor::RollOffers() {
    account.offers.clear();
    if (!FindById(account.knownOrnaments, content.shop.firstOrnament)) {
        account.offers.push_back(ListOffer(content, {Asset::Accessory, content.shop.firstOrnament}));
    }
    for (const Shelf& shelf : content.shop.shelves) {
        AddOffersFrom(shelf);
    }
}

bool Editor::CatchUp() {
    // Comes first, so that a call's finish left too far ahead is cut back before it is compared
    // with now.
    BoundWaits();
    RegainEnergy();
    if (account.call.state == AllEnum::FishCallType::Calling && now >= account.call.finish) {
        account.call.state = AllEnum::FishCallType::End;
    }
    const std::chrono::days mailLife(content.economy.mailDays);
    std::erase_if(account.mail, [&](const Mail& mail) { return now >= mail.sent + mailLife; });

    // A clock that is set back starts no day a second time: the day that was stored, with what was done in it, becomes
    // today, so that the player is kept out of nothing beyond the rest of it.
    if (DayOf(now) <= account.today.day) {
        ComeBackToToday();
        return false;
    }
    account.lastDay = std::exchange(account.today, {.day = DayOf(now)});
    const DateParts date = SplitDate(now);
    // The month that ends is kept, so that ComeBackToToday can restore it if the clock is set
    // back.
    if (const int month = MonthOf(date); month != account.month.id) {
        account.lastMonth = std::exchange(account.month, {.id = month});
    }
    Count(Feat::TotalLogin);
    RollOffers();
    return true;
}

int& Editor::Balance(const Item& item) {
    switch (item.type) {
        case Asset::Energy:
            return account.energy;
        case Asset::Gold:
            return account.coins;
        case Asset::Crystal:
            return account.diamonds;
        default:
            if (!FindById(account.props, item.id)) {
                account.props.push_back({content.PropKind(item.id).PropTypeId, 0, now});
            }
            // Looked up again, since adding the new entry may have moved the others.
            return FindById(account.props, item.id)->count;
    }
}

double Editor::RollFraction() {
    constexpr int kFractionBits = 53;
    // The count of rolls is part of the account, so each roll differs from the last and the series
    // goes on from where it stood.
    const std::uint64_t bits = Mix(Mix(Mix(m_Seed) + account.id) + ++account.rolls);
    // A double holds 53 bits exactly, so nothing is rounded up and the result never reaches 1.
    return std::ldexp(static_cast<double>(bits >> (64 - kFractionBits)), -kFractionBits);
}

void Editor::BoundWaits() {
    // A wait of an hour that was begun while the clock ran a day ahead now ends an hour from now
    // at the latest. One that is due sooner is left as it is.
    const auto bound = [this](DateTime& due, seconds wait) { due = std::min(due, now + wait); };
    bound(account.call.finish, seconds(content.fish.callSeconds));
    for (const SummonPool& pool : content.summons.pools) {
        if (pool.id >= 1 && pool.id <= std::ssize(account.freeDraws)) {
            bound(account.freeDraws[pool.id - 1], seconds(pool.freeSeconds));
        }
    }
    for (Ornament& ornament : account.ornaments) {
        bound(ornament.coinsDue, seconds(content.economy.ornamentCoinSeconds));
    }
    for (Fish& fish : account.fish) {
        bound(fish.fed, seconds(0));
    }
}

void Editor::ComeBackToToday() {
    // With days 100 and 101 stored and the clock back on 100, both are joined as day 100. The day
    // set below keeps the next call from joining them again.
    if (account.today.day > DayOf(now) && account.lastDay.day == DayOf(now)) {
        account.today = Joined(account.today, account.lastDay);
    }
    account.today.day = DayOf(now);
    const int month = MonthOf(SplitDate(now));
    if (account.month.id > month) {
        account.month = account.lastMonth.id == month ? account.lastMonth : MonthCheckIn{.id = month};
    }
}

void Editor::RegainEnergy() {
    const int missing = MaxEnergy() - account.energy;
    if (missing <= 0) {
        return;
    }
    account.energyClock = std::min(account.energyClock, now);
    const seconds period(EnergySeconds());
    const auto regained = std::min<std::int64_t>((now - account.energyClock) / period, missing);
    account.energy += static_cast<int>(regained);
    // The clock moves on only by the periods paid out, so a begun one is not lost: with a period
    // of 300 seconds, 1000 seconds give 3 energy and leave 100 to count.
    account.energyClock += regained * period;
}

void Editor::AddOffersFrom(const Shelf& shelf) {
    std::vector<int> ids = shelf.ids;
    std::erase_if(ids, [&](int id) { return SeaAreaOfGoods(content, shelf.type, id) > SeaArea(); });
    int slots = shelf.slots;
    for (const Offer& offer : account.offers) {
        // Goods of this shelf that are already on offer, such as the first ornament, use up one of
        // its slots and cannot be picked again.
        if (offer.item.type == shelf.type && std::erase(ids, offer.item.id) > 0) {
            --slots;
        }
    }
    for (; slots > 0 && !ids.empty(); --slots) {
        Offer offer = ListOffer(content, {shelf.type, Pick(ids), shelf.count});
        std::erase(ids, offer.item.id);
        // Hot is rolled only when there is no sale: at 20 percent for sale and 50 for hot, 40 in a
        // hundred offers are hot. A discount is a percentage of the list price, so 30 on a list
        // price of 200 takes off 60.
        if (Roll(1, 100) <= content.shop.salePercent) {
            offer.tag = AllEnum::ShopTag::Sale;
            offer.price -= offer.listPrice * Pick(content.shop.discounts) / 100;
        } else if (Roll(1, 100) <= content.shop.hotPercent) {
            offer.tag = AllEnum::ShopTag::Hot;
        }
        account.offers.push_back(offer);
    }
}

}  // namespace marlune::server
