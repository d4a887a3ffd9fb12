// The real client on the local servers: the pushes alone must keep its records true.
#include <gtest/gtest.h>

#include "core/Messaging.h"
#include "data/player/PlayerLookup.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "net/Net.h"
#include "playtest/Login.h"
#include "playtest/Player.h"
#include "server/model/Account.h"

namespace marlune {
namespace {

void Start(Player& player) {
    player.Options().scene = "Empty";
    player.Options().account = server::AccountPreset::Named("midgame");
    LogIn(player);
}

// Reads the servers' own record of this device's account, so a comparison with it doesn't rest on
// what the client believes.
server::Account OnServer(Player& player) {
    return player.GetGame().Servers().ReadAccount(Device::UniqueId());
}

// Answers the frame in which the reply was handled, after running `onReply` in it.
std::int64_t Send(
    Player& player, int id, const ActionParam& request, const std::function<void()>& onReply = [] {}) {
    // The callback writes to this local by reference, so the reply has to be handled during the
    // wait below; if none is, the answer stays 0.
    std::int64_t frame = 0;
    Net::Instance().Send(
        id,
        [&](int, const ActionResult&) {
            frame = Time::FrameCount();
            onReply();
        },
        request, 2, false);
    player.Wait(0.5);
    return frame;
}

// Compares sets of tank, fish and level, so order doesn't matter, but a fish in the wrong tank or
// at an old level does. The tanks walked are the server's, so each of them must have a client
// record.
void ExpectSameTanks(Player& player) {
    const server::Account account = OnServer(player);
    EXPECT_EQ(lookup::User()->Gold, account.coins);
    EXPECT_EQ(lookup::User()->Diamond, account.diamonds);
    std::set<std::tuple<int, int, int>> onServer;
    for (const server::Fish& fish : account.fish) {
        onServer.insert({fish.tank, fish.id, fish.level});
    }
    std::set<std::tuple<int, int, int>> onClient;
    for (const server::Tank& tank : account.tanks) {
        for (const auto& fish : lookup::Tank(tank.id)->UserFishInfoList) {
            onClient.insert({tank.id, fish->FishSoleId, fish->Level});
        }
    }
    EXPECT_EQ(onClient, onServer);
}

TEST(ClientMirrorTest, PushesAndTheNextSyncKeepTheTanksTrue) {
    Player player;
    Start(player);
    const int fish = OnServer(player).fish.back().id;
    Send(player, 24048, {{"FishbowlTypeId", 2}});
    // The fish goes there, back and there again, and ends in tank 2, where the last part of the
    // test looks for it.
    for (const int tank : {2, 1, 2}) {
        const std::string move =
            fmt::format(R"([{{"JsonSwitchToAnortherId":{},"JsonSwitchToAnortherFishbowlFishbowlId":{}}}])", fish, tank);
        Send(player, 23005, {{"JsonSwitchToAnotherFishbowl", move}});
        ExpectSameTanks(player);
    }

    // One change that takes three pushes about one tank.
    player.GetGame().Servers().EditAccount(Device::UniqueId(), [](server::Account& account) {
        account.fish.erase(account.fish.begin() + 5);
        account.fish.front().level = 9;
        account.tanks.front().fishExpansions = 2;
    });
    Send(player, 24047, {});
    ExpectSameTanks(player);
    EXPECT_EQ(lookup::Tank(1)->CurrContainFish, 14);

    // The game ends before it hears that this fish is gone.
    SendToBranchServer(23020, {{"JsonSwapSilver", fmt::format(R"([{{"JsonSwapId":{}}}])", fish)}}, Waiting::Hidden);
    // Quitting straight after sending, with no wait between, leaves the reply unhandled.
    player.Quit();
    player.GetGame();
    // The client's record still lists the fish here. Without this check the comparison after the
    // login could pass with nothing to correct.
    EXPECT_EQ(lookup::Tank(2)->UserFishInfoList.size(), 1u);
    LogIn(player);
    player.Wait(0.5);
    // One fish went with the edit above and one with the last request.
    EXPECT_EQ(OnServer(player).fish.size(), 6u);
    ExpectSameTanks(player);
}

TEST(ClientMirrorTest, AHeldReplyFindsItsPushMergedAndOneSeedGivesOneGame) {
    std::vector<std::tuple<std::int64_t, int, int>> games;
    for (int game = 0; game < 2; ++game) {
        Player player;
        Start(player);
        int promised = 0;
        SendAnalyticsEvent("Before");
        const ActionParam call{{"CallType", 2}, {"FishId", OnServer(player).fish.front().id}, {"ReproductionId", 1}};
        // The promise is read inside the reply's own callback, where `at(0)` throws if the push
        // isn't merged yet. Read after `Send` returns, half a second later, it would prove nothing
        // about that order.
        const std::int64_t frame =
            Send(player, 24072, call, [&] { promised = lookup::FishCalls()->UserFishCallInfoList.at(0)->RewardId; });
        EXPECT_NE(promised, 0);
        Send(player, 24087, {{"DrawType", 2}, {"DrawWay", 3}});
        games.emplace_back(frame, promised, lookup::User()->Gold);
    }
    // Equal tuples mean that the reply's frame, the promised reward and the gold after the draw
    // all repeat.
    EXPECT_EQ(games[0], games[1]);
}

}  // namespace
}  // namespace marlune
