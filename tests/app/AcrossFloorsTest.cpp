// What holds only when several floors do their share.
#include "core/Messaging.h"
#include "core/TimerManager.h"
#include "data/player/PlayerLookup.h"
#include "engine/device/Display.h"
#include "engine/resource/Files.h"
#include "net/ProtocolMessageDefine.h"
#include "net/transport/TcpStream.h"
#include "playtest/Screen.h"
#include "support/PlayedGameTest.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;

// The play scripts below spell out this number and the id of the prop, so a change here has to be
// made in them as well.
constexpr int kPurchase = 24039;
constexpr int kFodder = 21;
constexpr int kFodderPrice = 25;

class AcrossFloors : public PlayedGameTest {
protected:
    void PassLoginScreen() { RunScriptFile(player, "tests/play/parts/login.inc"); }
    // The fault is set before the event is sent, so that there is traffic for it to act on. What
    // the event says does not matter. The last wait lets the loss happen before the caller's next
    // step.
    void DropSocket() {
        Play("wait 1 \n fault drop 19801");
        SendAnalyticsEvent("Anything");
        player.Wait(1);
    }
    static bool IsWaiting() { return static_cast<bool>(World::Find("WaitingPanel(Clone)")); }
};

// Gives an account three running countdowns, visits a tank and comes back, and then compares each
// countdown with the clock. The two scenes must also turn the display to landscape and back.
TEST_F(AcrossFloors, ATankTurnsTheDisplayAndRestartsNoCountdown) {
    Play("account midgame energy=1");
    PassLoginScreen();
    EditAccount([](server::Account& account) {
        account.call = {AllEnum::FishCallType::Calling, account.fish[0].id, 1,
                        LocalClock::Now() + std::chrono::hours(1)};
        // Moves the start of the refill back until 60 seconds of it are left. If a point took 300
        // seconds, 240 of them would already be gone. The account starts with one point, so the
        // next one makes two.
        account.energyClock -= std::chrono::seconds(lookup::User()->NextEnergySecond - 60);
        account.freeDraws.assign(3, LocalClock::Now() + std::chrono::hours(2));
    });
    Play("send 24093 \n wait 20");
    const TimerManager& timers = TimerManager::Instance();
    // The timer and the clock are read together, because the check after the trip takes the time
    // between them off the timer.
    const int freeDraw = timers.crystalTimer;
    const DateTime start = LocalClock::Now();
    const auto secondsSince = [](DateTime then) {
        return std::chrono::duration<double>(LocalClock::Now() - then).count();
    };

    Play("tap Grid/FishTank \n scene 07.FishTankScene_1 \n gone LoadingView_H(Clone) \n wait 10");
    EXPECT_EQ(Display::GetOrientation(), Orientation::Landscape);
    Play("tap InfoPanel/Home/Home \n scene 03.MainScene_1 \n gone LoadingView_V(Clone)");
    EXPECT_EQ(Display::GetOrientation(), Orientation::Portrait);

    // A countdown that the scene change had started again would stand above this value by about
    // the length of the trip.
    EXPECT_NEAR(timers.crystalTimer, freeDraw - secondsSince(start), 2);
    // The finish lies ahead, so the seconds since it are negative and the minus sign turns them
    // into the time left: 1800 seconds ahead gives -(-1800) = 1800.
    EXPECT_NEAR(timers.callTimer, -secondsSince(Account().call.finish), 2);
    // Read before the wait for the point, so that it is the start of the refill that is still
    // running.
    const DateTime refillBegan = Account().energyClock;
    player.WaitFor([] { return lookup::User()->Energy == 2; }, "a point of energy", 60);
    // The point has to come one full interval after the refill began, including the time spent in
    // the other scene. A refill that began anew on the way would come too late.
    EXPECT_NEAR(secondsSince(refillBegan), lookup::User()->NextEnergySecond, 5);
}

TEST_F(AcrossFloors, AnExitThatIsConfirmedTwiceSendsOneResult) {
    Play("account midgame \n login \n level 6 \n choose \n autoplay 1 \n tap Btn_Exit \n wait 1");
    // The point is looked up once, since the first tap may take the button away and a second
    // lookup would then fail. Nothing waits between the taps.
    const Vec2 ok = player.ReachablePoint("OkButton");
    player.TapAt(ok);
    player.TapAt(ok);
    // The wait after the result screen gives a second message time to show up before they are
    // counted.
    Play("until LevelFailInfoView(Clone) \n wait 2");
    EXPECT_EQ(CountSent(BS_GameLevelResultInfoMessage), 1);
}

