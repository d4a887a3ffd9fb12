// The whole client against the local servers: HTTP, and logging in again.
#include <gtest/gtest.h>

#include "core/Messaging.h"
#include "data/player/PlayerLookup.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "net/Net.h"
#include "playtest/Login.h"
#include "playtest/Player.h"

namespace marlune {
namespace {

using Kind = server::Fault::Kind;
using namespace std::chrono_literals;

constexpr int kFindBranch = 17002;
constexpr int kLogin = 21004;
constexpr int kStartLevel = 24041;
constexpr int kBuyMoves = 24091;
constexpr const char* kReLoginButton = "NetworkView(Clone)/ReLogin/Btn_ReLogin";

// Logs a player in from an empty scene and lets a test disturb the servers through Inject. A
// failure's text lands in the outcome, the same place as the master's answer, so one wait covers
// both ways a request can end.
class SessionTest : public testing::Test {
protected:
    SessionTest() {
        player.Options().scene = "Empty";
        LogIn(player);
        player.AllowError("Net error:");
        Net::Instance().NetErrorCallback.Add([this](eNetError, int, const std::string& text) { outcome = text; });
    }

    void Inject(const server::Fault& fault) { player.GetGame().Servers().Inject(fault); }

    // The address that the master answers, or the failure's text.
    std::string AskMaster() {
        outcome.clear();
        const auto keep = [this](int, const ActionResult& reply) { outcome = reply.Get<std::string>("ServerIP"); };
        Net::Instance().Send(kFindBranch, keep, {{"Pid", "nobody"}}, 1, true);
        // Straight on the engine, as the player would wait in real time for a reply that never comes, while the
        // device's clock is set a day either way.
        if (silentClockShift) {
            // 10 + 19 = 29 seconds pass without a word, and 2 more must bring the timeout. The
            // clock jumps by a day in between, so a timeout measured on it would come at once or a
            // day late.
            StepSeconds(10);
            LocalClock::Set(LocalClock::Now() + *silentClockShift);
            StepSeconds(19);
            EXPECT_EQ(outcome, "");
            StepSeconds(2);
        }
        player.WaitFor([&] { return !outcome.empty(); }, "the master");
        EXPECT_FALSE(World::Find("WaitingPanel(Clone)"));
        return outcome;
    }

    void StepSeconds(int seconds) {
        for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
            player.GetGame().GetEngine().Step();
        }
    }

    std::string outcome;
    std::optional<std::chrono::hours> silentClockShift;
    Player player;
};

TEST_F(SessionTest, HttpRepliesAndFailures) {
    Inject({Kind::Compress});
    EXPECT_EQ(AskMaster(), "NoRecord");
    // Status 10001 leads to a new login in the last test; from the master it must stay a plain
    // failure, without the button.
    for (const int status : {5, 10001}) {
        Inject({Kind::Fail, kFindBranch, status});
        EXPECT_EQ(AskMaster(), "服务器繁忙");
        EXPECT_FALSE(World::Find(kReLoginButton));
    }
    Inject({Kind::Drop});
    // The text for a broken connection is left open; it just must not be the answer.
    EXPECT_NE(AskMaster(), "NoRecord");
    for (const auto shift : {-24h, 24h}) {
        Inject({Kind::Ignore});
        silentClockShift = shift;
        EXPECT_EQ(AskMaster(), "http request over time");
    }
}

// Moves are sold only while a level is being played.
TEST_F(SessionTest, ALostConnectionLogsInAgainAndRepeatsTheRequest) {
    SendToBranchServer(kStartLevel, {{"LvBuyProps", "[]"}}, Waiting::Shown);
    player.Wait(1);
    const int diamonds = lookup::User()->Diamond;
    Inject({Kind::Drop});
    // The event is there to meet the drop, so that the purchase is sent when the connection is
    // already lost.
    SendAnalyticsEvent("Anything");
    player.Wait(31);

    SendToBranchServer(kBuyMoves, {}, Waiting::Shown);
    player.Until(kReLoginButton);
    player.UntilGone(kReLoginButton);
    player.Wait(1);
    // The purchase is repeated after the login without a tap, and its price of 10 is paid once.
    EXPECT_EQ(lookup::User()->Diamond, diamonds - 10);
}

TEST_F(SessionTest, ARefusedLoginKeepsTheScreenUntilATapSucceeds) {
    const std::string password = std::exchange(lookup::User()->Password, "wrong");
    Inject({Kind::Fail, kBuyMoves, 10001});
    SendToBranchServer(kBuyMoves, {}, Waiting::Shown);
    player.Wait(2);
    // The login is the last request received, so the purchase is held back while the login is
    // refused.
    EXPECT_EQ(player.GetGame().Servers().Received().back().actionId, kLogin);

    lookup::User()->Password = password;
    player.Tap(kReLoginButton);
    player.UntilGone(kReLoginButton);
    player.Wait(1);
    // Now the held purchase follows the login. Its arrival is what counts here, not its success,
    // as no level has been started.
    EXPECT_EQ(player.GetGame().Servers().Received().back().actionId, kBuyMoves);
}

}  // namespace
}  // namespace marlune
