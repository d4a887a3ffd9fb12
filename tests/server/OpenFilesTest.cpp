// The servers as a program of their own under a low limit on open files, besieged by silent sockets that come back as
// soon as they are closed. Their figures are printed.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <signal.h>
#include <cstdio>
#include <regex>
#include <thread>

#include "engine/base/Strings.h"
#include "engine/resource/Files.h"
#include "server/ServerFixture.h"
#include "server/Stranger.h"

namespace marlune::server {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

using OpenFilesTest = ServerFixture;

// `marlune-server` on a folder, started through the shell so that the shell can set its limit first.
class ServerProgram {
public:
    ServerProgram(const std::filesystem::path& folder, const std::string& before, const std::string& options)
        : m_Output(
              popen(fmt::format("echo $$; {} exec '{}' --port 0 --data-dir '{}' {} 2>&1", before,
                                (Resources::InstallFolder() / "bin/marlune-server").string(), folder.string(), options)
                        .c_str(),
                    "r"),
              pclose) {
        m_Process = std::stoi(ReadLine());
        for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
            if (line.starts_with("listening on ")) {
                m_Url = std::string(Trim(line.substr(std::string_view("listening on ").size())));
                return;
            }
            m_Said.push_back(line);
        }
    }

    ~ServerProgram() {
        kill(m_Process, SIGTERM);
        m_Output.reset();
    }

    const std::string& Url() const { return m_Url; }
    // What it printed before it listened.
    const std::vector<std::string>& Said() const { return m_Said; }

private:
    std::string ReadLine() const {
        char line[2000] = {};
        return std::fgets(line, sizeof line, m_Output.get()) ? line : "";
    }

    std::unique_ptr<FILE, int (*)(FILE*)> m_Output;
    int m_Process = 0;
    std::string m_Url;
    std::vector<std::string> m_Said;
};

int BranchPortOf(const std::string& url) {
    TestClient first(url, "the-first");
    const std::string address = first.AskMaster(MS_GetDivideServerIP, {{"Pid", first.passport}}).Text("ServerIP");
    return ParseInt(Split(address, ':').at(1)).value();
}

// A fresh player registers, logs in and syncs, tried again until it is in.
Clock::duration TimeToGetIn(const std::string& url, const std::string& device) {
    constexpr auto kPatience = 30s;
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < kPatience) {
        try {
            TestClient player(url, device);
            if (!player.LogIn().Text("UserID").empty() && player.Sync().status == 0) {
                break;
            }
        } catch (const std::exception&) {
            // Turned away, or not accepted in time.
        }
    }
    return Clock::now() - start;
}

// 1,104 silent sockets from 69 addresses, 16 each, opened again as soon as they are closed, while three fresh players
// come in, one after another.
std::vector<Clock::duration> Besiege(const ServerProgram& server, int group) {
    constexpr int kAddresses = 69;
    constexpr int kEach = 16;
    constexpr int kPlayers = 3;
    const int port = BranchPortOf(server.Url());
    ReturningCrowd crowd(port, group, kAddresses, kEach);
    while (crowd.Reopened() == 0) {
        std::this_thread::sleep_for(10ms);
    }
    std::vector<Clock::duration> waits;
    for (int player = 0; player < kPlayers; ++player) {
        waits.push_back(TimeToGetIn(server.Url(), fmt::format("fresh-{}", player)));
    }
    return waits;
}

// The same siege against the same number of connections with descriptors to spare is the baseline. Without fitting
// the limits to the descriptors, accepting failed for want of them, and players waited for seconds.
TEST_F(OpenFilesTest, UnderALowLimitTheServersAllowWhatFitsAndASiegeKeepsNoPlayerOutLongerThanWithRoomToSpare) {
    constexpr int kLimit = 1024;
    constexpr int kTimes = 20;
    std::vector<Clock::duration> limitedWaits;
    int connections = 0;
    int masterConnections = 0;
    {
        const ServerProgram limited(folder.Path() / "limited", fmt::format("ulimit -n {} &&", kLimit), "");
        ASSERT_FALSE(limited.Url().empty());
        ASSERT_EQ(limited.Said().size(), 1U) << "one line";
        const std::regex allows(R"(open (\d+) files, .*they allow (\d+) on the branch and (\d+) on the master)");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(limited.Said()[0], found, allows)) << limited.Said()[0];
        EXPECT_EQ(std::stoi(found[1]), kLimit);
        connections = std::stoi(found[2]);
        masterConnections = std::stoi(found[3]);
        limitedWaits = Besiege(limited, 13);
    }
    const ServerProgram ample(folder.Path() / "ample", "",
                              fmt::format("--connections {} --master-connections {}", connections, masterConnections));
    EXPECT_TRUE(ample.Said().empty());
    const std::vector<Clock::duration> ampleWaits = Besiege(ample, 14);

    const Clock::duration slowest = *std::ranges::max_element(limitedWaits);
    const Clock::duration baseline = *std::ranges::max_element(ampleWaits);
    const auto seconds = [](const std::vector<Clock::duration>& waits) {
        std::vector<double> all;
        for (const Clock::duration wait : waits) {
            all.push_back(Seconds(wait).count());
        }
        return fmt::format("{:.3f}", fmt::join(all, " s, "));
    };
    fmt::print(
        "under {} open files the servers allow {} branch and {} master connections; against 1,104 silent sockets the "
        "fresh players got in in {} s, and with descriptors to spare in {} s\n",
        kLimit, connections, masterConnections, seconds(limitedWaits), seconds(ampleWaits));
    EXPECT_LT(connections + masterConnections, kLimit);
    EXPECT_LE(slowest, kTimes * baseline);
}

}  // namespace
}  // namespace marlune::server
