#include "server/LocalServers.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <condition_variable>
#include <thread>

#include "engine/base/Log.h"
#include "server/Realm.h"
#include "server/transport/BranchServer.h"
#include "server/transport/MasterServer.h"

namespace marlune::server {
namespace {

void RunClock(std::stop_token stop, Realm& realm) {
    std::mutex lock;
    std::unique_lock guard(lock);
    std::condition_variable_any wakeUp;
    while (!wakeUp.wait_for(guard, stop, std::chrono::seconds(1), [&] { return stop.stop_requested(); })) {
        Guarded("the server's clock", [&] { realm.CatchUpOnlinePlayers(); });
    }
}

// The descriptors that the process holds besides the servers' connections: the accounts, the log, the game's files.
constexpr rlim_t kOtherDescriptors = 256;

// One for each connection that either server may hold at once.
rlim_t DescriptorsNeeded(const ConnectionLimits& limits) {
    return kOtherDescriptors + limits.connections + limits.masterConnections;
}

// The usual soft limit is 1,024 open files, which a few hundred connections would reach; the hard one is the ceiling.
void RaiseOpenFileLimit(const ConnectionLimits& limits) {
    const rlim_t needed = DescriptorsNeeded(limits);
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= needed) {
        return;
    }
    files.rlim_cur = std::min(needed, files.rlim_max);
    if (setrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur < needed) {
        getrlimit(RLIMIT_NOFILE, &files);
        Console::Error(
            fmt::format("The servers may hold {} open files, but the system lets them open only {}: "
                        "raise the limit (ulimit -n), or lower --connections and --master-connections",
                        needed, files.rlim_cur));
    }
}

}  // namespace

struct LocalServers::Parts {
    explicit Parts(const ServerOptions& options)
        : host(options.bindAddress),
          realm(options),
          branch(realm, gate, options.limits, host, options.port == 0 ? 0 : options.port + 1),
          master(realm, gate, options.limits, host, options.port, branch.Port()) {
        if (options.pushesOnTime) {
            clock = std::jthread(RunClock, std::ref(realm));
        }
    }

    std::string host;
    Realm realm;
    Gate gate;
    BranchServer branch;
    MasterServer master;
    std::jthread clock;
};

LocalServers::LocalServers(const ServerOptions& options) {
    RaiseOpenFileLimit(options.limits);
    m_Parts = std::make_unique<Parts>(options);
}

LocalServers::~LocalServers() {
    m_Parts->gate.EndDelays();
}

std::string LocalServers::Url() const {
    return "http://" + m_Parts->host + ":" + std::to_string(m_Parts->master.Port());
}

void LocalServers::PrepareAccount(const std::string& deviceId, const AccountPreset& preset) {
    m_Parts->realm.PrepareAccount(deviceId, preset);
}

void LocalServers::EditAccount(const std::string& deviceId, const std::function<void(Account&)>& change) {
    m_Parts->realm.EditAccount(deviceId, change);
}

Account LocalServers::ReadAccount(const std::string& deviceId) {
    Account copy;
    EditAccount(deviceId, [&](const Account& account) { copy = account; });
    return copy;
}

void LocalServers::Inject(const Fault& fault) {
    m_Parts->gate.Inject(fault);
}

std::vector<ReceivedRequest> LocalServers::Received() {
    return m_Parts->gate.Received();
}

}  // namespace marlune::server