TEST_F(AcrossFloors, APopupThatIsReopenedWhileItHidesStaysAndIsFresh) {
    Play("account midgame");
    PassLoginScreen();
    Play("tap Top/Crystal \n text BG/Num/Text x20 \n wait 1 \n tap BG/Exit \n wait 0.3");
    // Makes sure that the popup is still on its way out 0.3 seconds after the exit. If it were
    // already gone, the next tap would open a new one and the test would prove nothing.
    ASSERT_TRUE(World::Find("AddWealthView(Clone)"));
    // Two seconds leave the interrupted hiding time to finish, so that a late end of it would take
    // the reopened popup away before the next check.
    Play("tap Top/Energy \n wait 2");
    ASSERT_TRUE(World::Find("AddWealthView(Clone)"));
    // The first opening showed x20, so any other text means that the popup was filled again for
    // energy.
    EXPECT_NE(screen::TextOf(player.Until("BG/Num/Text")), "x20");
    Play("tap BG/Exit \n gone AddWealthView(Clone)");
}

TEST_F(AcrossFloors, APurchaseOnALostSessionIsSentAgainAndChargedOnce) {
    Play("account midgame coins=100 props=0 \n login \n offer 21");
    DropSocket();
    Play("tap FuncPanel/Ok \n until NetworkView(Clone) \n gone NetworkView(Clone) \n wait 40");
    EXPECT_EQ(CountSent(BS_Login), 2);
    // One copy goes out on the lost connection and one after the second login. The server must
    // carry out only one: 100 - 25 = 75 coins there and on the client, and one prop.
    EXPECT_EQ(CountSent(kPurchase), 2);
    EXPECT_EQ(Account().coins, 100 - kFodderPrice);
    EXPECT_EQ(lookup::User()->Gold, 100 - kFodderPrice);
    EXPECT_EQ(lookup::Prop(kFodder)->PropNum, 1);
}

// The tap sends the result and then counts itself.
TEST_F(AcrossFloors, AResultOnALostSessionIsSentAgain) {
    Play("account midgame \n login \n level 6 \n choose \n autoplay 1 \n tap Btn_Exit");
    DropSocket();
    Play("tap OkButton \n until NetworkView(Clone) \n until LevelFailInfoView(Clone)");
    EXPECT_EQ(CountSent(BS_Login), 2);
}

TEST_F(AcrossFloors, APurchaseThatIsIgnoredOrHasNoNetworkCanBeMadeLater) {
    // With the network off the tap must end at once in a toast. Nothing is sent and no waiting
    // panel may stay behind to block the next attempt.
    Play("account midgame coins=100 \n login \n offer 21 \n network off \n tap FuncPanel/Ok");
    Play("text Txt_ToastMessage 未链接网络... \n not-sent 24039 \n network on");
    EXPECT_FALSE(IsWaiting());

    // The server leaves this purchase unanswered. The panel must still be there after 29 seconds
    // and be gone 2 seconds later, so a change to the client's time limit has to be followed here.
    Play("wait 3 \n offer 21 \n fault ignore 24039 \n tap FuncPanel/Ok \n wait 29");
    EXPECT_TRUE(IsWaiting());
    player.Wait(2);
    EXPECT_FALSE(IsWaiting());

    Play("offer 21 \n tap FuncPanel/Ok \n gone CommonShopView(Clone)");
    // Only the last of the three attempts is paid for, which leaves 75 coins.
    EXPECT_EQ(Account().coins, 100 - kFodderPrice);
}

// Damages the saved record once and its key in three ways. After each, the game has to start and
// log in to the account with the same id, gold and number of fish.
TEST_F(AcrossFloors, ATruncatedRecordOrALostKeyLeadsBackToTheSameAccount) {
    Play("account midgame coins=4321");
    PassLoginScreen();
    const std::string id = lookup::User()->UserId;
    const std::filesystem::path record = Device::PersistentFolder() / "GameData/UserData/UserInfo.bytes";
    // Each caller quits first, so passing the login screen here means a fresh start that has to
    // cope with the files as they now are.
    const auto expectSameAccount = [&] {
        PassLoginScreen();
        EXPECT_EQ(lookup::User()->UserId, id);
        EXPECT_EQ(lookup::User()->Gold, 4321);
        EXPECT_EQ(std::ssize(lookup::Tank(1)->UserFishInfoList), std::ssize(Account().fish));
    };

    player.Quit();
    // Half of the file is still there but cannot be whole. The errors allowed below are the ones
    // that this start is expected to log.
    std::filesystem::resize_file(record, std::filesystem::file_size(record) / 2);
    player.AllowError("UserInfo.bytes is damaged");
    player.AllowError("fileName:UserInfo failled");
    expectSameAccount();

    const std::filesystem::path key = Device::PersistentFolder() / "storage-key";
    player.Quit();
    // A key that is simply gone is no error: none is allowed here, unlike for the garbage key
    // below.
    ASSERT_TRUE(std::filesystem::remove(key));
    expectSameAccount();

    player.Quit();
    WriteFile(key, "garbage");
    player.AllowError("storage-key is damaged");
    expectSameAccount();

    player.Quit();
    std::filesystem::remove(key);
    // A folder in the key's place cannot be opened as a file, so the new key cannot be written
    // either. The login has to work without it.
    std::filesystem::create_directory(key);
    player.AllowError("cannot write");
    expectSameAccount();
}

