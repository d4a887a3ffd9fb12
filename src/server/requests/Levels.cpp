// Starting a level, buying moves, its result, and where the fish that was won goes.
#include "data/tables/LevelGains.h"
#include "engine/base/Saturating.h"
#include "net/messages/Actions.h"
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

using AllEnum::GamePropType;

constexpr int kAllStars = 3;

// A fish that the player never found room for is not lost.
void BeginAttempt(Call& call) {
    const Attempt& last = call.account.attempt;
    if (last.rewardKind != 0 && last.rewardId == 0) {
        call.MailOverflow({Asset::Fish, last.rewardKind});
    }
    call.account.attempt = {.isPaid = true};
}

ActionResult StartLevel(Call& call) {
    enum { kNoEnergy = 2, kNoDiamonds = 4, kNoCoins = 5 };
    constexpr auto kPropKinds = static_cast<std::size_t>(GamePropType::GPT_GW_FiveBrizz) -
                                static_cast<std::size_t>(GamePropType::GPT_GW_HV_2Group) + 1;
    const auto chosen = call.Records<Action24041::LvBuyProps>("LvBuyProps", kPropKinds);
    Require(call.Spend({Asset::Energy, 0, call.content.economy.levelEnergy}), kNoEnergy);
    // A level takes one of each, so a prop named twice would be paid for twice and used once.
    std::vector<int> named;
    for (const Action24041::LvBuyProps& prop : chosen) {
        const auto type = static_cast<GamePropType>(prop.PropsTypeId);
        Require(type >= GamePropType::GPT_GW_HV_2Group && type <= GamePropType::GPT_GW_FiveBrizz);
        Require(!Contains(named, prop.PropsTypeId));
        named.push_back(prop.PropsTypeId);
        const Item item{Asset::Prop, prop.PropsTypeId};
        if (!call.Spend(item)) {
            const Offer offer = ListOffer(call.content, item);
            call.Pay({offer.currency, 0, offer.price}, kNoCoins, kNoDiamonds);
        }
    }
    BeginAttempt(call);
    return Done({{"UsePropsType", chosen.empty() ? 0 : 1}});
}

// The result of the level that is being played may use them; a new start forgets them, so without one they are not
// sold. A level offers its continue once: asked again in the same start, as a client does after a new login when the
// answer was lost, it is the same continue, granted again and not charged again.
ActionResult BuyMoves(Call& call) {
    enum { kNoDiamonds = 2 };
    Attempt& attempt = call.account.attempt;
    Require(attempt.isPaid);
    if (attempt.continuesBought == 0) {
        Require(call.Spend({Asset::Crystal, 0, call.content.economy.extraMovesPrice}), kNoDiamonds);
        attempt.continuesBought = 1;
    }
    return Done();
}

// Of each fish of the line-up whose skill adds moves, the pieces that fill its gauge with the tank's passive skills at
// their best, which is what the level's rules would make of them.
std::vector<double> MovesSkillGauges(const Call& call) {
    const auto best = [&call](Passive skill) {
        return call.content.fish.passiveSkills.at(static_cast<int>(skill)).tankLimit;
    };
    const double perPiece = levelgains::kFastestSkillCharge + best(Passive::FPST_Add_EnergyGet);
    const double leastShare = 1 - best(Passive::FPST_Reduce_EnergyUpper);
    std::vector<double> gauges;
    for (const int id : call.account.lineUp) {
        const Fish* fish = FindById(call.account.fish, id);
        const FishSkills* skills = fish ? &call.content.SkillsOf(fish->kind) : nullptr;
        if (skills && skills->active == static_cast<int>(AllEnum::FishActiveSkillType::FAST_AddBrizz_Moves)) {
            gauges.push_back(skills->energy * leastShare / perPiece);
        }
    }
    return gauges;
}

// What the result says it used, as far as the player has it; that much is charged.
int SpendUsed(Call& call, const char* key, GamePropType type) {
    const int id = static_cast<int>(type);
    const int used = std::min(call.Int(key), call.Owned(Asset::Prop, id));
    Require(call.Spend({Asset::Prop, id, used}));
    return used;
}

// Each kind once, and each no more than the level could have cleared. A list longer than there are kinds of feat is
// malformed.
constexpr std::size_t kMostClearances = 64;

void CountClearances(Call& call, const LevelBounds& bounds) {
    std::vector<Feat> counted;
    for (const Action38201::CustomsClearance& cleared :
         call.Records<Action38201::CustomsClearance>("JsonCustomsClearance", kMostClearances)) {
        const auto feat = static_cast<Feat>(cleared.Type);
        Require(std::ranges::find(bounds.kinds, feat) != bounds.kinds.end() &&
                std::ranges::find(counted, feat) == counted.end());
        Require(cleared.Number >= 0 && cleared.Number <= bounds.cleared);
        counted.push_back(feat);
        call.Count(feat, cleared.Number);
    }
}

