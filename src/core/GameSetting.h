// An older set of client settings, kept beside GameConfig. The game itself reads none of it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace marlune {

class GameSetting : public Component {
public:
    // The one in the scene, or else a new one.
    static GameSetting& Instance();
    // From the environment variable MARLUNE_CLIENT_PASSWORD_KEY; empty when that is unset.
    static std::string ClientPasswordKey();

    std::string Pid;
    std::string Password;
    int MobileType = 1;
    std::string DeviceID = "02-00-00-00-00-01";
    int ScreenX = 860;
    int ScreenY = 460;
    std::string RetailID = "0000";
    int GameID = 1;
    int ServerID = 1;
    std::string ClientAppVersion = "1.0";
    std::string vendorVer;
    std::string RoleName;
};

}  // namespace marlune
