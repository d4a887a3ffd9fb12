#include "server/transport/MasterServer.h"

namespace marlune::server {
namespace {

constexpr const char* kLookupPath = "/environment.php";
constexpr const char* kServicePath = "/service";
constexpr const char* kBinary = "application/octet-stream";

// The name by which the client reached this machine, which is all that it can be sure to reach again.
std::string HostOf(const HttpServer::Request& request) {
    return request.host.substr(0, request.host.find(':'));
}

// Where the master's requests go.
HttpServer::Reply LookUp(const HttpServer::Request& request) {
    return {.body = "http://" + HostOf(request) + ":" + std::to_string(request.port) + kServicePath};
}

}  // namespace

MasterServer::MasterServer(Realm& realm, Gate& gate, const ConnectionLimits& limits, const std::string& address,
                           int port, int branchPort)
    : m_Realm(realm), m_Gate(gate), m_BranchPort(branchPort) {
    std::vector<HttpServer::Route> routes = {
        {.method = "GET", .path = kLookupPath, .handler = LookUp},
        {.method = "POST",
         .path = kServicePath,
         .largestBody = kLargestRequest,
         .handler = [this](const auto& request) { return Serve(request); }},
    };
    m_Http = std::make_unique<HttpServer>(limits, std::move(routes), gate, address, port);
}

HttpServer::Reply MasterServer::Serve(const HttpServer::Request& request) {
    const Admission admission = m_Gate.Admit(request.body);
    if (admission.fault == Fault::Kind::Drop) {
        return {.ending = HttpServer::Reply::Ending::Drop};
    }
    if (admission.fault == Fault::Kind::Ignore) {
        return {.ending = HttpServer::Reply::Ending::Silence};
    }
    HttpServer::Reply reply{.contentType = kBinary};
    reply.body = m_Realm.Pack(admission.refusal ? *admission.refusal : AskRealm(admission.request, request));
    if (admission.fault == Fault::Kind::Compress) {
        reply.body = wire::Gzip(reply.body);
        reply.fields.emplace_back("Content-Encoding", "gzip");
    }
    return reply;
}

// All that the realm is told of the connection.
Reply MasterServer::AskRealm(const wire::Request& request, const HttpServer::Request& http) {
    return m_Realm.AnswerOnMaster(request, HostOf(http) + ":" + std::to_string(m_BranchPort), http.peer);
}

}  // namespace marlune::server
