// Local servers on a clock that the test moves, and one player who is logged in.
//
// Levels 1 and 21 and the guides 9001 to 9003 are the fixture's own, so that tuning the game's does not move the tests.
#pragma once

#include <gtest/gtest.h>
#include <atomic>

#include "net/ProtocolMessageDefine.h"
#include "playtest/TemporaryFolder.h"
#include "server/LocalServers.h"
#include "server/TestClient.h"
#include "server/model/Profile.h"
#include "support/ErrorWatch.h"

namespace marlune::server {

using namespace ProtocolMessageDefine;
using namespace std::chrono_literals;

// Accounts of a few fields, with a few levels won, stored in one go, as a server that has run for long has them. Their
// names are "player-0" onwards.
void StoreAccounts(const std::filesystem::path& folder, int count);

// The middle of some times, which a few stalls of a busy machine do not move; zero when there are none.
std::chrono::steady_clock::duration Median(std::vector<std::chrono::steady_clock::duration> times);

class ServerFixture : public testing::Test {
protected:
    static constexpr const char* kDevice = "the-test-device";
    static constexpr int kTestPace = 1'000'000;

    ServerFixture();

    // A preset's name, and changes to it: "midgame coins=0". Logs in and syncs.
    void Play(const std::string& preset);
    void StartServers();
    // Where the servers listen; the branch's is asked of the master, as a client does.
    int MasterPort();
    int BranchPort();

    Answer Ask(int id, const ActionParam& values = {}) { return client->Ask(id, values); }
    int ResultOf(int id, const ActionParam& values = {}) { return Ask(id, values).Result(); }
    // The request is turned down with that result code and changes nothing.
    void ExpectRefusal(int code, int id, const ActionParam& values = {});

    Account State() { return servers->ReadAccount(kDevice); }
    void Edit(const std::function<void(Account&)>& change) { servers->EditAccount(kDevice, change); }
    int PropCount(int id);
    void Pass(TimeSpan time) { now = now.load() + time; }

    ErrorWatch errors;
    TemporaryFolder folder;
    std::atomic<DateTime> now = JoinDate({.year = 2027, .month = 3, .day = 10, .hour = 9});
    bool pushesOnTime = false;
    ConnectionLimits limits;
    std::optional<LocalServers> servers;
    std::optional<TestClient> client;
};

}  // namespace marlune::server
