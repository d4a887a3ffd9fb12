// The game's two servers, on threads of their own: the master over HTTP and the branch over a socket. A client reaches
// them only through Url(). The rest is for tests, is safe on any thread, and cannot be reached from the network.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "net/ActionParam.h"
#include "server/AccountPreset.h"

namespace marlune::server {

struct Account;

// What strangers may hold on to. A connection beyond a limit on the number of them takes the place of the one that has
// waited longest without logging in, or without sending its request whole; without one, of the oldest from the address
// that holds most, if that holds more than the newcomer's would; otherwise it is closed at once. An address is an IPv4
// address, or an IPv6 network of 64 bits.
struct ConnectionLimits {
    // The branch server's connections, in all and from one address. Each holds a descriptor; the servers raise the
    // process's limit on open files to the hard one as they start, and when that is too low for these and
    // `masterConnections`, they allow fewer of both, in proportion, and log it.
    int connections = 4096;
    int connectionsPerAddress = 16;
    // The master's connections, in all and from one address, from when they open until they close.
    int masterConnections = 4096;
    int masterConnectionsPerAddress = 4;
    // The master's threads that carry out requests that have come whole, and the requests that may wait for one; a
    // request beyond those is answered at once that the server is busy.
    int masterWorkers = 4;
    int masterWaitingRequests = 64;
    // What the master's requests that are still coming in, and its replies that are still going out, may hold in all.
    std::size_t masterHeldBytes = 32 * 1024 * 1024;
    // A branch connection is closed when it has not logged in this long after it opened, and when it has been silent
    // for longer than `silence`, which must leave room for a heartbeat or two: a client sends one every 10 s.
    std::chrono::milliseconds loginTime{10'000};
    std::chrono::milliseconds silence{30'000};
    // An HTTP request's first bytes must come this soon after its connection opens, and all of it, its header and
    // its body, within `requestTime`.
    std::chrono::milliseconds firstBytesTime{2'000};
    std::chrono::milliseconds requestTime{10'000};
    // What a branch connection may leave unread, in its queue and in the system's buffer together. A client that does
    // not read is sent nothing more, and is closed once that has waited `sendTime`, or when a push would overflow
    // it. A whole sync must fit: a full account's takes some 30 KB. On the master, a write may take `sendTime`.
    std::size_t unreadBytes = 256 * 1024;
    std::chrono::milliseconds sendTime{10'000};
    // What the branch's frames that are still coming in may hold in all. Half is shared out evenly among
    // `connections`, 64 KiB each by default, more than a full account's sync, so that a player's requests always fit
    // whatever strangers hold; a longer frame, which only one that has logged in may send, takes from the other half,
    // for its whole declared length as soon as its count has come.
    std::size_t branchHeldBytes = 512 * 1024 * 1024;
    // The new accounts that one address may make at once, and then how many more each minute: enough for a family or
    // a class behind one router, too few for a stranger to fill the disk.
    int registrationBurst = 16;
    double registrationsPerMinute = 4;
    // The requests that one branch connection may send: a burst at once, then so many a second. Those beyond wait,
    // unread, for their turn. A player sends far fewer; the tests' scripted play, on its fast clock, up to a hundred,
    // which these leave as fast as it is.
    int requestBurst = 256;
    int requestsPerSecond = 128;
    // What all the branch connections of one address may send together, beside each one's own pace: as much as sixteen
    // players behind one router each asking some fifty times as often as a game does.
    int addressRequestBurst = 2048;
    int addressRequestsPerSecond = 1024;
    // What the changes that are on their way to the disk may hold, as it stores them. A connection's reply that says
    // a change was made waits until its change is stored, and so does its next request; beyond this, a connection
    // whose last request waited for the disk sends no more until the changes hold less.
    std::size_t unstoredBytes = 64 * 1024 * 1024;
};

struct ServerOptions {
    std::filesystem::path dataFolder;
    std::string bindAddress = "127.0.0.1";
    // The master's; the branch takes the next one. With 0 both pick a free one.
    int port = 0;
    // One seed gives the same rolls to the same requests.
    std::optional<std::uint64_t> seed;
    std::function<DateTime()> clock = LocalClock::Now;
    // Whether what time changes is pushed within a second. Otherwise it comes with the player's next reply, so that
    // nothing depends on real time.
    bool pushesOnTime = true;
    ConnectionLimits limits;
};

struct Fault {
    // Drop closes the connection and Ignore stays silent. Neither they nor Fail carry out the request. Throw is not
    // for a request: on either server, the next handler that runs for a connection from `peer` throws, as a fault in
    // the server's own code would, where `value` says.
    enum class Kind { Drop, Ignore, Fail, Delay, Compress, Throw };
    static constexpr int kAsAccepted = 0;
    static constexpr int kInHandler = 1;
    // As a branch connection frames what it is sent, on whichever thread sends it.
    static constexpr int kInReply = 2;
    // As a branch connection's worker has the realm answer its request.
    static constexpr int kInAnswer = 3;

    Kind kind{};
    // The request that it strikes, once; 0 is whichever comes next.
    int actionId = 0;
    // The status of Fail, or the real milliseconds of Delay.
    int value = 0;
    // The address that a connection comes from.
    std::string peer;
};

struct ReceivedRequest {
    int actionId = 0;
    // As text, and without the password and the device id.
    ActionParam values;
};

class LocalServers {
public:
    // Throws when it cannot listen or cannot open its data.
    explicit LocalServers(const ServerOptions& options);
    ~LocalServers();

    // "http://HOST:PORT"
    std::string Url() const;

    // Gives the device that account, unless it has one already.
    void PrepareAccount(const std::string& deviceId, const AccountPreset& preset);
    // The change is stored and pushed like any other. Both throw for a device without an account.
    void EditAccount(const std::string& deviceId, const std::function<void(Account&)>& change);
    Account ReadAccount(const std::string& deviceId);

    void Inject(const Fault& fault);
    // The latest few thousand, oldest first.
    std::vector<ReceivedRequest> Received();
    // The requests that have come whole and wait for a worker, on the master and on the branch.
    std::size_t WaitingOnMaster();
    std::size_t WaitingOnBranch();

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

}  // namespace marlune::server
