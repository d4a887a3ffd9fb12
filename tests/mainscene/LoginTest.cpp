/*
 * Logs in by script and tells from the requests sent which way the game took. A fresh install
 * sends 17005 and 21002 but not 17002, a restart sends 17002 without 17005, and a lost cache leads
 * to 17005 and 17002 without 21002.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/player/PlayerLookup.h"
#include "data/player/UserInfo.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "net/ProtocolMessageDefine.h"
#include "support/SeaMapTest.h"

namespace marlune {
namespace {

using Login = SeaMapTest;

TEST_F(Login, AFreshInstallRegistersAndLogsNoCredential) {
    Play("tap StartPanel/StartBtn \n until StartPanel/Tip");
    const Text& tip = player.Until("StartPanel/Tip").Require<Text>();
    std::vector<float> alphas;
    // Six samples half a second apart, so a slow blink shows as a spread between the highest and
    // lowest alpha.
    for (int step = 0; step < 6; ++step) {
        alphas.push_back(tip.color.a);
        player.Wait(0.5);
    }
    EXPECT_GT(std::ranges::max(alphas) - std::ranges::min(alphas), 0.3f) << "the tip does not blink";

    Play(R"(tap LoginView(Clone)/StartPanel
            until SceneFuncView(Clone)
            scene 03.MainScene_1
            sent 17005
            sent 21002
            sent 19801 EventId=Game_Laoding
            sent 24093
            sent 19801 EventId=Game_Enter
            not-sent 17002
            until TopMenuView(Clone)
            until LeftMenuView(Clone)
            until RightMenuView(Clone)
            until WealthView(Clone))");
    // A copy, taken along with the log's path while the game still runs, because both are needed
    // after it has quit.
    const UserInfo user = *lookup::User();
    const std::filesystem::path logFile = Device::PersistentFolder() / "Log/game.log";
    player.Quit();

    std::stringstream log;
    log << std::ifstream(logFile).rdbuf();
    // Finding this line proves that the log was really read. With an empty text the searches below
    // would pass for nothing.
    EXPECT_NE(log.str().find("认证成功"), std::string::npos);
    for (const std::string& secret : {user.PassportId, user.Password, user.DeviceID}) {
        EXPECT_EQ(log.str().find(secret), std::string::npos);
    }
}

TEST_F(Login, FindsTheSameAccountAfterARestartAndAfterLosingTheCache) {
    Play("include parts/login.inc");
    const std::string id = lookup::User()->UserIdOutSide;

    Play("restart \n include parts/login.inc \n sent 17002 \n not-sent 17005");
    EXPECT_EQ(lookup::User()->UserIdOutSide, id);

    const std::filesystem::path cache = Device::PersistentFolder() / "GameData/UserData";
    // The game is quit first, so that it cannot write the cache again. A count of zero would mean
    // that nothing was there to delete.
    player.Quit();
    ASSERT_GT(std::filesystem::remove_all(cache), 0u);
    Play("include parts/login.inc \n sent 17005 \n sent 17002 \n not-sent 21002");
    EXPECT_EQ(lookup::User()->UserIdOutSide, id);
}

TEST_F(Login, ARefusalKeepsTheAccountAndLetsThePlayerTryAgain) {
    Play("include parts/login.inc \n restart \n until StartBtn");
    const std::string passport = lookup::User()->PassportId;
    // Spoils just the password in memory and keeps the right one for the second try.
    const std::string password = std::exchange(lookup::User()->Password, "wrong");
    const int logins = CountSent(ProtocolMessageDefine::BS_Login);
    // Its analytics event is refused too, for want of a session, which is no lost session to log in again to.
    Play("tap StartBtn \n text Txt_ToastMessage 认证失败,请重试 \n wait 5 \n not-sent 24049");
    EXPECT_EQ(lookup::User()->PassportId, passport);
    // Exactly one more login in spite of the five seconds' wait, so the game does not retry by
    // itself.
    EXPECT_EQ(CountSent(ProtocolMessageDefine::BS_Login), logins + 1);
    EXPECT_FALSE(IsShown("NetworkView(Clone)/ReLogin"));
    EXPECT_FALSE(IsShown("NetworkView(Clone)/WaitHint"));

    lookup::User()->Password = password;
    Play("include parts/login.inc \n not-sent 21002");
}

}  // namespace
}  // namespace marlune
