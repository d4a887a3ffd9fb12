// The fish that fight in a level.
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

// -1 when every open position is taken.
int FreePosition(const Call& call) {
    // IsPositionOpen is what ends the loop, so open positions have to run from 0 without a gap.
    // With {5, 0, 7} and three open positions the result is 1.
    for (int position = 0; call.IsPositionOpen(position); ++position) {
        if (call.account.lineUp[position] == 0) {
            return position;
        }
    }
    return -1;
}

// Only fish in the line-up count: a fish that is owned but has no position does not block its
// kind.
bool HasKind(const Call& call, int kind) {
    return std::ranges::any_of(call.account.fish,
                               [&](const Fish& fish) { return fish.kind == kind && call.PositionOf(fish.id) >= 0; });
}

ActionResult Enlist(Call& call) {
    enum { kNoSuchFish = 2, kAlreadyIn, kFull, kSameKind };
    const Fish& fish = RequireById(call.account.fish, call.Int("FishId"), kNoSuchFish);
    // Comes before the kind check, since a fish already in the line-up would match its own kind
    // and be refused with kSameKind instead.
    Require(call.PositionOf(fish.id) < 0, kAlreadyIn);
    Require(!HasKind(call, fish.kind), kSameKind);
    Require(FreePosition(call) >= 0, kFull);
    call.account.lineUp[FreePosition(call)] = fish.id;
    return Done();
}

ActionResult Withdraw(Call& call) {
    enum { kNotIn = 2 };
    const int position = call.PositionOf(call.Int("FishId"));
    Require(position >= 0, kNotIn);
    call.account.lineUp[position] = 0;
    return Done();
}

ActionResult Replace(Call& call) {
    enum { kNotFull = 2, kLocked, kNoSuchFish };
    const int position = call.Int("ChangeBattleType");
    Require(FreePosition(call) < 0, kNotFull);
    Require(call.IsPositionOpen(position), kLocked);
    const Fish& fish = RequireById(call.account.fish, call.Int("FishId"), kNoSuchFish);
    // The position is emptied before the kind check so that the outgoing fish no longer counts. A
    // fish can thus be replaced by another of its kind, while a kind that stands elsewhere in the
    // line-up is still refused.
    call.account.lineUp[position] = 0;
    Require(!HasKind(call, fish.kind));
    call.account.lineUp[position] = fish.id;
    return Done();
}

ActionResult Swap(Call& call) {
    enum { kEmpty = 2, kLocked };
    const int from = call.Int("ChangeBattleType");
    const int to = call.Int("TargetBattleType");
    Require(call.IsPositionOpen(from) && call.account.lineUp[from] != 0, kEmpty);
    Require(call.IsPositionOpen(to), kLocked);
    // The target may be empty, which makes this a plain move: {5, 0} from 0 to 1 becomes {0, 5}.
    std::swap(call.account.lineUp[from], call.account.lineUp[to]);
    return Done();
}

}  // namespace

Handlers LineUpHandlers() {
    return {
        {BS_FishBattle, Enlist},
        {BS_CancelFishBattle, Withdraw},
        {BS_ReplaceFishBattle, Replace},
        {BS_SwitchFishBattlePosition, Swap},
    };
}

}  // namespace marlune::server
