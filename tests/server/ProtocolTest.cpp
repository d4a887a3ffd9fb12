// Accounts, sessions, bad input, storage and the sync.
#include <signal.h>
#include <random>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/resource/Files.h"
#include "net/messages/Catalogue.h"
#include "server/ServerFixture.h"
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

class ProtocolTest : public ServerFixture {
protected:
    // Runs the server as a program of its own on the test's folder, logs in, makes the requests and kills it.
    void RunAndKill(const std::function<void()>& requests) {
        const std::string command =
            fmt::format("echo $$; exec '{}' --port 0 --data-dir '{}'",
                        (Resources::InstallFolder() / "bin/marlune-server").string(), folder.Path().string());
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        int process = 0;
        char url[100] = {};
        ASSERT_EQ(std::fscanf(output.get(), "%d listening on %99s", &process, url), 2);
        Guarded("the test's requests", [&] {
            client.emplace(url, kDevice);
            client->LogIn();
            requests();
        });
        kill(process, SIGKILL);
    }
};

TEST_F(ProtocolTest, TheMasterKnowsADeviceOnlyAfterItHasRegistered) {
    StartServers();
    client.emplace(servers->Url(), kDevice);
    EXPECT_EQ(client->AskMaster(MS_CheckUserIsRegister, {{"DeviceID", "another"}}).Result(), 0);
    EXPECT_EQ(client->AskMaster(MS_GetDivideServerIP, {{"Pid", "nobody"}}).Text("ServerIP"), "NoRecord");
    EXPECT_EQ(client->AskMaster(MS_GetDivideServerIP, {}).Text("ServerIP"), "NoRecord");
    EXPECT_TRUE(client->AskMaster(MS_GetDivideServerIP, {{"Pid", client->passport}})
                    .Text("ServerIP")
                    .starts_with("127.0.0.1:"));
    EXPECT_EQ(client->AskMaster(MS_Regist, {}).status, 10000);
    EXPECT_EQ(client->AskMaster(BS_GameAddMovesByDiamond, {}).status, 10000);

    const Answer known = client->AskMaster(MS_CheckUserIsRegister, {{"DeviceID", kDevice}});
    EXPECT_EQ(std::pair(known.Text("PassportId"), known.Text("Password")),
              std::pair(client->passport, client->password));
    const Answer again = client->AskMaster(MS_Regist, {{"DeviceID", kDevice}});
    EXPECT_EQ(std::pair(again.Text("_passportId"), again.Text("_password")),
              std::pair(client->passport, client->password));
    const Answer login = client->LogIn();
    EXPECT_EQ(login.Text("UserID"), "100001") << "the first answer still logs in";
    EXPECT_EQ(login.Text("_serverTime"), "2027-03-10 09:00:00");
    EXPECT_EQ(client->Sync().status, 0);

    TestClient other(servers->Url(), "another");
    EXPECT_NE(other.password, client->password);
    client->password = other.password;
    EXPECT_EQ(client->LogIn().Text("UserID"), "") << "another device's password is not this account's";
}

TEST_F(ProtocolTest, ANewAccountHasWhatTheClientTakesForGranted) {
    StartServers();
    client.emplace(servers->Url(), kDevice);
    client->LogIn();
    const Answer sync = client->Sync();
    for (const char* key : {"UserType", "UserfishbowlType", "UserScoreType", "UserBagType", "UserShopType",
                            "UserHandBookType", "UserStoryType", "UserMedalType", "UserGuideType", "UserBattleType",
                            "UserReproductionType", "ReachLvl", "LastIntoSeaAreaID", "DefaultFishbowl"}) {
        EXPECT_EQ(sync.Int(key), 1) << key;
    }
    const std::pair<const char*, std::size_t> lengths[] = {
        {"Children_1", 1}, {"Children_2", 0},  {"Children_7", 38 * 3},
        {"Children_9", 4}, {"Children_11", 1}, {"Children_13", 7},
    };
    for (const auto& [list, length] : lengths) {
        EXPECT_EQ(sync.List(list).size(), length) << list;
    }
    std::vector<int> goods;
    for (const ActionResult& record : sync.List("Children_4")) {
        goods.push_back(record.Get<int>("GoodsId"));
    }
    EXPECT_EQ(goods.front(), 4100001) << "the tutorial's accessory";
    EXPECT_TRUE(Contains(goods, 5400021) && Contains(goods, 5400015) && Contains(goods, 5400016));
    EXPECT_EQ(sync.Int("NowCountdown"), -1);
    EXPECT_TRUE(sync.pushes.empty());
}

