/*
 * Runs the login as a chain in which each reply picks the next request. StartGameClick begins it
 * with a device check on a first login, or with the request for a branch server address otherwise;
 * Register and Login follow as needed, and Certification ends it with a success message or a
 * toast. BindProcesser receives the replies and passes them to the handlers, which share the
 * record in userInfo. Once the user data has been updated, the next tap runs StartGame.
 */
#include "mainscene/login/LoginViewControl.h"

#include "core/GameConfig.h"
#include "core/GameMain.h"
#include "core/LoggedRequest.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/loading/FSceneManager.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ToastManager.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "levelmeta/map/SeaAreas.h"
#include "mainscene/scene/MapRow.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "net/relogin/NetworkViewControl.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;

constexpr int kDeviceUnknown = 0;
constexpr int kDeviceKnown = 1;
// Arrives in the place of an address and sends the player to Register.
constexpr std::string_view kNoBranchServer = "NoRecord";

constexpr std::pair<const char*, const char*> kButtonsThatOnlyLog[] = {
    {"SinaBtn", "新浪登录..."}, {"WeixinBtn", "微信登录..."},       {"QQBtn", "QQ登录..."},
    {"HelpBtn", "查看帮助..."}, {"SettingsBtn", "设置游戏设置..."},
};

}  // namespace

struct LoginViewControl::BindProcesser : Receiver<LoginViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(MS_CheckUserIsRegister, ReceiveMessageCheckUserIsRegister),
            BIND_TO_MESSAGE(MS_GetDivideServerIP, ReceiveMessageGetDivideServerIP),
            BIND_TO_MESSAGE(MS_Regist, ReceiveMessageRegist),
            BIND_TO_MESSAGE(BS_Login, ReceiveMessageLogin),
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Data_Over_Msg, ReceiveUpdateUserFateOverMsg),
        };
    }

    void ReceiveMessageCheckUserIsRegister(const Message& msg) { Pass(msg, &LoginViewControl::OnDeviceChecked); }
    void ReceiveMessageRegist(const Message& msg) { Pass(msg, &LoginViewControl::OnRegistered); }
    void ReceiveMessageLogin(const Message& msg) { Pass(msg, &LoginViewControl::OnLoggedIn); }

    // Unlike the replies that go through Pass, an empty one does not end the chain: the address
    // already held in GameConfig then decides between Register and Login.
    void ReceiveMessageGetDivideServerIP(const Message& msg) {
        LogMessageReceived(msg);
        if (msg.obj) {
            GameConfig::BranchServerIP = msg.Reply().Get<std::string>("ServerIP");
        }
        if (GameConfig::BranchServerIP == kNoBranchServer) {
            owner->Register();
        } else {
            owner->Login(GameConfig::BranchServerIP);
        }
    }

    void ReceiveUpdateUserFateOverMsg(const Message& msg) {
        LogMessageReceived(msg);
        // StartGame is static, so the action given to the view holds no pointer to this control.
        owner->View().StartGame(StartGame);
    }

    // A message without a reply is logged and dropped, so the chain stops there until the player
    // taps again.
    void Pass(const Message& msg, void (LoginViewControl::*handler)(const ActionResult&) const) {
        LogMessageReceived(msg);
        if (msg.obj) {
            ((*owner).*handler)(msg.Reply());
        }
    }
};

void LoginViewControl::onViewControlAwake() {
    View().SetButtonClicKEvent("StartBtn", [this] { StartGameClick(); });
    for (const auto& [name, line] : kButtonsThatOnlyLog) {
        // The pointer is copied into the action, which runs long after the loop; it points to a
        // literal, which stays valid.
        View().SetButtonClicKEvent(name, [text = line] { QXDebug::Log(text); });
    }
}

void LoginViewControl::onViewControlEnable() {
    userInfo = lookup::User();
    m_Binding.Bind<BindProcesser>(*this);
}

void LoginViewControl::StartGameClick() {
    QXDebug::Log("进入登录->");
    // Fetched anew so that the whole chain works on the record that is current at the tap, not the
    // one from when the view was enabled.
    userInfo = lookup::User();
    if (userInfo->IsFirstLogin) {
        SendToMasterServer(MS_CheckUserIsRegister, {{"DeviceID", userInfo->DeviceID}}, Waiting::Shown);
    } else {
        AskForBranchServer();
    }
}

void LoginViewControl::AskForBranchServer() const {
    // PassportId must be known by now: it is either in the record already or was just set by
    // OnDeviceChecked.
    SendToMasterServer(MS_GetDivideServerIP, {{"Pid", userInfo->PassportId}}, Waiting::Shown);
}

