// The two ways to new fish: the call with a partner, and the draw from a pool.
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

using AllEnum::FishCallType;

enum CallResult { kNoSuchFish = 2, kNoCallsLeft, kNoSuchMethod };

// The limit belongs to the rarity of the fish's kind. With a BreadMaxNum of 3, a fish with 0, 1 or
// 2 calls passes and one with 3 does not.
bool HasCallsLeft(const Call& call, const Fish& fish) {
    return fish.calls < call.content.Rarity(call.content.FishKind(fish.kind).RareRatioLevel).BreadMaxNum;
}

// While a call runs, this is also how the player gets back to its screen.
ActionResult OpenCall(Call& call) {
    const Fish& fish = RequireById(call.account.fish, call.Int("FishId"), kNoSuchFish);
    Require(call.account.call.state != FishCallType::Start || HasCallsLeft(call, fish), kNoCallsLeft);
    return Done({{"_fishTypeId", fish.kind}});
}

// The kind comes from up to three rolls: whether it is the caller's own, else which rarity by its
// Probability, then one kind within that rarity. The number of kinds in a rarity therefore does
// not change how likely that rarity is.
int RollCalledKind(Call& call, const Fish& caller) {
    if (call.Roll(1, 100) <= call.content.fish.callSameKindPercent) {
        return caller.kind;
    }
    std::vector<Prize> rarities;
    for (int rarity = 1; rarity <= std::ssize(call.content.fish.scalesPerFish); ++rarity) {
        Prize& prize = rarities.emplace_back(Prize{.chance = 1.0 * call.content.Rarity(rarity).Probability, .ids = {}});
        for (const auto& [id, kind] : call.content.fishKinds) {
            if (kind.RareRatioLevel == rarity && kind.SeaAreaID <= call.SeaArea()) {
                prize.ids.push_back(id);
            }
        }
    }
    return call.Pick(call.PickPrize(rarities).ids);
}

// A stranger stands in for the friend of a player who has none, and the other way round. Either is drawn from all
// alike, in the order of their ids.
const Account& PickPartner(Call& call, bool wantsFriend) {
    const Accounts& stored = call.world.stored;
    std::vector<int> friends;
    for (const Friendship& friendship : call.account.friends) {
        // The result of Find is dereferenced below, so an id with no stored account must not get
        // into the list.
        if (friendship.id != call.account.id && stored.Find(friendship.id)) {
            friends.push_back(friendship.id);
        }
    }
    // Sorted first because unique drops only neighbours that are equal, and because the insertion
    // below searches by order.
    std::ranges::sort(friends);
    friends.erase(std::ranges::unique(friends).begin(), friends.end());
    std::vector<int> notStrangers = friends;
    // The player is no stranger to himself. Inserting at the upper bound keeps the order: friends
    // 3 and 9 with player 5 become 3, 5, 9.
    notStrangers.insert(std::ranges::upper_bound(notStrangers, call.account.id), call.account.id);
    const std::size_t strangers = stored.CountBesides(notStrangers);
    if ((wantsFriend && !friends.empty()) || strangers == 0) {
        return *call.world.Find(call.Pick(friends));
    }
    // With 4 strangers the roll is 0 to 3, a position among the stored ids that are not in the
    // list, so no list of strangers has to be built.
    return *call.world.Find(stored.NthBesides(call.Roll(0, static_cast<int>(strangers) - 1), notStrangers));
}

ActionResult StartCall(Call& call) {
    enum { kWithFriend = 1, kWithAnyone };
    const int method = call.Int("CallType");
    Require(method == kWithFriend || method == kWithAnyone, kNoSuchMethod);
    // Start is the one state a call may begin from, so a running or finished one is not
    // overwritten here along with its reward.
    Require(call.Int("ReproductionId") == kFishCallId && call.account.call.state == FishCallType::Start);
    const Fish& fish = RequireById(call.account.fish, call.Int("FishId"), kNoSuchFish);
    Require(HasCallsLeft(call, fish), kNoCallsLeft);

    const Account& partner = PickPartner(call, method == kWithFriend);
    const DateTime finish = call.now + std::chrono::seconds(call.content.fish.callSeconds);
    // The kind is settled now and kept until the fish is collected, and the partner has no part in
    // it.
    call.account.call = {FishCallType::Calling, fish.id, RollCalledKind(call, fish), finish};
    // _callType tells whom the player got, not whom he asked for: asking for a friend with none to
    // be had answers kWithAnyone.
    return Done({
        {"_callType", FindById(call.account.friends, partner.id) ? kWithFriend : kWithAnyone},
        {"_exsitUser", 1},
        {"_randomHeadIron", std::to_string(partner.icon)},
        {"_randomOutsideUserId", std::to_string(partner.id)},
        {"_randomUserId", partner.id},
    });
}

