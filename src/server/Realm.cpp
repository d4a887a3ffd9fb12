#include "server/Realm.h"

#include <fmt/format.h>
#include <random>

#include "engine/base/Log.h"
#include "net/messages/Catalogue.h"
#include "server/model/NewAccounts.h"
#include "server/requests/Login.h"

namespace marlune::server {
namespace {

void CatchUp(Transaction& world, Editor player) {
    const bool isNewDay = player.CatchUp();
    RunSimulatedPlayers(player, isNewDay);
    // An account that was stored before applications were bounded.
    KeepNewestApplications(world, player.account);
}

ActionParam ReadValues(const wire::Request& request) {
    const wire::Layout* layout = wire::FindLayout(request.actionId);
    if (!layout) {
        throw BadRequest("There is no such request");
    }
    return wire::ReadRequest(layout->request, request.pairs);
}

// The code goes into the reply's first field, whatever its name.
ActionResult RefusalBody(int actionId, const Refusal& refusal) {
    return {{std::string(wire::FindLayout(actionId)->reply.at(0).key), refusal.code}};
}

// Call it only from a catch block. The player is shown the description.
Reply ReplyToCurrentException(const wire::Request& request) {
    try {
        throw;
    } catch (const BadRequest& error) {
        Console::Log(fmt::format("The server refused request {}: {}", request.actionId, error.what()));
        return FailureReply(request, wire::kStatusFailed, "请求无效");
    } catch (...) {
        LogCurrentException(fmt::format("the server's request {}", request.actionId));
        return FailureReply(request, wire::kStatusFailed, kServerFailed);
    }
}

}  // namespace

Reply FailureReply(const wire::Request& request, int status, const std::string& description) {
    return {request.actionId, request.msgId, status, description};
}

Realm::Realm(const ServerOptions& options)
    : m_Clock(options.clock),
      m_Seed(options.seed.value_or(std::random_device()())),
      m_Storage(options.dataFolder),
      m_Registrations(options.limits.registrationBurst, options.limits.registrationsPerMinute),
      m_Writer(m_Storage, options.limits.unstoredBytes,
               {.stored = [this](DiskWriter::Sequence upTo) { m_Outbox.Stored(upTo); },
                .failed = [this](std::exception_ptr failure) { Refuse(std::move(failure)); }}) {
    for (int index = 0; index < SimulatedPlayerCount(m_Content); ++index) {
        m_Accounts.Put(MakeSimulatedPlayer(kFirstSimulatedId + index, m_Content, m_Clock()));
    }
    for (Account& account : m_Storage.LoadAll()) {
        m_Accounts.Put(std::move(account));
    }
}

// Registrations are counted in real time, whatever the game's clock, since they limit what a stranger may cost.
Reply Realm::AnswerOnMaster(const wire::Request& request, const std::string& branchAddress,
                            const std::string& peerAddress) {
    std::unique_lock lock(m_Lock);
    try {
        m_Committed = 0;
        Transaction world = Begin();
        const ActionResult body = AnswerAsMaster(request.actionId, ReadValues(request), branchAddress, world);
        if (world.AddsAccount() && !m_Registrations.Take(peerAddress, AddressQuota::Clock::now())) {
            return FailureReply(request, wire::kStatusFailed, "注册太频繁，请稍后再试");
        }
        Commit(world);
        AwaitStored(lock, m_Committed);
        return {.actionId = request.actionId, .msgId = request.msgId, .body = body};
    } catch (...) {
        return ReplyToCurrentException(request);
    }
}

void Realm::AnswerOnBranch(const wire::Request& request, Session& session) {
    // A client spends a frame on each of these and does nothing, which lets the reply get through its queue first.
    constexpr int kIdlePushes = 3;
    // Read before the lock is taken, since that takes time in proportion to the request, and not to the account.
    ActionParam values;
    std::exception_ptr malformed;
    try {
        values = ReadValues(request);
    } catch (...) {
        malformed = std::current_exception();
    }
    const auto valuesRead = [&]() -> const ActionParam& {
        if (malformed) {
            std::rethrow_exception(malformed);
        }
        return values;
    };
    const std::lock_guard guard(m_Lock);
    Reply reply{.actionId = request.actionId, .msgId = request.msgId};
    Outcome outcome;
    m_Committed = 0;
    try {
        if (request.actionId == ProtocolMessageDefine::BS_Login) {
            outcome = LogIn(valuesRead(), session);
        } else if (m_Logins.AccountOf(session) == 0) {
            reply = FailureReply(request, wire::kStatusSessionLost, "请重新登录");
        } else if (const Handler* handler = FindHandler(request.actionId)) {
            outcome = Run(*handler, valuesRead(), session);
        } else {
            throw BadRequest("The branch server does not serve this request");
        }
    } catch (...) {
        reply = ReplyToCurrentException(request);
    }
    reply.body = outcome.body;
    if (outcome.order == ReplyOrder::BeforePushes) {
        outcome.pushes.insert(outcome.pushes.begin(), kIdlePushes, {wire::kHeartbeatId});
    }
    // What the reply shows must be stored too, whoever changed it: the player's own account and the others it found.
    // Only their commits are waited for, so that one who stores a lot holds up only the replies that show him.
    if (const int id = m_Logins.AccountOf(session); id != 0) {
        outcome.shown.insert(id);
    }
    m_Outbox.Send(std::max(m_Committed, m_Writer.Pending(outcome.shown)), session, std::move(outcome.pushes),
                  std::move(reply));
}

int Realm::AccountOf(Session& session) {
    const std::lock_guard guard(m_Lock);
    return m_Logins.AccountOf(session);
}

bool Realm::HasRoomToWrite(std::function<void()> then) {
    return m_Writer.HasRoom(std::move(then));
}

void Realm::EndSession(Session& session) {
    const std::lock_guard guard(m_Lock);
    m_Logins.Leave(session);
    m_Outbox.Forget(session);
}

void Realm::CatchUpOnlinePlayers() {
    std::unique_lock lock(m_Lock);
    m_Committed = 0;
    Transaction world = Begin();
    for (const int id : world.online) {
        CatchUp(world, world.Edit(id));
    }
    Commit(world);
    AwaitStored(lock, m_Committed);
}

void Realm::PrepareAccount(const std::string& deviceId, const AccountPreset& preset) {
    std::unique_lock lock(m_Lock);
    m_Committed = 0;
    Transaction world = Begin();
    if (std::optional<Editor> player = RegisterDevice(deviceId, world)) {
        ApplyPreset(*player, preset);
        CatchUp(world, *player);
        player->account.today.wasCheckInShown = !preset.checkInDue;
        Commit(world);
        AwaitStored(lock, m_Committed);
    }
}

void Realm::EditAccount(const std::string& deviceId, const std::function<void(Account&)>& change) {
    std::unique_lock lock(m_Lock);
    m_Committed = 0;
    Transaction world = Begin();
    const Account* account = FindByDevice(deviceId, world);
    if (!account) {
        throw std::invalid_argument("The device has no account");
    }
    change(world.Edit(account->id).account);
    Commit(world);
    AwaitStored(lock, m_Committed);
}

Bytes Realm::Pack(const Reply& reply) const {
    const wire::Layout* layout = wire::FindLayout(reply.actionId);
    const PackageHead head{
        .StatusCode = reply.status,
        .Description = reply.description,
        .ActionId = reply.actionId,
        .MsgId = reply.msgId,
        .StrTime = FormatDateTime(m_Clock()),
    };
    return wire::PackReply(head, layout ? wire::WriteReply(layout->reply, reply.body) : Bytes());
}

Transaction Realm::Begin() const {
    // Whole seconds, as dates have on the wire and on the disk.
    return {m_Accounts, m_Content, std::chrono::floor<std::chrono::seconds>(m_Clock()), m_Seed, m_Logins.Online()};
}

// Looks only at the accounts that the transaction edited, however many others there are or are online.
Pushes Realm::Commit(const Transaction& world, const Session* requester) {
    std::vector<DiskWriter::Change> changed;
    std::map<int, Pushes> pushes;
    for (const auto& [id, account] : world.edited) {
        const Account* stored = m_Accounts.Find(id);
        if (!account.isSimulated && (!stored || *stored != account)) {
            changed.push_back({stored, account});
            if (stored && world.online.contains(id)) {
                pushes[id] = PushesBetween(*stored, account, world);
            }
        }
    }
    if (changed.empty()) {
        return {};
    }
    const DiskWriter::Sequence commit = m_Writer.Queue(changed);
    m_Committed = commit;
    for (const DiskWriter::Change& change : changed) {
        m_Accounts.Put(change.after);
    }
    Pushes ofRequester;
    for (auto& [id, toSend] : pushes) {
        Session* session = m_Logins.SessionOf(id);
        if (session && session == requester) {
            ofRequester = std::move(toSend);
        } else if (session && !toSend.empty()) {
            m_Outbox.Send(commit, *session, std::move(toSend), std::nullopt);
        }
    }
    return ofRequester;
}

void Realm::AwaitStored(std::unique_lock<std::mutex>& lock, DiskWriter::Sequence commit) {
    if (commit == 0) {
        return;
    }
    std::promise<bool> stored;
    std::future<bool> isStored = stored.get_future();
    m_Outbox.Call(commit, [&stored](bool outcome) { stored.set_value(outcome); });
    lock.unlock();
    const bool wasStored = isStored.get();
    lock.lock();
    if (!wasStored) {
        throw std::runtime_error("The server's database did not store the change");
    }
}

// The commits that were not stored built on one another, so all of them are set back, and so are the replies that
// waited for them: the memory claims nothing that the disk does not have. A later commit is tried afresh.
void Realm::Refuse(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (...) {
        LogCurrentException("storing the accounts");
    }
    const std::lock_guard guard(m_Lock);
    auto [last, stored] = m_Writer.Discard();
    for (auto& [id, account] : stored) {
        if (account) {
            m_Accounts.Put(*account);
        } else {
            m_Accounts.Remove(id);
        }
    }
    // A player who was told that his login failed is not logged in, and his next request is answered so.
    for (const Outbox::Unsaid& reply : m_Outbox.Refused(last)) {
        if (reply.actionId == ProtocolMessageDefine::BS_Login) {
            m_Logins.Leave(*reply.session);
        }
    }
}

// What time has changed waits for the next request, because a client that only logs in again does not sync. The
// newest login of an account is the one that plays, as when a game's account logs in on another device: the earlier
// connection is closed, and that game logs in again only when its player does something there.
Realm::Outcome Realm::LogIn(const ActionParam& request, Session& session) {
    m_Logins.Leave(session);
    Transaction world = Begin();
    const int id = CheckLogin(request, world);
    if (id != 0) {
        world.Edit(id).account.lastLogin = world.now;
        Commit(world);
        if (Session* earlier = m_Logins.Enter(session, id)) {
            earlier->Disconnect();
        }
    }
    ActionResult body = LoginReply(id, world);
    return {.body = std::move(body), .shown = std::move(world.looked)};
}

Realm::Outcome Realm::Run(const Handler& handler, const ActionParam& request, Session& session) {
    const int id = m_Logins.AccountOf(session);
    Transaction caughtUp = Begin();
    CatchUp(caughtUp, caughtUp.Edit(id));

    Transaction world = caughtUp;
    Call call(world.Edit(id), world, request);
    ActionResult body;
    try {
        body = handler.run(call);
    } catch (const Refusal& refusal) {
        return {.body = RefusalBody(handler.id, refusal),
                .pushes = Commit(caughtUp, &session),
                .shown = std::move(world.looked)};
    }
    Pushes pushes = Commit(call.isKnownToClient ? caughtUp : world, &session);
    if (call.isKnownToClient) {
        Commit(world, &session);
    }
    // A sync's reply has the changes already, and mail and friends are asked for when their screens open.
    if (handler.id == ProtocolMessageDefine::BS_GameUserAllDataUpdate_Message) {
        pushes.clear();
    }
    pushes.insert(pushes.end(), call.pushes.begin(), call.pushes.end());
    return {body, pushes, call.order, std::move(world.looked)};
}

}  // namespace marlune::server
