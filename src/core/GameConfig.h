// The build's identity, and the addresses and clock offset that are learnt at run time. Nothing here is saved.
#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace marlune {

enum class IPType { None, IPv4, IPv6 };

struct GameConfig {
    // Shows the log on screen.
    static inline bool IsDebug = false;
    static inline std::string UserOrigin = "QXTTPFC0";
    static inline std::string GameName = "MarluneGame";
    static inline std::string GameVersion = "1.0.0.0";
    static inline int GameType = 1;
    // Where the master server's address is looked up. The program sets it before the game starts.
    static inline std::string HttpIP;
    static inline IPType NetIPType = IPType::None;

    // Each is empty until it is known.
    static inline std::string MasterSeverIP;
    static inline std::string BranchServerIP;
    // Server time minus device time, measured at login.
    static inline TimeSpan SubTime{0};

    // Whole seconds until a deadline that is given in server time; negative once it has passed.
    static int SecondsUntil(DateTime serverDeadline);
    // Forgets what was learnt at run time.
    static void ForgetServers();
};

}  // namespace marlune
