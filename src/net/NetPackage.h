// One request and its reply, or one push, on its way from a transport to the main thread.
#pragma once

#include <any>
#include <memory>
#include <string>

namespace marlune {

class GameAction;
class NetReader;

struct NetPackage {
    int ActionId = 0;
    // Wrote the request and decodes the reply. A push has none.
    std::shared_ptr<GameAction> Action;
    // Null when no reply arrived.
    std::shared_ptr<NetReader> Reader;
    // The reply's status and description, or the client's own.
    int ErrorCode = 0;
    std::string ErrorMsg;
    bool IsOverTime = false;
    std::any UserData;
};

struct SocketPackage : NetPackage {
    int MsgId = 0;
    // Whether the waiting panel was shown for the request.
    bool HasLoading = false;
    // Seconds of the engine's unscaled clock, which the device's clock does not move.
    double SendTime = 0;
    // The frame of the last send before it arrived. It is not handled in that frame, so that how fast a server
    // answers never decides when.
    std::int64_t SendFrame = -1;
    // How many of the connection's pushes must have been handled before it is.
    std::int64_t PushesAhead = 0;
    // A request that no reply can answer any more, so that it can only time out.
    bool IsLost = false;
};

}  // namespace marlune
