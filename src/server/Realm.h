// All accounts, and the one lock under which they change. Each request is a transaction: it is committed in memory,
// told to whoever it concerns once the disk has it, and set back if the disk refuses it. No one waits for the disk
// under the lock, and each waits only for the writes of what he is told. Safe on any thread.
#pragma once

#include <future>
#include <mutex>
#include <set>

#include "net/wire/Codec.h"
#include "server/AddressQuota.h"
#include "server/LocalServers.h"
#include "server/Logins.h"
#include "server/Outbox.h"
#include "server/Session.h"
#include "server/model/DiskWriter.h"
#include "server/model/Storage.h"
#include "server/requests/Call.h"

namespace marlune::server {

class Realm {
public:
    explicit Realm(const ServerOptions& options);

    // `peerAddress` is what registrations are counted by: the client's address as `CountedAddress` gives it.
    Reply AnswerOnMaster(const wire::Request& request, const std::string& branchAddress,
                         const std::string& peerAddress);
    // Sends the reply through the session. A login ends the session that the account had, if any.
    void AnswerOnBranch(const wire::Request& request, Session& session);
    // 0 when the session has not logged in.
    int AccountOf(Session& session);
    // Whether the changes on their way to the disk are within their limit; `then` is called, on another thread, once
    // they are again. It does not wait for the realm's lock.
    bool HasRoomToWrite(std::function<void()> then);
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
        // The accounts that the reply may show, whose changes must be on the disk before it is sent.
        std::set<int> shown;
    };

    Transaction Begin() const;
    // Sends every session its pushes once the commit is stored, but answers those of `requester` for it to send with
    // its reply. Notes the commit in m_Committed.
    Pushes Commit(const Transaction& world, const Session* requester = nullptr);
    // Lets go of the lock until the commit is on the disk; throws if it was refused.
    void AwaitStored(std::unique_lock<std::mutex>& lock, DiskWriter::Sequence commit);
    // On the writer's thread: the memory is set back to what the disk has, and a login that was answered as failed is
    // undone.
    void Refuse(std::exception_ptr failure);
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
    Outbox m_Outbox;
    // The last commit of what is under way, under the lock.
    DiskWriter::Sequence m_Committed = 0;
    // Last, as its thread uses all of the above.
    DiskWriter m_Writer;
};

Reply FailureReply(const wire::Request& request, int status, const std::string& description);

}  // namespace marlune::server
