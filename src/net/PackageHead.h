// The head of a reply, and the small enumerations of the network client.
#pragma once

#include <string>

namespace marlune {

enum class NetworkType { Http, Socket };
enum class ResponseContentType { Stream, Json };
enum class eNetError { eConnectFailed, eTimeOut };
// The statuses that the client gives a request itself.
enum class ErrorCode { Success = 0, ConnectError = -1, TimeOutError = -2 };

struct PackageHead {
    int StatusCode = 0;
    std::string Description;
    int ActionId = 0;
    // The counter of the request that is answered. One that matches no request makes the reply a push.
    int MsgId = 0;
    std::string SessionId;
    int UserId = 0;
    std::string StrTime;
};

}  // namespace marlune
