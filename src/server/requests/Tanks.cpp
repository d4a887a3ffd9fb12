// Buying, choosing and enlarging tanks, and their ornaments.
#include "net/messages/Actions.h"
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

// An ornament's numbers must stay ones that can be stored and drawn.
constexpr float kFarthest = 100000;

ActionResult ListTanks(Call& call) {
    RecordList tanks;
    for (const Tank& tank : call.account.tanks) {
        const ActionResult fields = TankFields(call, tank);
        ActionResult& row = tanks.emplace_back();
        for (const char* key : {"FishbowlId", "FishbowlTypeId", "FishbowlOCapacity", "FishbowlFCapacity",
                                "MaxFishbowlFCapacity", "MaxFishbowlOCapacity"}) {
            row.Set(key, fields[key]);
        }
    }
    return {{"_result", "success!"}, {"DefaultFishbowl", call.account.defaultTank}, {"Children_1", tanks}};
}

// The screens take the owned tanks to be the first few, so they are bought in order.
ActionResult BuyTank(Call& call) {
    enum { kLevelTooLow = 2, kNoCoins };
    const int id = call.Int("FishbowlTypeId");
    // With 2 tanks only id 3 can be bought. The new tank's id is its kind's id too, which
    // ExpandTank relies on when it looks up the kind by tank.id.
    Require(id == std::ssize(call.account.tanks) + 1 && call.content.tankKinds.contains(id));
    // UnlockValue holds the price at 0 and the level at 1.
    const Array<int>& priceAndLevel = call.content.TankKind(id).UnlockValue;
    Require(call.ReachedLevel() >= priceAndLevel.at(1), kLevelTooLow);
    Require(call.Spend({Asset::Gold, 0, priceAndLevel.at(0)}), kNoCoins);
    call.account.tanks.push_back({.id = id});
    return Done();
}

ActionResult ChooseDefaultTank(Call& call) {
    enum { kUnchanged = 2 };
    const int id = RequireById(call.account.tanks, call.Int("FishbowlId")).id;
    Require(id != call.account.defaultTank, kUnchanged);
    call.account.defaultTank = id;
    return Done();
}

// Adds one place for fish or ornaments. The client sends the currency and price it showed, and
// both must match the content's next step; what is charged is taken from the step, never from the
// request.
ActionResult ExpandTank(Call& call) {
    enum { kNoDiamonds = 2, kFishAtMost, kOrnamentsAtMost, kNoCoins, kWrongCurrency };
    Tank& tank = RequireById(call.account.tanks, call.Int("TargetFishbowlId"));
    const auto type = static_cast<Asset>(call.Int("Type"));
    Require((type == Asset::Fish || type == Asset::Accessory) && call.Int("CapacityExp") == 1);

    const FishTankBaseInfo& kind = call.content.TankKind(tank.id);
    const bool isForFish = type == Asset::Fish;
    int& expansions = isForFish ? tank.fishExpansions : tank.ornamentExpansions;
    // A kind that starts with room for 10 and may hold 15 takes 5 expansions, and with 5 done the
    // next is refused.
    const int most =
        isForFish ? kind.ContainMaxFish - kind.DefaultContainFish : kind.ContainMaxAcc - kind.DefaultContainAcc;
    // Steps count from 1: after 2 expansions the next is step 3. It is null where the content has
    // no such step, so the check below must come before step is read.
    const auto* step = call.content.Expansions(tank.id).GetExpansion(type, expansions + 1);
    Require(step != nullptr && expansions < most, isForFish ? kFishAtMost : kOrnamentsAtMost);
    Require(call.Int("MoneyType") == static_cast<int>(step->GameCurrencyType), kWrongCurrency);
    Require(call.Int("Price") == step->AssetsNumber);
    const bool costsCoins = step->GameCurrencyType == AllEnum::GameCurrencyType::GCT_Gold;
    call.Pay({costsCoins ? Asset::Gold : Asset::Crystal, 0, step->AssetsNumber}, kNoCoins, kNoDiamonds);
    ++expansions;
    return Done();
}

DateTime NextCoins(const Call& call) {
    return call.now + std::chrono::seconds(call.content.economy.ornamentCoinSeconds);
}