// The fish in the tank of the level's sea area each try their luck.
int RollPassives(Call& call, int tank, Passive skill) {
    int total = 0;
    for (const Fish& fish : call.account.fish) {
        if (fish.tank == tank && call.content.SkillsOf(fish.kind).passive == skill &&
            call.RollChance(call.PassiveValue(fish))) {
            total +=
                call.Roll(call.content.PassiveSkillOf(fish.kind).least, call.content.PassiveSkillOf(fish.kind).most);
        }
    }
    return total;
}

bool CanAppearIn(const Call& call, const LevelConditionInfo& level, int kind) {
    if (level.IsAppointFish) {
        return Contains(level.FishIDArray, kind);
    }
    const SeaAreaBaseInfo& area = call.content.SeaAreaOf(level.LevelID);
    const auto hasKind = [kind](const Array<int>& kinds) { return Contains(kinds, kind); };
    return hasKind(area.OtherSeaAreaFishArr) || std::ranges::any_of(area.SeaAreaFishList, hasKind);
}

ActionResult AwardFish(Call& call, int kind, int stars) {
    constexpr Feat kFeatByRarity[] = {Feat::PurifyTypeC, Feat::PurifyTypeB, Feat::PurifyTypeA, Feat::PurifyTypeA};
    Account& account = call.account;
    call.Count(kFeatByRarity[std::clamp(call.content.FishKind(kind).RareRatioLevel, 1, 4) - 1]);
    account.attempt.rewardKind = kind;
    if (call.HasRoom(account.defaultTank, Asset::Fish)) {
        account.attempt.rewardId = call.AddFish(kind, account.defaultTank, AllEnum::FishGetWay::FGW_CompleteLevel).id;
    }
    const Item scales{Asset::Prop, kFishScaleBase + kind, stars * call.content.economy.scalesPerStar};
    call.Grant(scales);
    return {{"FishTypeId", kind}, {"_fishFragmentPropId", scales.id}, {"_fishFragment", scales.count}};
}

// A win has at least one star.
LevelResult Rate(const Call& call, const LevelConditionInfo& level) {
    const double bonus = call.TankPassive(level.SeaAreaID, Passive::FPST_Game_Add_Scores) +
                         call.Effect(AllEnum::FishTankEffectType::AddScore);
    const int score = SaturatingCast<int>(call.Int("ScoreWin") * (1 + bonus));
    return {1 + (score >= level.SecondStarScore) + (score >= level.ThirdStarScore), score};
}

ActionResult Win(Call& call, const LevelConditionInfo& level) {
    const EconomyRules& rules = call.content.economy;
    const LevelResult result = Rate(call, level);
    const double coinBonus = call.TankPassive(level.SeaAreaID, Passive::FPST_Success_Add_Gold);
    int coins = static_cast<int>((rules.coinsPerWin + rules.coinsPerStar * result.stars) * (1 + coinBonus));
    int diamonds = RollPassives(call, level.SeaAreaID, Passive::FPST_Success_Add_Diamond);
    const int energy = RollPassives(call, level.SeaAreaID, Passive::FPST_Success_Add_Energy);
    if (level.LevelID == call.ReachedLevel()) {
        call.account.levels.emplace_back();
        coins += level.IsSpecialReward ? coins * level.GoldRewardRate / 100 : 0;
        diamonds += level.IsSpecialReward ? level.DiamondReward : 0;
    }
    LevelResult& best = call.account.levels.at(level.LevelID - 1);
    if (result.stars == kAllStars && best.stars < kAllStars) {
        call.Count(Feat::PerfectPassLv);
        diamonds += rules.diamondsForThreeStars;
    }
    best = {std::max(best.stars, result.stars), std::max(best.score, result.score)};
    call.Grant({Asset::Gold, 0, coins});
    call.Grant({Asset::Crystal, 0, diamonds});
    call.Grant({Asset::Energy, 0, energy});

    const int kind = call.Int("SelectFishTypeId");
    const ActionResult reply = Done({{"Silver", coins},
                                     {"Gold", diamonds},
                                     {"EnergyNum", energy},
                                     {"ScoreWin", result.score},
                                     {"StarWin", result.stars}});
    return CanAppearIn(call, level, kind) ? Merged(reply, AwardFish(call, kind, result.stars)) : reply;
}

ActionResult Lose(Call& call, const LevelConditionInfo& level) {
    const int energy = RollPassives(call, level.SeaAreaID, Passive::FPST_Failure_Add_Energy);
    call.Grant({Asset::Energy, 0, energy});
    return Done({{"EnergyNum", energy}, {"ScoreWin", call.Int("ScoreWin")}});
}