TEST_F(ProtocolTest, MalformedRequestsAreRefusedAndTheServerGoesOn) {
    Play("midgame");
    const Account before = State();
    Bytes forged = client->Frame(BS_GameAddMovesByDiamond, [](NetWriter&) {});
    forged.back() ^= 1;
    const Bytes frames[] = {
        forged,
        wire::Counted(""),
        wire::Counted("?d=%zz"),
        client->Frame(12345, [](NetWriter&) {}),
        client->Frame(MS_Regist, [](NetWriter&) {}),
        client->Frame(BS_BuyShopItem, [](NetWriter& writer) { writer.writeInt32("GoodsId", 5400021); }),
        client->Frame(BS_WatchWealthAd, [](NetWriter& writer) { writer.writeString("AdType", "two"); }),
        client->Frame(BS_UseProp, [](NetWriter&) {}),
        client->Frame(BS_UseProp, [](NetWriter& writer) { writer.writeString("LvBuyProps", R"([{"PropsTypeId":)"); }),
        client->Frame(BS_UseProp,
                      [](NetWriter& writer) {
                          // Nested far too deeply, in a frame that is not too long.
                          writer.writeString("LvBuyProps", std::string(16000, '[') + std::string(16000, ']'));
                      }),
    };
    for (const Bytes& frame : frames) {
        client->Write(frame);
        EXPECT_EQ(client->Read().value().status, 10000) << frame.substr(0, 200);
    }
    EXPECT_TRUE(State() == before);

    for (const Bytes& length : {Bytes("\xFF\xFF\xFF\xFF"), Bytes("\xFF\xFF\xFF\x7F")}) {
        TestClient vandal(servers->Url(), "another");
        vandal.Write(length);
        EXPECT_FALSE(vandal.Read());
    }
    EXPECT_EQ(ResultOf(BS_UseProp, {{"LvBuyProps", "[]"}}), 1);
}

// The fixture fails on the error that the server logs for any exception that it did not mean.
TEST_F(ProtocolTest, NoNumbersMakeARequestThrowOrABalanceGoBelowZero) {
    Play("midgame level=1 coins=3000 diamonds=100");
    const int numbers[] = {0, 0, 1, 1, 1, 2, 3, 4, 5, 21, 33, 44, 31001, 10001, 5400021, -1, INT_MAX, INT_MIN};
    std::mt19937 dice(1);
    int served = 0;
    for (const auto& [id, layout] : wire::AllLayouts()) {
        served += FindHandler(id) != nullptr;
        for (int round = 0; FindHandler(id) && round < 40; ++round) {
            ActionParam values;
            for (const wire::Field& field : layout.request) {
                const ActionValue text = round % 2 == 0 ? "[{}]" : "[]";
                values.Set(field.key, field.type == wire::Type::Text ? text : numbers[dice() % std::size(numbers)]);
            }
            // Only level 1 is the fixture's.
            values.Set("StageNum", round % 2 == 0 ? 1 : numbers[std::size(numbers) - 1 - round % 3]);
            EXPECT_EQ(Ask(id, values).status, 0) << id;
        }
        const Account account = State();
        ASSERT_GE(std::min({account.coins, account.diamonds, account.energy, account.friendPoints}), 0) << id;
        ASSERT_TRUE(std::ranges::all_of(account.props, [](const Prop& prop) { return prop.count >= 0; })) << id;
    }
    EXPECT_EQ(served, 67) << "with the login and the master's three, that is every request";
}

TEST_F(ProtocolTest, AnAccountComesBackWholeAndItsSecretsAreNeitherStoredNorLogged) {
    std::string log;
    std::mutex logLock;
    const int capture = Console::AddCapture([&](LogType, const std::string& line) {
        const std::lock_guard guard(logLock);
        log += line;
    });
    Play("level61");
    Ask(BS_AccessoryPosition,
        {{"FishbowlId", 1}, {"JsonFishbowlDesign", R"([{"OrnamentId":2,"XPos":0.1,"YRota":33.333}])"}});
    Ask(MS_Regist, {{"DeviceID", kDevice}});
    const Account before = State();
    EXPECT_THROW(LocalServers({.dataFolder = folder.Path()}), std::runtime_error);
    servers.reset();
    Console::RemoveCapture(capture);

    const std::string stored = ReadFile(folder.Path() / "accounts.db").value();
    EXPECT_EQ((log + stored).find(client->password), std::string::npos);
    EXPECT_EQ((log + stored).find(kDevice), std::string::npos);
    StartServers();
    EXPECT_TRUE(State() == before);
}