ActionResult PlaceOrnament(Call& call) {
    Ornament& ornament = RequireById(call.account.ornaments, call.Int("OrnamentId"));
    const std::string sign = call.Text("Sign");
    Require(ornament.tank == call.Int("FishBowlId") && (sign == "T" || sign == "F"));
    // Only the change from put away to placed starts the wait for coins and counts for the feat.
    // Sending T again for a placed ornament leaves its wait alone; taking it away and placing it
    // again starts the wait anew.
    if (sign == "T" && !ornament.isPlaced) {
        ornament.coinsDue = NextCoins(call);
        call.Count(Feat::TotalUpOrnament);
    }
    ornament.isPlaced = sign == "T";
    return Done();
}

Vec3 CheckedVector(float x, float y, float z) {
    // Written as what must hold, so that NaN is refused as well, since each of these comparisons
    // is false for it.
    Require(std::abs(x) <= kFarthest && std::abs(y) <= kFarthest && std::abs(z) <= kFarthest);
    return {x, y, z};
}

ActionResult ArrangeOrnaments(Call& call) {
    // The request may hold at most as many entries as the player owns ornaments.
    for (const Action23004::JsonFishbowlDesign& design :
         call.Records<Action23004::JsonFishbowlDesign>("JsonFishbowlDesign", call.account.ornaments.size())) {
        Ornament& ornament = RequireById(call.account.ornaments, design.OrnamentId);
        Require(ornament.tank == call.Int("FishbowlId"));
        ornament.position = CheckedVector(design.XPos, design.YPos, design.ZPos);
        ornament.rotation = CheckedVector(design.XRota, design.YRota, design.ZRota);
        ornament.scale = CheckedVector(design.XScale, design.YScale, design.ZScale);
    }
    return {{"_results", kDone}};
}

ActionResult CollectCoins(Call& call) {
    int coins = 0;
    for (Ornament& ornament : call.account.ornaments) {
        if (ornament.tank == call.Int("FishbowlId") && ornament.isPlaced && ornament.coinsDue <= call.now) {
            // An ornament pays once however long it is overdue, and its next wait counts from now:
            // one that is three waits late gives one ProduceGoldNum.
            coins += call.content.OrnamentKind(ornament.kind).ProduceGoldNum;
            ornament.coinsDue = NextCoins(call);
        }
    }
    // With nothing due the request is refused rather than answered with 0.
    Require(coins > 0);
    call.Grant({Asset::Gold, 0, coins});
    return Done({{"_gold", coins}});
}

// Serves fish and ornaments alike, as both have tank, id and isNew. An id of 0 clears the mark of
// all of them in the tank.
template <class List>
void ClearNewMarks(List& things, const Action24042::JsonNewSign& seen) {
    for (auto& thing : things) {
        if (thing.tank == seen.JsonFishbowl && (seen.JsonId == 0 || seen.JsonId == thing.id)) {
            thing.isNew = false;
        }
    }
}

// A push would sort the grid again under the player's finger, and clear the ticks in it.
ActionResult MarkAsSeen(Call& call) {
    call.isKnownToClient = true;
    // One for each fish and ornament, or one for all of a kind in a tank.
    const std::size_t most = call.account.fish.size() + call.account.ornaments.size() + 2 * call.account.tanks.size();
    // With 12 fish, 5 ornaments and 2 tanks the list may hold 12 + 5 + 4 = 21 entries. An entry of
    // another type is passed over.
    for (const Action24042::JsonNewSign& seen : call.Records<Action24042::JsonNewSign>("JsonNewSign", most)) {
        if (seen.JsonType == "Fish") {
            ClearNewMarks(call.account.fish, seen);
        } else if (seen.JsonType == "Ornament") {
            ClearNewMarks(call.account.ornaments, seen);
        }
    }
    return {{"_results", "success!"}};
}

}  // namespace

Handlers TankHandlers() {
    return {
        {BS_GetUserAllFishTank, ListTanks},         {BS_UnlockFishTank, BuyTank},
        {BS_SetDefaultFishTank, ChooseDefaultTank}, {BS_ExpansionFishTank, ExpandTank},
        {BS_PutOrReceiveAccessory, PlaceOrnament},  {BS_AccessoryPosition, ArrangeOrnaments},
        {BS_ReceiveAllAccessoryGold, CollectCoins}, {BS_SetFishOrAccessoryNotNew, MarkAsSeen},
    };
}

}  // namespace marlune::server
