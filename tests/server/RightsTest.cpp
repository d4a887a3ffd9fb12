// What a stranger with an account of his own may do to another player by naming the other's records, his friendship
// or his login: nothing but what a friend, or any player, may do.
#include <fmt/format.h>

#include "server/Records.h"
#include "server/ServerFixture.h"
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

constexpr const char* kStrangerDevice = "a-stranger";

// Above every id that either account has made, so that naming it can only mean the player's own record.
constexpr int kPlayersFish = 777001;
constexpr int kPlayersOrnament = 777002;
constexpr int kPlayersMail = 777003;

class RightsTest : public ServerFixture {
protected:
    // The player has a fish, an ornament and a letter with diamonds that the stranger knows the ids of; the stranger is
    // nobody's friend.
    void SetUp() override {
        Play("midgame");
        Edit([](Account& account) {
            account.fish.back().id = kPlayersFish;
            account.ornaments.back().id = kPlayersOrnament;
            account.mail.push_back({.id = kPlayersMail, .attachments = {{Asset::Crystal, 0, 500}}});
            account.lastId = kPlayersMail;
        });
        servers->PrepareAccount(kStrangerDevice, AccountPreset::Named("midgame"));
        servers->EditAccount(kStrangerDevice, [](Account& account) { account.friends.clear(); });
        stranger.emplace(servers->Url(), kStrangerDevice);
        ASSERT_FALSE(stranger->LogIn().Text("UserID").empty());
        stranger->Sync();
        player = State();
    }

    Account Stranger() { return servers->ReadAccount(kStrangerDevice); }

    std::optional<TestClient> stranger;
    Account player;
};

TEST_F(RightsTest, AStrangerNamingAnotherPlayersRecordsGetsNothingAndChangesNothing) {
    const int id = player.id;
    const int tank = player.defaultTank;
    struct Hostile {
        int request;
        ActionParam values;
    };
    const Hostile hostile[] = {
        {BS_CheckMail, {{"MailId", kPlayersMail}}},
        {BS_ReceiveMail, {{"MailId", kPlayersMail}}},
        {BS_DeleteMail, {{"MailId", kPlayersMail}}},
        {BS_SellUserFish, {{"JsonSwapSilver", fmt::format(R"([{{"JsonSwapId":{}}}])", kPlayersFish)}}},
        {BS_FishMoveFishTank,
         {{"JsonSwitchToAnotherFishbowl",
           fmt::format(R"([{{"JsonSwitchToAnortherId":{},"JsonSwitchToAnortherFishbowlFishbowlId":{}}}])", kPlayersFish,
                       tank)}}},
        {BS_FeedingFish, {{"Fishid", kPlayersFish}, {"PropId", kFodderProp}, {"PropNumber", 1}}},
        {BS_FishAdvenced, {{"UserFishId", kPlayersFish}}},
        {BS_FishBattle, {{"FishId", kPlayersFish}}},
        {BS_FishCallMatchType, {{"CallType", 1}, {"ReproductionId", kFishCallId}, {"FishId", kPlayersFish}}},
        {BS_PutOrReceiveAccessory, {{"OrnamentId", kPlayersOrnament}, {"FishBowlId", tank}, {"Sign", "F"}}},
        {BS_UpdateFriendFishTank, {{"UserFriendId", id}}},
        {BS_FriendTankFeeding, {{"UserFriendId", id}, {"UserFishbowlId", tank}}},
        {BS_FriendTankCleaning, {{"UserFriendId", id}, {"UserFishbowlId", tank}}},
        {BS_Send_Friend_Power, {{"FriendUserId", id}}},
        {BS_Give_Friend_Power, {{"FriendUserId", id}}},
        {BS_Remove_Friend_Message, {{"DelUserId", id}}},
        {BS_Friend_Apply_Agree_Or_Failed_Message, {{"IsAgree", 1}, {"UserIdApplied", id}}},
        {BS_Friend_Apply_Agree_Or_Failed_Message, {{"IsAgree", 0}, {"UserIdApplied", id}}},
    };
    for (const auto& [request, values] : hostile) {
        const Account before = Stranger();
        const Answer answer = stranger->Ask(request, values);
        EXPECT_TRUE(answer.status != 0 || answer.Result() != kDone) << request;
        EXPECT_TRUE(Stranger() == before) << request << " changed the stranger's account";
        EXPECT_TRUE(State() == player) << request << " changed the player's account";
    }
}

// Only the connection says who asks: the ids of another player's session in the request's text name nobody, and a
// login that fails logs nobody out but the connection that tried it.
TEST_F(RightsTest, ARequestActsForTheAccountItsConnectionLoggedIntoWhateverItsTextSays) {
    // The request's head carries the player's id as its user and its session.
    const auto rename = [&](TestClient& client, const std::string& name) {
        client.Write(client.Frame(BS_ModifyNickName, [&](NetWriter& writer) {
            writer.setUserID(player.id);
            writer.setSessionID(std::to_string(player.id));
            writer.resetData();
            writer.writeInt32("actionId", BS_ModifyNickName);
            writer.writeString("NickName", name);
        }));
        Answer answer = client.Read().value();
        while (answer.msgId == 0) {
            answer = client.Read().value();
        }
        return answer;
    };
    ASSERT_EQ(rename(*stranger, "impostor").Result(), kDone);
    EXPECT_EQ(Stranger().name, "impostor");
    EXPECT_EQ(State().name, player.name);

    TestClient anonymous(servers->Url(), "nobody-logged-in");
    EXPECT_EQ(rename(anonymous, "impostor2").status, wire::kStatusSessionLost);

    for (const std::string& password : {std::string("guessed"), stranger->password, std::string()}) {
        const Answer login = stranger->Ask(BS_Login, {{"Pid", client->passport}, {"Pwd", password}});
        EXPECT_EQ(login.status, 0);
        EXPECT_TRUE(login.Text("UserID").empty()) << password;
        EXPECT_EQ(rename(*stranger, "impostor3").status, wire::kStatusSessionLost) << "logged out by the failure";
    }
    EXPECT_TRUE(IsServed(*client)) << "the player stays logged in";
    EXPECT_EQ(State().name, player.name);
}

}  // namespace
}  // namespace marlune::server