TEST_F(ProtocolTest, KillingTheProgramLosesNothingThatItAnswered) {
    for (int run = 0; run < 2; ++run) {
        RunAndKill([&] {
            EXPECT_EQ(client->Sync().Int("Gold"), 100 - 10 * run);
            Ask(BS_UseProp, {{"LvBuyProps", "[]"}});
            EXPECT_EQ(ResultOf(BS_GameAddMovesByDiamond), 1);
        });
    }
}

// Ten purchases of new shop offers leave at once, and the process dies while it is still answering them.
TEST_F(ProtocolTest, KillingTheProgramInTheMidstOfRequestsKeepsEachThatItAnswered) {
    constexpr int kPrice = 10;
    constexpr int kPurchases = 10;
    constexpr int kAnswersBeforeTheKill = 3;
    int answered = 0;
    RunAndKill([&] {
        Bytes frames;
        for (int purchase = 0; purchase < kPurchases; ++purchase) {
            frames += client->Frame(BS_RefreshShopItem, [](NetWriter&) {});
        }
        client->Write(frames);
        while (answered < kAnswersBeforeTheKill) {
            const Answer answer = client->Read().value();
            answered += answer.msgId != 0 && answer.Result() == 1;
        }
    });
    ASSERT_EQ(answered, kAnswersBeforeTheKill);
    RunAndKill([&] {
        const int diamonds = client->Sync().Int("Gold");
        EXPECT_LE(diamonds, 100 - kPrice * answered);
        EXPECT_EQ(diamonds % kPrice, 0) << "a purchase is kept whole or not at all";
    });
}

TEST_F(ProtocolTest, ASyncSendsOnlyWhatTheDeviceLacksAndThenWhatIsGone) {
    Play("midgame");
    const Answer first = client->Sync();
    const std::string stamps = fmt::format(
        R"([{{"JsonType":1,"JsonTypeId":1,"JsonMillisecond":"{}"}},{{"JsonType":2,"JsonTypeId":1,"JsonMillisecond":"{}"}},)"
        R"({{"JsonType":4,"JsonTypeId":5100099,"JsonMillisecond":null}}])",
        first.List().at(0).Get<std::string>("FishbowlMillisecond"),
        first.List("Children_2").at(0).Get<std::string>("ScoreItemeMillisecond"));

    const Answer current = client->Sync(stamps);
    EXPECT_TRUE(current.List().empty());
    EXPECT_EQ(current.List("Children_2").size(), 19u);
    EXPECT_EQ(current.PushIds(), std::vector{BS_DeleteUserShopItemInfo});
    EXPECT_EQ(current.pushes.at(0).List().at(0).Get<int>("GoodsTypeId"), 99);

    const int fish = State().fish.back().id;
    Ask(BS_SellUserFish, {{"JsonSwapSilver", fmt::format(R"([{{"JsonSwapId":{}}}])", fish)}});
    const Answer stale = client->Sync(stamps);
    const ActionResult& removal = stale.Push(BS_GameOneFishInfoRemove_Message).List().at(0);
    EXPECT_EQ(removal.Get<RecordList>("Children_1").at(0).Get<int>("JsonSwapId"), fish);
    EXPECT_NE(removal.Get<std::string>("FishbowlMillisecond"),
              stale.List().at(0).Get<std::string>("FishbowlMillisecond"));
}

TEST_F(ProtocolTest, WhatTimeChangesIsPushedUnasked) {
    pushesOnTime = true;
    Play("midgame energy=3");
    Pass(650s);
    const Answer push = client->Read().value();
    EXPECT_EQ(push.actionId, BS_GameUserInfoUpdate_Message);
    EXPECT_EQ(push.Int("EnergyNum"), 5);
    EXPECT_EQ(push.Int("NowCountdown"), 250);
}

}  // namespace
}  // namespace marlune::server
