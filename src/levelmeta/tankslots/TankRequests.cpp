/*
 * Sends the tank requests and turns the replies into plain values. A request function returns
 * nothing: the answer comes later as a Message, which the caller gives to the matching reader.
 * ReadTankList and ReadFishPlacement test msg.obj before they touch the reply, and
 * IsCalledFishPlaced relies on that test. OfferOfTank sends nothing and works from local data.
 */
#include "levelmeta/tankslots/TankRequests.h"

#include <fmt/format.h>

#include "core/LoggedRequest.h"
#include "core/overlays/ResultToasts.h"
#include "data/player/PlayerLookup.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"

namespace marlune {
namespace {

constexpr const char* kSuccessText = "success!";

constexpr ResultToast kExpansionResults[] = {
    {1, "扩容成功"},
    {2, "扩容失败，钻石不足"},
    {3, "扩容失败，鱼缸鱼容量已达最大可升级"},
    {4, "扩容失败，鱼缸饰品容量已达最大可升级"},
    {5, "扩容失败，金币不足"},
    {6, "扩容失败，货币类型不一致"},
};

}  // namespace

std::string FormatTankFill(int fishCount, int capacity) {
    return fmt::format("({0}/{1})", fishCount, capacity);
}

void RequestTankList() {
    SendLoggedRequest(ProtocolMessageDefine::BS_GetUserAllFishTank, {});
}

void RequestDefaultTank(int tankType) {
    SendLoggedRequest(ProtocolMessageDefine::BS_SetDefaultFishTank, {{"FishbowlId", tankType}});
}

void RequestTankUnlock(int tankType) {
    SendLoggedRequest(ProtocolMessageDefine::BS_UnlockFishTank, {{"FishbowlTypeId", tankType}});
}

void RequestFishPlacement(const std::vector<int>& fishKinds, int tankType, FishSource source) {
    std::vector<Action23006::JsonPassReward> rewards;
    for (const int kind : fishKinds) {
        // Each entry makes its own record of one fish, so the list {3, 3} asks for two fish of
        // kind 3, both for the same tank.
        rewards.push_back({.JsonPassRewardType = "Fish",
                           .JsonPassRewardTypeId = kind,
                           .JsonPassRewardNumber = 1,
                           .JsonPassRewardPutInFishbowlId = tankType});
    }
    SendLoggedRequest(ProtocolMessageDefine::BS_SpecialRewards,
                      {{"JsonPassReward", WriteJson(rewards)}, {"Type", source}});
}

std::optional<std::vector<TankFill>> ReadTankList(const Message& msg) {
    if (!msg.obj || msg.Reply().Get<std::string>("_result") != kSuccessText) {
        return std::nullopt;
    }
    std::vector<TankFill> tanks;
    // A successful reply without children gives an empty list, which callers can tell from the
    // nullopt of a failure.
    for (const ActionResult& tank : msg.Reply().Get<RecordList>("Children_1")) {
        // Despite its name, "FishbowlFCapacity" is read as the number of fish in the tank; the
        // limit is "MaxFishbowlFCapacity".
        tanks.push_back({.tankType = tank.Get<int>("FishbowlTypeId"),
                         .fishCount = tank.Get<int>("FishbowlFCapacity"),
                         .capacity = tank.Get<int>("MaxFishbowlFCapacity")});
    }
    return tanks;
}

FishPlacement ReadFishPlacement(const Message& msg) {
    // A message without a reply becomes an empty result, which matches neither text below and so
    // counts as Refused.
    const std::string result = msg.obj ? msg.Reply().Get<std::string>("_results") : "";
    if (result == kSuccessText) {
        return FishPlacement::Placed;
    }
    return result == "fishbowlFishFull!" ? FishPlacement::TankIsFull : FishPlacement::Refused;
}

bool IsCalledFishPlaced(const Message& msg) {
    // The order matters: Placed implies that msg.obj is set, so the reply is read only when there
    // is one.
    return ReadFishPlacement(msg) == FishPlacement::Placed &&
           msg.Reply().Get<int>("_type") == static_cast<int>(FishSource::Call);
}

bool ToastExpansionResult(const Message& msg) {
    return ToastResult(msg, kExpansionResults, "扩容失败");
}

TankOffer OfferOfTank(int tankType) {
    const auto kind = lookup::TankKind(tankType);
    // The row is used at once, so tankType must be one that has a row. Reaching the unlock level
    // exactly is enough for canBuy, which does not look at the price.
    return {.name = kind->Name,
            .price = kind->UnlockValue[FishTankBaseInfo::kUnlockPrice],
            .canBuy = lookup::User()->CurCompleteMaxLevel >= kind->UnlockValue[FishTankBaseInfo::kUnlockLevel]};
}

}  // namespace marlune
