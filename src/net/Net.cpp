/*
 * Sends requests and routes what comes back. Send creates the message object and picks a socket or
 * HTTP by the server's writer, so SetUrl has to come first for that server. Socket replies and
 * pushes are drained in OnFrame, while an HTTP request is awaited by its own routine. Both ways
 * meet in OnRespond, which decodes and runs the callbacks; failures go out through the error
 * events.
 */
#include "net/Net.h"

#include <fmt/format.h>

#include "core/overlays/WaitingPanelManager.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "net/NetReader.h"
#include "net/NetWriter.h"
#include "net/transport/HttpRequest.h"
#include "net/transport/SocketConnect.h"

namespace marlune {
namespace {

// Turns the factory's null into an exception, so a request with an unknown number stops before a
// writer or connection is touched.
std::shared_ptr<GameAction> RequireAction(int actionId) {
    std::shared_ptr<GameAction> action = ActionFactory::Create(actionId);
    if (!action) {
        throw std::invalid_argument(fmt::format("Not found {0} of GameAction object.", actionId));
    }
    return action;
}

}  // namespace

Net& Net::Instance() {
    if (!s_instance) {
        // OnCreated sets s_instance, which the return below relies on.
        SceneObject::Create("Net").AddComponent<Net>();
    }
    return *s_instance;
}

void Net::RequestDelegate(Status status) {
    if (status == Status::eStartRequest) {
        WaitingPanelManager::Instance().ShowWaitingPanel();
    } else {
        WaitingPanelManager::Instance().CloseWaitingPanel();
    }
}

void Net::SetUrl(const std::string& url, NetServerType serverType) {
    strUrl = url;
    currentServerType = serverType;
    // The writer is found by the server type's number, the same number that Send takes as
    // serverId.
    NetWriter::GetNetWriter(static_cast<int>(serverType)).SetUrl(url, serverType);
}

void Net::Send(int actionId, ReplyCallback callback, const ActionParam& actionParam, int serverId, bool bShowLoading) {
    const std::shared_ptr<GameAction> action = RequireAction(actionId);
    action->AddCallback(std::move(callback));
    if (NetWriter::GetNetWriter(serverId).IsSocket()) {
        SendBySocket(action, actionParam, serverId, bShowLoading);
    } else {
        SendByHttp(action, actionParam, serverId, bShowLoading);
    }
}

void Net::ReBuildHearbeat() {
    for (const Connection& connection : mSocket_List) {
        connection.socket->ReBuildHearbeat();
    }
}

void Net::OnNetTimeOut(int actionId) {
    NetErrorCallback.Raise(eNetError::eTimeOut, actionId, "timeout.");
}

void Net::OnNetError(int actionId, const std::string& text) {
    NetErrorCallback.Raise(eNetError::eConnectFailed, actionId, text);
}

void Net::OnCreated() {
    s_instance = this;
    Object().SurviveSceneSwitch();
    RequestNotify = RequestDelegate;
    HeadFormater = std::make_shared<DefaultHeadFormater>();
    NetErrorCallback.Add([](eNetError, int actionId, const std::string& text) {
        Console::Error(fmt::format("Net error:{0}-{1}", actionId, text));
    });
}

void Net::OnFrame() {
    // A copy, since a handler may send to a server that has no connection yet.
    const std::vector<Connection> socketConnectArr = mSocket_List;
    for (const Connection& connection : socketConnectArr) {
        connection.socket->ProcessTimeOut();
        // One reply and one push at most are taken per connection and frame, so five waiting
        // replies need five frames.
        if (const std::optional<SocketPackage> reply = connection.socket->Dequeue()) {
            OnSocketRespond(*reply);
        }
        if (const std::optional<SocketPackage> push = connection.socket->DequeuePush()) {
            // OnPushCallback throws for a number without a message class, hence the guard around
            // it.
            Guarded("a push", [&] { OnPushCallback(*push); });
        }
    }
}

void Net::OnQuit() {
    for (const Connection& connection : mSocket_List) {
        connection.socket->Close();
    }
}

void Net::OnDestroyed() {
    mSocket_List.clear();
    NetWriter::ForgetWriters();
}

// Answers the server's connection, making it on first use. "game:9001" splits into host "game" and
// port 9001. An address without exactly two parts is logged and gives null, whereas a port that is
// no number throws.
SocketConnect* Net::FindOrMakeSocket(int serverId) {
    if (const auto found = std::ranges::find(mSocket_List, serverId, &Connection::serverId);
        found != mSocket_List.end()) {
        return found->socket.get();
    }
    const std::string& url = NetWriter::GetNetWriter(serverId).GetUrl();
    const std::vector<std::string> hostAndPort = Split(url, ':');
    if (hostAndPort.size() != 2) {
        Console::Error("Url is error:" + url);
        return nullptr;
    }
    const std::optional<int> port = ParseInt(hostAndPort[1]);
    if (!port) {
        throw std::invalid_argument("The port is no number: " + url);
    }
    mSocket_List.push_back({serverId, std::make_shared<SocketConnect>(serverId, hostAndPort[0], *port, HeadFormater)});
    // The vector holds shared pointers, so this raw pointer stays valid when later connections
    // make the vector grow.
    return mSocket_List.back().socket.get();
}

void Net::SendBySocket(const std::shared_ptr<GameAction>& action, const ActionParam& actionParam, int serverId,
                       bool showLoading) {
    SocketConnect* socket = FindOrMakeSocket(serverId);
    if (socket == nullptr) {
        return;
    }
    NetWriter& writer = NetWriter::GetNetWriter(serverId);
    // Set before the package is made, so that the action's head and the package carry the same id.
    // A writer at 8 gives 7.
    action->Head.MsgId = writer.MsgId() - 1;
    const SocketPackage package{{action->ActionId(), action}, action->Head.MsgId, showLoading, Time::RealTime()};
    // Built before the waiting panel is shown: if a value is missing, this throws with no panel
    // left open and nothing sent.
    const Bytes data = action->Send(serverId, actionParam);
    writer.resetData();
    if (showLoading) {
        // Sockets call RequestDelegate directly, so replacing RequestNotify changes the panel for
        // HTTP requests alone.
        RequestDelegate(Status::eStartRequest);
    }
    socket->Send(data, package);
}

// The request is built outside the routine, so that an error in it reaches the sender.
void Net::SendByHttp(const std::shared_ptr<GameAction>& action, const ActionParam& actionParam, int serverId,
                     bool showLoading) {
    NetWriter& writer = NetWriter::GetNetWriter(serverId);
    const Bytes payload = action->Send(serverId, actionParam);
    writer.resetData();

    const auto package = std::make_shared<HttpPackage>();
    package->ActionId = action->ActionId();
    package->Action = action;
    package->Reader = std::make_shared<NetReader>(HeadFormater);
    // For a GET the payload becomes the query, so address "U" and payload "a=1" give "U?a=1";
    // otherwise it is passed separately.
    const std::string url(Trim(writer.GetUrl()));
    package->request = writer.IsGet() ? std::make_unique<HttpRequest>(fmt::format("{0}?{1}", url, payload))
                                      : std::make_unique<HttpRequest>(url, payload);
    StartRoutine(HttpGetRequest(package, showLoading));
}

// Waits for one HTTP request, checking it once a frame until it is done or more than OVER_TIME, 30
// seconds, has passed. The package is taken by value so that the routine shares ownership of it
// across frames.
Routine Net::HttpGetRequest(std::shared_ptr<HttpPackage> package, bool showLoading) {
    const double start = Time::RealTime();
    if (RequestNotify && showLoading) {
        RequestNotify(Status::eStartRequest);
    }
    do {
        co_await NextFrame();
        package->IsOverTime = Time::RealTime() - start > std::chrono::duration<double>(OVER_TIME).count();
    } while (!package->IsOverTime && !package->request->IsDone());
    // The end is announced before the reply is handled, so the panel's close comes ahead of
    // anything the callbacks show.
    if (RequestNotify && showLoading) {
        RequestNotify(Status::eEndRequest);
    }
    OnHttpRespond(*package);
}

void Net::OnHttpRespond(const HttpPackage& package) {
    if (const std::optional<std::string> error = package.error()) {
        OnNetError(package.ActionId, *error);
        return;
    }
    if (!package.Reader->pushNetStream(package.GetResponse(), NetworkType::Http, NetWriter::ContentType())) {
        return;
    }
    // HTTP accepts just status 0 as success, whereas the socket path accepts each code below
    // kStatusFailed.
    if (package.Reader->StatusCode() == NetSuccess()) {
        OnRespond(package);
    } else {
        OnNetError(package.ActionId, package.Reader->Description());
    }
}

void Net::OnSocketRespond(const SocketPackage& package) {
    if (package.HasLoading) {
        RequestDelegate(Status::eEndRequest);
    }
    if (package.ErrorCode < wire::kStatusFailed) {
        OnRespond(package);
    } else if (package.ErrorCode == wire::kStatusSessionLost) {
        NetErrorCodeCallback.Raise(package.ErrorCode);
    } else {
        OnNetError(package.ActionId, package.ErrorMsg);
    }
}

// The last step for replies and pushes alike. CommonCallback may veto the package, and without one
// every package is wanted.
void Net::OnRespond(const NetPackage& package) {
    bool isWanted = true;
    if (CommonCallback) {
        isWanted = CommonCallback(package.Reader.get());
        Console::Log(isWanted ? "True" : "False");
    }
    // The order matters: a vetoed package is not decoded, and callbacks run after a successful
    // decode, when GetResponseData has been filled. A veto or a missing action ends in the same
    // log line as a failed decode.
    if (isWanted && package.Action && package.Action->TryDecodePackage(package.Reader.get())) {
        package.Action->OnCallback(package.Action->GetResponseData());
    } else {
        Console::Log("Decode package fail.");
    }
}

// Taken by value because the message object is filled in here: a push answers no request that
// could have brought one.
void Net::OnPushCallback(SocketPackage package) {
    // Must come before RequireAction, which would throw, as the heartbeat's number has no message
    // class.
    if (package.ActionId == wire::kHeartbeatId) {
        return;
    }
    package.Action = RequireAction(package.ActionId);
    // A failed push is logged without raising an error event, unlike a failed reply.
    if (package.ErrorCode >= wire::kStatusFailed) {
        Console::Log(fmt::format("Push {} failed with {}: {}", package.ActionId, package.ErrorCode, package.ErrorMsg));
        return;
    }
    OnRespond(package);
}

}  // namespace marlune
