#include "server/requests/Call.h"

namespace marlune::server {
namespace {

Handlers GatherHandlers() {
    Handlers all;
    for (const auto topic :
         {SyncHandlers, LevelHandlers, PlayerHandlers, TankHandlers, FishHandlers, LineUpHandlers, SummonHandlers,
          ShopHandlers, DiaryHandlers, MailHandlers, CheckInHandlers, FriendHandlers}) {
        std::ranges::copy(topic(), std::back_inserter(all));
    }
    return all;
}

}  // namespace

void Require(bool condition, int refusalCode) {
    if (!condition) {
        throw Refusal{refusalCode};
    }
}

ActionResult Done(const ActionResult& more) {
    return Merged({{"_result", kDone}}, more);
}

std::string Call::Text(std::string_view key) const {
    if (m_Request[key].IsNone()) {
        throw BadRequest("The request has no " + std::string(key));
    }
    return m_Request.Get<std::string>(key);
}

void Call::Pay(const Item& price, int noCoinsCode, int noDiamondsCode) {
    Require(Spend(price), price.type == Asset::Gold ? noCoinsCode : noDiamondsCode);
}

// A record of a request's list holds a few numbers and texts, ten in the longest, so one that holds more is
// malformed; it is refused as soon as it does, however much it goes on to hold.
void Call::ReadRecords(std::string_view key, std::size_t most, void* records, const FieldType& type) const {
    constexpr std::size_t kMostRecordValues = 32;
    try {
        ReadJsonText(Text(key), records, type, std::string(key),
                     {.mostElements = most, .mostValuesEach = kMostRecordValues});
    } catch (const ContentError&) {
        throw BadRequest("The request's " + std::string(key) + " is malformed");
    }
}

const Handler* FindHandler(int id) {
    static const Handlers handlers = GatherHandlers();
    return FindById(handlers, id);
}

}  // namespace marlune::server
