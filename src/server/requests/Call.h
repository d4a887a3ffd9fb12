// One request of a player who is logged in, as its handler sees it.
//
// A handler changes the account and answers the reply's fields; the pushes follow by themselves. It may give up at any
// point, with Require or BadRequest, and whatever it had changed is undone.
#pragma once

#include <stdexcept>

#include "net/ProtocolMessageDefine.h"
#include "server/Pushes.h"

namespace marlune::server {

// The game's own "no": a reply that carries only this result code.
struct Refusal {
    int code = 0;
};

// A request that no honest client sends. It is answered with a failure status.
using BadRequest = std::invalid_argument;

// The most records of a list of stamps that a client sends of what it holds (a full account's sync has some 330), with
// room for those that it holds still but that have gone from the account.
inline constexpr std::size_t kMostStamps = 1024;

// The most records of a list that an honest client sends one or two of.
inline constexpr std::size_t kFewRecords = 16;

inline constexpr int kFailed = 0;
inline constexpr int kDone = 1;

void Require(bool condition, int refusalCode = kFailed);
// The record with that id, or the refusal.
template <class List>
auto& RequireById(List& records, int id, int refusalCode = kFailed) {
    Require(FindById(records, id) != nullptr, refusalCode);
    return *FindById(records, id);
}
// The reply with the result code kDone and these further fields.
ActionResult Done(const ActionResult& more = {});

// How a reply has to fall among its pushes. A client takes one of each a frame, the reply first.
enum class ReplyOrder { Any, BeforePushes };

class Call : public Editor {
public:
    Call(const Editor& editor, Transaction& world, const ActionParam& request)
        : Editor(editor), world(world), m_Request(request) {}

    int Int(std::string_view key) const { return m_Request.Get<int>(key); }
    // These two throw a BadRequest when the text is missing or malformed. A list of more than `most` records is
    // malformed too, and is refused before the rest of it is read: no honest client sends one.
    std::string Text(std::string_view key) const;
    template <class Record>
    std::vector<Record> Records(std::string_view key, std::size_t most) const {
        std::vector<Record> records;
        ReadRecords(key, most, &records, FieldTypeOf<std::vector<Record>>());
        return records;
    }

    // Pays in coins or diamonds, or refuses with the code for that currency.
    void Pay(const Item& price, int noCoinsCode, int noDiamondsCode);

    Transaction& world;
    // Those that do not follow from a change. They go after the others.
    Pushes pushes;
    ReplyOrder order = ReplyOrder::Any;
    // Set when the client has made the same change to its own records, so that it needs no push about it.
    bool isKnownToClient = false;

private:
    void ReadRecords(std::string_view key, std::size_t most, void* records, const FieldType& type) const;

    const ActionParam& m_Request;
};

struct Handler {
    int id = 0;
    ActionResult (*run)(Call& call) = nullptr;
};
using Handlers = std::vector<Handler>;

Handlers SyncHandlers();
Handlers LevelHandlers();
Handlers PlayerHandlers();
Handlers TankHandlers();
Handlers FishHandlers();
Handlers LineUpHandlers();
Handlers SummonHandlers();
Handlers ShopHandlers();
Handlers DiaryHandlers();
Handlers MailHandlers();
Handlers CheckInHandlers();
Handlers FriendHandlers();
// Null for a number that the branch server does not serve.
const Handler* FindHandler(int id);

// An account keeps its newest applications, sent and received, up to the most that the rules keep. An older one goes
// from both accounts, so that its sender may send it again.
void KeepNewestApplications(Transaction& world, Account& account);

// What the simulated players have done to this one meanwhile: accepted applications and, each day, applied and given.
void RunSimulatedPlayers(Editor& player, bool isNewDay);

// Ends the fish call with its fish in the tank. False when there is no room.
bool CollectCalledFish(Call& call, int tank);

}  // namespace marlune::server
