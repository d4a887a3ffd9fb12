/*
 * Brings a game to the logged-in state by sending the login requests itself, with no login screen.
 * LogIn finds the branch server, logs in there, records the user's id and then lets the game's own
 * sync run to its end. AskServer turns the network's callback into a plain call by running the
 * player until the reply is in. The order matters, as each request needs what an earlier reply
 * stored in GameConfig or in the user.
 */
#include "playtest/Login.h"

#include "core/GameConfig.h"
#include "core/GameMain.h"
#include "core/Messaging.h"
#include "core/bus/Receiver.h"
#include "data/player/UserDataRoot.h"
#include "net/Net.h"
#include "net/ProtocolMessageDefine.h"
#include "net/relogin/NetworkViewControl.h"
#include "playtest/Player.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;

// A game that has its account already must not register again, which would empty its cache.
std::string FindBranchServer(Player& player, UserInfo& user) {
    if (!user.PassportId.empty()) {
        return AskServer(player, MS_GetDivideServerIP, {{"Pid", user.PassportId}}, NetServerType::MainServer)
            .Get<std::string>("ServerIP");
    }
    const ActionResult account = AskServer(player, MS_Regist, MakeLoginRequest(user), NetServerType::MainServer);
    // Written back into the shared user, so that the login request built afterwards sees the new
    // account, and a later call takes the branch above.
    user.PassportId = account.Get<std::string>("_passportId");
    user.Password = account.Get<std::string>("_password");
    return account.Get<std::string>("_serverIP");
}

// Notes that the sync message has arrived, for LogIn to poll.
struct SyncWatch : IBindable {
    HandlerTable Handlers() override {
        return {BIND_TO_MESSAGE(GameMessageDefine::Update_User_Data_Over_Msg, ReceiveSynced)};
    }
    void ReceiveSynced(const Message&) { isOver = true; }

    bool isOver = false;
};

}  // namespace

ActionResult AskServer(Player& player, int id, const ActionParam& request, NetServerType server) {
    // Shared with the callback and not a plain local: if the wait throws, a reply that comes later
    // still has a valid place to go.
    const auto reply = std::make_shared<std::optional<ActionResult>>();
    const bool isMaster = server == NetServerType::MainServer;
    // The address is set anew for each request, so a change to GameConfig takes effect with the
    // next one.
    Net::Instance().SetUrl(isMaster ? GameConfig::MasterSeverIP : GameConfig::BranchServerIP, server);
    const auto keep = [reply](int, const ActionResult& result) { *reply = result; };
    Net::Instance().Send(id, keep, request, static_cast<int>(server), false);
    player.WaitFor([&] { return reply->has_value(); }, "the reply to " + std::to_string(id));
    return **reply;
}

void LogIn(Player& player) {
    player.GetGame();
    const std::shared_ptr<UserInfo> user = UserDataRoot::Instance().GetUserData().GetUserInfo();
    // Must be stored before the login, because AskServer reads the branch address from here.
    GameConfig::BranchServerIP = FindBranchServer(player, *user);
    const ActionResult login = AskServer(player, BS_Login, MakeLoginRequest(*user), NetServerType::BranchServer);
    GameMain::Instance().SetServierTime(login.Get<std::string>("_serverTime"));
    user->UserId = login.Get<std::string>("UserID");
    user->IsFirstLogin = false;

    const auto sync = std::make_shared<SyncWatch>();
    MessageBinding binding;
    // Bound before the success message is posted, or a sync that finished quickly could go
    // unnoticed and the wait would not end.
    binding.Bind(sync);
    PostToClient(GameMessageDefine::Login_Success_Msg);
    player.WaitFor([&] { return sync->isOver; }, "the sync");
    AskServer(player, BS_CheckFishCrystal, {}, NetServerType::BranchServer);
}

}  // namespace marlune
