// All accounts, and the one lock under which they change. Each request is a transaction: it is stored, then told to
// whoever it concerns, or else it changes nothing. Safe on any thread.
#pragma once

#include <mutex>

#include "net/wire/Codec.h"
#include "server/AddressQuota.h"
#include "server/LocalServers.h"
#include "server/Logins.h"
#include "server/model/Storage.h"
#include "server/requests/Call.h"

namespace marlune::server {

struct Reply {
    int actionId = 0;
    int msgId = 0;
    int status = 0;
    std::string description;
    ActionResult body;
};

// A connection to the branch server.
class Session {
public:
    // The pushes go first, and in one piece with the reply, so that a client that has the reply has them all. It is
    // called under the realm's lock, so it must not wait for the peer.
    virtual void Send(const Pushes& pushes, const std::optional<Reply>& reply) = 0;
    // Ends the connection soon, dropping what has not been sent. Called under the realm's lock, so it must not wait.
    virtual void Disconnect() = 0;

protected:
    ~Session() = default;
};

class Realm {
public:
    explicit Realm(const ServerOptions& options);

    // `peerAddress` is the client's IPv4 address as text, which registrations are counted by.
    Reply AnswerOnMaster(const wire::Request& request, const std::string& branchAddress,
                         const std::string& peerAddress);
    // Sends the reply through the session. A login ends the session that the account had, if any.
    void AnswerOnBranch(const wire::Request& request, Session& session);
    bool IsLoggedIn(Session& session);
    void EndSession(Session& session);
    void CatchUpOnlinePlayers();

    void PrepareAccount(const std::string& deviceId, const AccountPreset& preset);
    void EditAccount(const std::string& deviceId, const std::function<void(Account&)>& change);

    // A reply in the protocol's bytes.
    Bytes Pack(const Reply& reply) const;

private:
    struct Outcome {
        ActionResult body;
        Pushes pushes;
        ReplyOrder order = ReplyOrder::Any;
    };

    Transaction Begin() const;
    // Sends every session its pushes, but answers those of `requester` for it to send with its reply.
    Pushes Commit(const Transaction& world, const Session* requester = nullptr);
    Outcome LogIn(const ActionParam& request, Session& session);
    Outcome Run(const Handler& handler, const ActionParam& request, Session& session);

    const Content m_Content;
    const std::function<DateTime()> m_Clock;
    const std::uint64_t m_Seed;

    std::mutex m_Lock;
    Storage m_Storage;
    Accounts m_Accounts;
    Logins m_Logins;
    AddressQuota m_Registrations;
};

Reply FailureReply(const wire::Request& request, int status, const std::string& description);

}  // namespace marlune::server
