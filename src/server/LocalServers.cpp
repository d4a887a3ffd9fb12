#include "server/LocalServers.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <condition_variable>
#include <filesystem>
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

// Besides the descriptors open when they start, the servers hold the accounts' database, its journal, its backup and
// the lock, the log, each server's listening socket and its waits, and a few that are accepted while the connections
// that they take the place of are still closing. These cover all of that with room to spare.
constexpr rlim_t kDescriptorsInHand = 64;

rlim_t OpenDescriptors() {
    const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    return static_cast<rlim_t>(std::max<std::ptrdiff_t>(open, 0));
}

// The soft limit is usually 1,024 open files, which a few hundred connections reach; the hard one is the ceiling. A
// hard limit without end cannot be taken as it stands, and then what is needed is asked for.
rlim_t RaiseOpenFileLimit(rlim_t needed) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) {
        return RLIM_INFINITY;
    }
    for (const rlim_t wanted : {files.rlim_max, std::min(needed, files.rlim_max)}) {
        const rlimit raised{.rlim_cur = wanted, .rlim_max = files.rlim_max};
        if (files.rlim_cur < wanted && setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            return wanted;
        }
    }
    return files.rlim_cur;
}

// Each server keeps its share of what the settings ask for.
ConnectionLimits FitOpenFileLimit(ConnectionLimits limits) {
    const rlim_t others = OpenDescriptors() + kDescriptorsInHand;
    const rlim_t asked = static_cast<rlim_t>(limits.connections) + static_cast<rlim_t>(limits.masterConnections);
    const rlim_t limit = RaiseOpenFileLimit(others + asked);
    if (limit == RLIM_INFINITY || limit >= others + asked) {
        return limits;
    }
    const double share = limit > others ? static_cast<double>(limit - others) / static_cast<double>(asked) : 0;
    limits.connections = std::max(1, static_cast<int>(limits.connections * share));
    limits.masterConnections = std::max(1, static_cast<int>(limits.masterConnections * share));
    Console::Error(
        fmt::format("The system lets the servers open {} files, too few for their {} connections: they allow {} on the "
                    "branch and {} on the master (raise the limit, ulimit -n, for more)",
                    limit, asked, limits.connections, limits.masterConnections));
    return limits;
}

ServerOptions Fitted(ServerOptions options) {
    options.limits = FitOpenFileLimit(options.limits);
    return options;
}

}  // namespace

// Its members are made in the order in which they are needed, and so freed in the reverse order once they have stopped.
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

    // Nothing is carried out once the gate is closed, so that the workers finish what they have in hand and drop
    // what waits. It closes before a test's delays end, or a worker that one let go would carry out the next request
    // in full. The realm stores what it has committed as it goes, last.
    ~Parts() {
        gate.Close();
        gate.EndDelays();
        clock = {};
        master.Stop();
        branch.Stop();
    }

    std::string host;
    Realm realm;
    Gate gate;
    BranchServer branch;
    MasterServer master;
    std::jthread clock;
};

LocalServers::LocalServers(const ServerOptions& options) : m_Parts(std::make_unique<Parts>(Fitted(options))) {}

LocalServers::~LocalServers() = default;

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

std::size_t LocalServers::WaitingOnMaster() {
    return m_Parts->master.Waiting();
}

std::size_t LocalServers::WaitingOnBranch() {
    return m_Parts->branch.Waiting();
}

}  // namespace marlune::server