TEST_F(AcrossFloors, ADamagedServerDatabaseGivesWayToItsBackupAndTheGameGoesOn) {
    Play("account midgame coins=4321");
    PassLoginScreen();
    player.Quit();
    // Only the account that this start finds is in its backup.
    player.Options().account.reset();
    PassLoginScreen();
    const std::string id = lookup::User()->UserId;
    player.Quit();

    const std::filesystem::path database = Device::PersistentFolder() / "Server/accounts.db";
    // These bytes are no database, and the same ones are looked for below: the damaged file must
    // be kept unchanged under its new name, not deleted or overwritten.
    WriteFile(database, std::string(8192, 'x'));
    player.AllowError("accounts-damaged-1.db. The backup of the last good start");
    PassLoginScreen();
    EXPECT_EQ(lookup::User()->UserId, id);
    EXPECT_EQ(lookup::User()->Gold, 4321);
    EXPECT_EQ(ReadFile(Device::PersistentFolder() / "Server/accounts-damaged-1.db"), std::string(8192, 'x'));

    // The servers start before the log file opens, and what they found is in it all the same.
    player.Quit();
    EXPECT_NE(ReadFile(Device::PersistentFolder() / "Log/game.log")
                  .value_or("")
                  .find("] [Error] : The server's database " + database.string() + " is damaged"),
              std::string::npos);

    // With no backup the player is told, and starts again.
    std::filesystem::remove(Device::PersistentFolder() / "Server/accounts-backup.db");
    // An empty file stands for the damage this time. With the backup removed as well, nothing of
    // the old account is left to restore, so the gold must differ from 4321.
    std::filesystem::resize_file(database, 0);
    player.AllowError("there is no backup of it. The game begins anew");
    PassLoginScreen();
    EXPECT_NE(lookup::User()->Gold, 4321);
}

TEST_F(AcrossFloors, NoFileOfTheClientHoldsACredential) {
    // Logs in, restarts and logs in again, then makes a request fail, so that the files have been
    // through normal use, a second start and an error.
    Play("tap StartPanel/StartBtn \n until StartPanel/Tip \n restart");
    Play("tap StartPanel/StartBtn \n until StartPanel/Tip \n fault fail 24047 10001 \n send 24047 \n wait 2");
    // Collected while the game is running, since the player's data is read from it. An empty value
    // would be found in each file and fail the test, so a secret that was never filled in does not
    // pass unnoticed.
    const std::array secrets{lookup::User()->PassportId, lookup::User()->Password, Device::UniqueId()};
    player.Quit();

    std::set<std::string> searched;
    for (const char* folder : {"GameData", "Log"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(Device::PersistentFolder() / folder)) {
            if (!file.is_regular_file()) {
                continue;
            }
            const std::string bytes = ReadFile(file).value_or("");
            for (const std::string& secret : secrets) {
                EXPECT_EQ(bytes.find(secret), std::string::npos) << file;
            }
            // A file that is empty or cannot be read goes in as an empty name. It therefore does
            // not count as searched in the check below.
            searched.insert(bytes.empty() ? "" : file.path().filename());
        }
    }
    // Without this the test would pass if the files had moved or were never written.
    EXPECT_TRUE(searched.contains("UserInfo.bytes") && searched.contains("game.log"));
}

TEST_F(AcrossFloors, WithoutAServerTheGameOpensAndSaysWhy) {
    // Port 0 lets the system choose a free port. The listener is gone at the end of this
    // statement, so nothing listens there when the game tries to connect.
    const int unusedPort = TcpListener("127.0.0.1", 0).Port();
    player.Options().connectUrl = "http://127.0.0.1:" + std::to_string(unusedPort);
    player.GetGame();
    // The log check throws on an error that is not allowed. Here that error is what the test
    // wants, and it must name the address that was tried.
    try {
        player.CheckLog();
        ADD_FAILURE() << "nothing was said";
    } catch (const PlayError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot be looked up at " + player.Options().connectUrl),
                  std::string::npos);
    }
    player.AllowError("Url is error");
    // The second round shows that the failed first one left the button usable and no waiting panel
    // in the way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Play("tap StartPanel/StartBtn \n wait 1");
        EXPECT_FALSE(IsWaiting());
    }
}

}  // namespace
}  // namespace marlune
