#include "server/ServerFixture.h"

#include "data/storage/Nrbf.h"
#include "engine/base/Strings.h"
#include "engine/resource/Files.h"
#include "server/model/NewAccounts.h"
#include "server/model/Storage.h"

namespace marlune::server {
namespace {

struct FixtureTables {
    FixtureTables() {
        for (const int id : {1, 21}) {
            const LevelConditionInfo level{
                .LevelID = id,
                .IsSpecialReward = true,
                .GoldRewardRate = 50,
                .DiamondReward = 7,
                .FisrstStarScore = 1000,
                .SecondStarScore = 2000,
                .ThirdStarScore = 3000,
            };
            WriteFile(folder.Path() / fmt::format("GameData/LevelData/LevelConditionInfo_{}.bytes", id),
                      WriteNrbf(level));
        }
        const GuideBaseInfo guides[] = {
            {.GuideId = 9001, .NextGuideId = 9002},
            {.GuideId = 9002, .IntoNextGuide = 7000},
            {.GuideId = 9003, .GuideProgress = 19003, .IntoNextGuide = 1},
        };
        for (const GuideBaseInfo& guide : guides) {
            WriteFile(folder.Path() / fmt::format("GameData/GuideData/GuideBaseInfo_{}.txt", guide.GuideId),
                      WriteJson(guide));
        }
        Resources::AddFolder(folder.Path());
    }

    TemporaryFolder folder;
};

}  // namespace

std::chrono::steady_clock::duration Median(std::vector<std::chrono::steady_clock::duration> times) {
    if (times.empty()) {
        return {};
    }
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::ranges::nth_element(times, middle);
    return *middle;
}

void StoreAccounts(const std::filesystem::path& folder, int count) {
    std::vector<Account> accounts(count);
    std::vector<const Account*> all;
    for (int index = 0; index < count; ++index) {
        accounts[index] = {.id = kFirstRealId + index,
                           .passport = fmt::format("passport-{}", index),
                           .deviceHash = fmt::format("device-{}", index),
                           .name = fmt::format("player-{}", index),
                           .levels = std::vector(index % 7, LevelResult{.stars = 1 + index % 3, .score = index})};
        all.push_back(&accounts[index]);
    }
    Storage(folder).Save(all);
}

ServerFixture::ServerFixture() {
    static const FixtureTables tables;
    // A test asks far faster than a player would; those of the pace set it back.
    limits.requestBurst = kTestPace;
    limits.requestsPerSecond = kTestPace;
    limits.addressRequestBurst = kTestPace;
    limits.addressRequestsPerSecond = kTestPace;
    // The tests' clients send no heartbeat, and on a busy machine a player may wait long while its test serves many
    // others; only a test of silence lets one go for it, and sets its own.
    limits.silence = 10min;
}

void ServerFixture::StartServers() {
    servers.emplace(ServerOptions{.dataFolder = folder.Path(),
                                  .seed = 1,
                                  .clock = [this] { return now.load(); },
                                  .pushesOnTime = pushesOnTime,
                                  .limits = limits});
}

int ServerFixture::MasterPort() {
    const std::string url = servers->Url();
    return ParseInt(url.substr(url.rfind(':') + 1)).value();
}

int ServerFixture::BranchPort() {
    const std::string address = client->AskMaster(MS_GetDivideServerIP, {{"Pid", client->passport}}).Text("ServerIP");
    return ParseInt(Split(address, ':').at(1)).value();
}

void ServerFixture::Play(const std::string& preset) {
    const std::vector<std::string> words = Split(preset, ' ');
    AccountPreset account = AccountPreset::Named(words.front());
    for (const std::string& assignment : std::span(words).subspan(1)) {
        account.Set(assignment);
    }
    StartServers();
    servers->PrepareAccount(kDevice, account);
    client.emplace(servers->Url(), kDevice);
    client->LogIn();
    client->Sync();
}

void ServerFixture::ExpectRefusal(int code, int id, const ActionParam& values) {
    const Account before = State();
    const Answer answer = Ask(id, values);
    EXPECT_EQ(answer.status, 0) << "request " << id;
    EXPECT_EQ(answer.body.ToArray().at(0).second.As<int>(), code) << "request " << id;
    EXPECT_TRUE(State() == before) << "request " << id << " changed the account";
}

int ServerFixture::PropCount(int id) {
    const Account account = State();
    return FindById(account.props, id) ? FindById(account.props, id)->count : 0;
}

}  // namespace marlune::server
