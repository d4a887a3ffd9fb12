#include "server/TestClient.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "engine/base/Strings.h"
#include "net/NetReader.h"
#include "net/messages/Catalogue.h"
#include "net/transport/HttpRequest.h"
#include "server/Stranger.h"

namespace marlune::server {
namespace {

constexpr std::chrono::seconds kPatience{20};
constexpr const char* kLookup = "/environment.php?&UserOrigin=QXTTPFC0&Version=1.0.0.0";
constexpr const char* kHome = "127.0.0.1";

Bytes Build(NetWriter& writer, int id, const std::function<void(NetWriter&)>& writePairs) {
    writer.writeInt32("actionId", id);
    writePairs(writer);
    const Bytes request = writer.PostData();
    writer.resetData();
    return request;
}

// An int that the test does not care about is sent as 0.
auto PairsOf(int id, ActionParam values) {
    const wire::Fields& fields = wire::FindLayout(id)->request;
    for (const wire::Field& field : fields) {
        if (field.type == wire::Type::Int32 && values[field.key].IsNone()) {
            values.Set(field.key, 0);
        }
    }
    return [&fields, values](NetWriter& writer) { wire::WriteRequest(fields, values, writer); };
}

// The reply's body; throws, naming what was asked and why there is none, when the exchange failed.
Bytes BodyOf(HttpRequest request, std::string_view asked) {
    HttpReply reply = request.Reply();
    if (reply.error) {
        throw std::runtime_error(fmt::format("The master gave no {}: {}", asked, *reply.error));
    }
    return std::move(reply.body);
}

}  // namespace

Answer Decode(const Bytes& bytes) {
    NetReader reader(std::make_shared<DefaultHeadFormater>());
    reader.pushNetStream(bytes, NetworkType::Socket, ResponseContentType::Stream);
    const wire::Layout* layout = wire::FindLayout(reader.ActionId());
    return {reader.ActionId(), reader.RmId(), reader.StatusCode(),
            layout ? wire::ReadReply(layout->reply, reader) : ActionResult()};
}

const Answer& Answer::Push(int id) const {
    const auto found = std::ranges::find(pushes, id, &Answer::actionId);
    if (found == pushes.end()) {
        throw std::runtime_error("There was no push " + std::to_string(id));
    }
    return *found;
}

std::vector<int> Answer::PushIds() const {
    std::vector<int> ids;
    for (const Answer& push : pushes) {
        ids.push_back(push.actionId);
    }
    return ids;
}

TestClient::TestClient(const std::string& url, const std::string& deviceId, const std::string& from)
    : m_From(from == kHome ? "" : from) {
    Answer account;
    if (m_From.empty()) {
        m_MasterWriter.SetUrl(BodyOf(HttpRequest(url + kLookup), "environment"));
        account = Decode(
            BodyOf(HttpRequest(m_MasterWriter.GetUrl(), MasterBody(21002, {{"DeviceID", deviceId}})), "account"));
    } else {
        m_MasterPort = ParseInt(url.substr(url.rfind(':') + 1)).value();
        const std::optional<std::string> service = GetFrom(m_From, m_MasterPort, kLookup);
        if (!service) {
            throw std::runtime_error("The master gave no environment to " + m_From);
        }
        m_MasterWriter.SetUrl(*service);
        account = AskMasterFrom(MasterBody(21002, {{"DeviceID", deviceId}}), "account");
    }
    passport = account.Text("_passportId");
    password = account.Text("_password");
    const std::vector<std::string> branch = Split(account.Text("_serverIP"), ':');
    if (branch.size() != 2) {
        throw std::runtime_error(
            fmt::format("The master's registration, of status {}, named no branch to connect to", account.status));
    }
    const int branchPort = ParseInt(branch.at(1)).value();
    if (m_From.empty()) {
        m_Stream = std::make_unique<TcpStream>(branch.at(0), branchPort, kPatience);
        return;
    }
    // A stranger reaches only a server on 127.0.0.1.
    if (branch.at(0) != kHome) {
        throw std::runtime_error("The branch at " + branch.at(0) + " cannot be reached from " + m_From);
    }
    m_Stranger = std::make_unique<Stranger>(m_From, branchPort);
    // As the game's own connection does, each frame goes out as soon as it is written.
    const int noDelay = 1;
    setsockopt(m_Stranger->Descriptor(), IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
}

TestClient::TestClient(TestClient&&) noexcept = default;
TestClient& TestClient::operator=(TestClient&&) noexcept = default;
TestClient::~TestClient() = default;

Answer TestClient::AskMasterFrom(const Bytes& body, std::string_view asked) const {
    std::optional<Answer> answer = PostFrom(m_From, m_MasterPort, body);
    if (!answer) {
        throw std::runtime_error(fmt::format("The master gave {} no {}", m_From, asked));
    }
    return std::move(*answer);
}

Answer TestClient::AskMaster(int id, const ActionParam& values) {
    if (!m_From.empty()) {
        return AskMasterFrom(MasterBody(id, values), "answer");
    }
    return Decode(HttpRequest(m_MasterWriter.GetUrl(), MasterBody(id, values)).Reply().body);
}

Bytes TestClient::MasterBody(int id, const ActionParam& values) {
    return Build(m_MasterWriter, id, PairsOf(id, values));
}

Answer TestClient::LogIn() {
    return Ask(21004, {{"Pid", passport}, {"Pwd", password}});
}

Answer TestClient::Ask(int id, const ActionParam& values) {
    Write(Frame(id, values));
    std::vector<Answer> pushes;
    Answer answer = Next();
    for (; answer.msgId == 0; answer = Next()) {
        pushes.push_back(answer);
    }
    answer.pushes = pushes;
    return answer;
}

Bytes TestClient::Frame(int id, const std::function<void(NetWriter&)>& writePairs) {
    return Build(m_BranchWriter, id, writePairs);
}

Bytes TestClient::Frame(int id, const ActionParam& values) {
    return Frame(id, PairsOf(id, values));
}

void TestClient::Write(const Bytes& bytes) {
    if (m_Stranger && !m_Stranger->Send(bytes)) {
        throw std::runtime_error("The branch closed the connection before the request was sent");
    }
    if (m_Stream) {
        m_Stream->Write(bytes, kPatience);
    }
}

std::optional<Answer> TestClient::Read(std::optional<std::chrono::milliseconds> wait) {
    const auto deadline = wait ? std::optional(std::chrono::steady_clock::now() + *wait) : std::nullopt;
    const std::optional<Bytes> frame =
        m_Stranger ? m_Stranger->ReadFrame(deadline) : m_Stream->ReadFrame(wire::kMaxMessageSize, deadline);
    return frame ? std::optional(Decode(*frame)) : std::nullopt;
}

Answer TestClient::Next() {
    std::optional<Answer> answer = Read();
    if (!answer) {
        throw std::runtime_error("The branch closed the connection before it answered");
    }
    return std::move(*answer);
}

bool IsServed(TestClient& player) {
    try {
        return player.Sync().status == 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace marlune::server