// A result counts once, for a start that was paid for, and only as far as the level could have given it. A client
// repeats its last request after a new login: if that was a result which was taken, its start is closed and what it
// won is kept, so the repeat is turned down.
ActionResult FinishLevel(Call& call) {
    const int levelId = call.Int("StageNum");
    Attempt& attempt = call.account.attempt;
    Require(attempt.isPaid);
    Require(levelId >= 1 && levelId <= std::min(call.ReachedLevel(), call.content.LastLevel()));
    const LevelConditionInfo& level = call.content.Level(levelId);
    const PlayExtras extras{.hasBoughtContinue = attempt.continuesBought > 0,
                            .movesSkillGauges = MovesSkillGauges(call),
                            .essences = SpendUsed(call, "Props1Used", GamePropType::GPT_GN_EnergyEssence),
                            .bottles = SpendUsed(call, "Props2Used", GamePropType::GPT_GN_EnergyBottle)};
    const LevelBounds bounds = BoundsOf(level, call.content.Layout(levelId), call.content.board, extras);
    Require(call.Int("StepsUsed") >= 0 && call.Int("StepsUsed") <= bounds.steps);
    Require(call.Int("TimeUsed") >= 0 && call.Int("TimeUsed") <= bounds.seconds);
    Require(call.Int("ScoreWin") >= 0 && call.Int("ScoreWin") <= bounds.score);
    attempt = {};
    call.account.lastLevel = levelId;
    CountClearances(call, bounds);
    return call.Int("StageFlag") == 0 ? Win(call, level) : Lose(call, level);
}

// The default tank takes the level's fish unasked when it has room; the player may still choose another for it. A
// repeat finds the fish where it is asked to go, and is answered as a success.
const char* MoveRewardFish(Call& call, int fishId, int tank) {
    const Fish* fish = FindById(call.account.fish, fishId);
    if (fish == nullptr) {
        return "noReward!";
    }
    if (fish->tank != tank) {
        if (!call.HasRoom(tank, Asset::Fish)) {
            return "fishbowlFishFull!";
        }
        call.MoveFish(fishId, tank);
    }
    return "success!";
}

ActionResult PlaceRewardFish(Call& call) {
    constexpr int kFromLevel = 1;
    constexpr int kFromCall = 2;
    const auto rewards = call.Records<Action23006::JsonPassReward>("JsonPassReward", kFewRecords);
    const int source = call.Int("Type");
    const auto answer = [source](const char* text) { return ActionResult{{"_results", text}, {"_type", source}}; };

    Attempt& attempt = call.account.attempt;
    const FishCall& fishCall = call.account.call;
    const int rewardKind = source == kFromLevel                                                  ? attempt.rewardKind
                           : source == kFromCall && fishCall.state == AllEnum::FishCallType::End ? fishCall.rewardKind
                                                                                                 : 0;
    if (rewardKind == 0 || rewards.size() != 1 || rewards[0].JsonPassRewardTypeId != rewardKind) {
        return answer("noReward!");
    }
    const int tank = rewards[0].JsonPassRewardPutInFishbowlId;
    if (source == kFromLevel && attempt.rewardId != 0) {
        return answer(MoveRewardFish(call, attempt.rewardId, tank));
    }
    if (!call.HasRoom(tank, Asset::Fish)) {
        return answer("fishbowlFishFull!");
    }
    if (source == kFromLevel) {
        attempt.rewardId = call.AddFish(rewardKind, tank, AllEnum::FishGetWay::FGW_CompleteLevel).id;
    } else {
        CollectCalledFish(call, tank);
    }
    return answer("success!");
}

// The fish may be waiting for room, or be in its tank already.
ActionResult ReleaseRewardFish(Call& call) {
    const auto rewards = call.Records<Action23022::JsonPassRewardSell>("JsonPassReward", kFewRecords);
    Attempt& attempt = call.account.attempt;
    Require(attempt.rewardKind != 0 && rewards.size() == 1 && rewards[0].JsonPassRewardTypeId == attempt.rewardKind);
    Fish fish{.kind = attempt.rewardKind};
    if (attempt.rewardId != 0) {
        fish = RequireById(call.account.fish, attempt.rewardId);
        Require(call.PositionOf(fish.id) < 0);
        call.MoveFish(fish.id, 0);
    }
    attempt.rewardKind = 0;
    attempt.rewardId = 0;
    call.Grant({Asset::Gold, 0, call.SaleValue(fish)});
    call.Count(Feat::TotalSellFish);
    return Done();
}

}  // namespace

Handlers LevelHandlers() {
    return {
        {BS_UseProp, StartLevel},
        {BS_GameAddMovesByDiamond, BuyMoves},
        {BS_GameLevelResultInfoMessage, FinishLevel},
        {BS_SpecialRewards, PlaceRewardFish},
        {BS_SellUserFishInLevel, ReleaseRewardFish},
    };
}

}  // namespace marlune::server
