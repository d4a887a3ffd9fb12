#include "server/transport/MasterServer.h"

#include <httplib.h>

namespace marlune::server {
namespace {

constexpr const char* kServicePath = "/service";
constexpr const char* kBinary = "application/octet-stream";
constexpr int kWorkerCount = 4;

// The name by which the client reached this machine, which is all that it can be sure to reach again.
std::string HostOf(const httplib::Request& request) {
    const std::string host = request.get_header_value("Host");
    return host.substr(0, host.find(':'));
}

void Answer(Realm& realm, Gate& gate, int branchPort, const httplib::Request& request, httplib::Response& response) {
    const Admission admission = gate.Admit(request.body);
    if (admission.fault == Fault::Kind::Drop || admission.fault == Fault::Kind::Ignore) {
        gate.Delay(admission.fault == Fault::Kind::Ignore ? std::chrono::minutes(1) : std::chrono::minutes(0));
        // A body that fails to come is the one way to make the library close the connection.
        response.set_content_provider(1, kBinary, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    const std::string branchAddress = HostOf(request) + ":" + std::to_string(branchPort);
    Bytes body =
        realm.Pack(admission.refusal ? *admission.refusal : realm.AnswerOnMaster(admission.request, branchAddress));
    if (admission.fault == Fault::Kind::Compress) {
        body = wire::Gzip(body);
        response.set_header("Content-Encoding", "gzip");
    }
    response.set_content(body, kBinary);
}

}  // namespace

MasterServer::MasterServer(Realm& realm, Gate& gate, const std::string& address, int port, int branchPort)
    : m_Http(std::make_unique<httplib::Server>()) {
    m_Http->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    m_Http->set_payload_max_length(kLargestRequest);
    m_Http->set_keep_alive_max_count(1);
    m_Http->set_tcp_nodelay(true);
    // The library's own options would let a second server share the port.
    m_Http->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    m_Http->Get("/environment.php", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content("http://" + HostOf(request) + ":" + std::to_string(m_Port) + kServicePath, "text/plain");
    });
    m_Http->Post(kServicePath,
                 [&realm, &gate, branchPort](const httplib::Request& request, httplib::Response& response) {
                     Answer(realm, gate, branchPort, request, response);
                 });

    m_Port = port == 0 ? m_Http->bind_to_any_port(address) : m_Http->bind_to_port(address, port) ? port : -1;
    if (m_Port < 0) {
        throw std::runtime_error("The server cannot listen on " + address + ":" + std::to_string(port));
    }
    m_Thread = std::jthread([this] { m_Http->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!m_Http->is_running()) {
        std::this_thread::yield();
    }
}

MasterServer::~MasterServer() {
    m_Http->stop();
}

}  // namespace marlune::server