void LoginViewControl::Register() const {
    QXDebug::Log("注册" + std::to_string(MS_Regist));
    const ActionParam request{
        {"MobileType", userInfo->MobileType}, {"GameType", 0},
        {"RetailID", userInfo->RetailId},     {"ClientAppVersion", userInfo->GameVersion},
        {"DeviceID", userInfo->DeviceID},     {"ScreenX", userInfo->ScreenWidth},
        {"ScreenY", userInfo->ScreenHeight},
    };
    SendToMasterServer(MS_Regist, request, Waiting::Shown);
}

void LoginViewControl::Login(const std::string& ip) const {
    // Stored before the request goes out. After a registration this also replaces the "NoRecord"
    // that ReceiveMessageGetDivideServerIP left in GameConfig.
    GameConfig::BranchServerIP = ip;
    SendLoggedRequest(BS_Login, MakeLoginRequest(*userInfo));
}

// A known device gets its account back and still has to ask for its server. A result other than 0
// or 1 sends nothing, and the chain ends.
void LoginViewControl::OnDeviceChecked(const ActionResult& reply) const {
    const int result = reply.Get<int>("_result");
    if (result == kDeviceUnknown) {
        Register();
    } else if (result == kDeviceKnown) {
        userInfo->PassportId = reply.Get<std::string>("PassportId");
        userInfo->Password = reply.Get<std::string>("Password");
        AskForBranchServer();
    }
}

// The reply to a registration brings the server address with it, so this path goes to Login
// without AskForBranchServer.
void LoginViewControl::OnRegistered(const ActionResult& reply) const {
    userInfo->PassportId = reply.Get<std::string>("_passportId");
    userInfo->Password = reply.Get<std::string>("_password");
    UserDataRoot::Instance().GetUserData().UpdateUserInfo(userInfo);
    Login(reply.Get<std::string>("_serverIP"));
}

void LoginViewControl::OnLoggedIn(const ActionResult& reply) const {
    const std::string serverTime = reply.Get<std::string>("_serverTime");
    if (const std::optional<DateTime> time = ParseDateTime(serverTime)) {
        // The difference is server time minus local time: with 12:00:30 on the server and 12:00:00
        // here it is +30 seconds, to be added to the local clock. A time that cannot be parsed
        // leaves the old difference in place.
        GameConfig::SubTime = *time - LocalClock::Now();
        GameMain::Instance().SetServierTime(serverTime);
    }
    // A refusal must leave the record alone: without its passport id the next tap would register a new account.
    const std::string userId = reply.Get<std::string>("UserID");
    if (!userId.empty()) {
        userInfo->UserId = userId;
        userInfo->UserType = reply.Get<int>("UserType");
        userInfo->LastLoginTime = reply.Get<std::string>("LoginTime");
        userInfo->PassportId = reply.Get<std::string>("PassportId");
    }
    Certification(userId);
}

// Takes the user id from the login reply as the sign of success; an empty one means that the login
// was refused, and nothing is stored or posted.
void LoginViewControl::Certification(const std::string& certification) const {
    SendAnalyticsEvent("Game_Laoding");
    if (certification.empty()) {
        QXDebug::Log("认证失败");
        ShowSadToast("认证失败,请重试");
        return;
    }
    QXDebug::Log("认证成功");
    if (userInfo->IsFirstLogin) {
        View().SetShow(true);
        // Cleared before the record is stored below, so a later tap on the start button skips the
        // device check.
        userInfo->IsFirstLogin = false;
    }
    // The record is stored before the message goes out, so whoever receives it finds the new data.
    UserDataRoot::Instance().GetUserData().UpdateUserInfo(userInfo);
    PostToClient(GameMessageDefine::Login_Success_Msg);
}

void LoginViewControl::StartGame() {
    const std::shared_ptr<UserInfo> user = lookup::User();
    // Fishing_Btn_Click compares the player's level with this area, so it has to be set before the
    // map is loaded.
    PlayerprefsMg::Set(PlayerprefsStr::INTO_MAIN_SCENE_INFO, {.MapId = user->LastIntoSeaAreaID});
    const std::shared_ptr<const MapBaseInfo> map = MapRow(user->LastIntoSeaAreaID);
    // Whoever has won every level finds the map at the last one, as there is no level beyond it to show.
    PlayerprefsMg::Set(
        PlayerprefsStr::GAME_START_LOAD,
        {.Load = false, .LevelId = std::min(user->CurCompleteMaxLevel, kFinalLevel), .CameraMove = true});
    QXDebug::Log(std::to_string(BS_CheckFishCrystal));
    SendToBranchServer(BS_CheckFishCrystal, {}, Waiting::Hidden);
    FSceneManager::Instance().LoadNextScene(map->NowSceneName, AllEnum::LoadingViewType::LVT_V);
}

}  // namespace marlune