ActionResult FinishCall(Call& call) {
    enum { kTankFull = 2, kNotReady };
    Require(call.Int("ReproductionId") == kFishCallId && call.account.call.state == FishCallType::End, kNotReady);
    Require(CollectCalledFish(call, call.Int("FishbowlId")), kTankFull);
    return Done();
}

ActionResult PreviewPools(Call& call) {
    RecordList prizes;
    for (const SummonPool& pool : call.content.summons.pools) {
        for (const Prize& prize : pool.prizes) {
            for (const int id : prize.ids) {
                // A prize's chance is in percent and shared evenly by its ids: 20 over 4 ids shows
                // 0.05 for each.
                prizes.push_back({
                    {"DrawType", pool.id},
                    {"BaseType", prize.type},
                    {"BaseTypeId", id},
                    {"Probability", prize.chance / 100 / static_cast<double>(prize.ids.size())},
                    {"RewardRare", prize.tier},
                });
            }
        }
    }
    return Done({{"Children_1", prizes}});
}

enum DrawResult { kNoSuchDraw = 2, kMailed, kNoFriendPoints, kNoDiamonds, kNoCoins, kNoAdsLeft };

void PayPool(Call& call, const SummonPool& pool, int price) {
    const auto currency = static_cast<AllEnum::FishCrystal>(pool.id);
    if (currency == AllEnum::FishCrystal::Friend) {
        Require(call.account.friendPoints >= price, kNoFriendPoints);
        call.account.friendPoints -= price;
    } else {
        call.Pay({currency == AllEnum::FishCrystal::Gold ? Asset::Gold : Asset::Crystal, 0, price}, kNoCoins,
                 kNoDiamonds);
    }
}

// Answers how many draws that buys.
int PayForDraws(Call& call, const SummonPool& pool) {
    enum { kFree = 1, kSingle, kTen, kAd };
    // The client counts down in whole seconds of its own, and may be ready a moment early.
    constexpr std::chrono::seconds kGrace{3};
    constexpr int kTenDraws = 10;
    // Pool ids count from 1 and the slots from 0. The reference lets the free draw below set the
    // account's own time.
    DateTime& freeAt = call.account.freeDraws.at(pool.id - 1);
    switch (call.Int("DrawWay")) {
        case kFree:
            // A draw that is free at 12:00:03 is already given at 12:00:00.
            Require(freeAt <= call.now + kGrace);
            freeAt = call.now + std::chrono::seconds(pool.freeSeconds);
            return 1;
        case kSingle:
            PayPool(call, pool, pool.price);
            return 1;
        case kTen:
            PayPool(call, pool, pool.tenPrice);
            return kTenDraws;
        case kAd:
            Require(call.CountAd(pool.ad), kNoAdsLeft);
            return 1;
        default:
            throw Refusal{kNoSuchDraw};
    }
}

ActionResult Draw(Call& call) {
    const SummonPool& pool = RequireById(call.content.summons.pools, call.Int("DrawType"), kNoSuchDraw);
    RecordList drawn;
    bool hadRoom = true;
    for (int left = PayForDraws(call, pool); left > 0; --left) {
        // True once in the life of an account, whichever pool it is. In a first ten, one draw is
        // firstDraw and the other nine come from the pool.
        const bool isFirstEver = !std::exchange(call.account.hasDrawn, true);
        const Prize& prize = isFirstEver ? call.content.summons.firstDraw : call.PickPrize(pool.prizes);
        const Item item = call.RollItem(prize);
        // Every draw is granted even after one found no room, and a single such draw is enough to
        // answer kMailed.
        hadRoom &= call.Grant(item);
        drawn.push_back(
            {{"BaseType", item.type}, {"BaseTypeId", item.id}, {"Number", item.count}, {"RewardRare", prize.tier}});
    }
    return {{"_result", hadRoom ? kDone : int{kMailed}}, {"Children_1", drawn}};
}

}  // namespace

// The call is counted only now, because a fish without calls left has no button that leads to its reward.
bool CollectCalledFish(Call& call, int tank) {
    // Checked before anything changes, so a full tank leaves the call as it was, to be collected
    // later.
    if (!call.HasRoom(tank, Asset::Fish)) {
        return false;
    }
    const FishCall finished = std::exchange(call.account.call, {});
    ++RequireById(call.account.fish, finished.caller).calls;
    call.AddFish(finished.rewardKind, tank);
    call.Count(Feat::TotalCall);
    return true;
}

Handlers SummonHandlers() {
    return {
        {BS_FishCallRangeProbability, OpenCall}, {BS_FishCallMatchType, StartCall}, {BS_ReceiveCallFish, FinishCall},
        {BS_CheckFishCrystal, PreviewPools},     {BS_FishCryStalCall, Draw},
    };
}

}  // namespace marlune::server
