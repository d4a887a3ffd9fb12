// The sync after a login: whatever the device's stamps show that it lacks.
#include "net/messages/Actions.h"
#include "server/model/Tutorial.h"
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

using Stamps = std::vector<Action24049::JsonChangeInfo>;

struct Category {
    int type;
    const char* flag;
    const char* stampKey;
    const char* list;
    RecordSet (*recordsOf)(const Profile&);
};

constexpr int kTanks = 1;
constexpr int kGoods = 4;

// The device sends no stamps for the single records of the last three, so it gets all of those.
constexpr Category kCategories[] = {
    {kTanks, "UserfishbowlType", "UserFishbowlMillisecond", "Children_1", TankRecords},
    {2, "UserScoreType", "UserScoreMillisecond", "Children_2", LevelRecords},
    {3, "UserBagType", "UserBagMillisecond", "Children_3", PropRecords},
    {kGoods, "UserShopType", "UserShopMillisecond", "Children_4", GoodsRecords},
    {5, "UserHandBookType", "UserHandBookMillisecond", "Children_5", CollectionRecords},
    {6, "UserStoryType", "UserStoryMillisecond", "Children_6", StoryRecords},
    {7, "UserMedalType", "UserMedalMillisecond", "Children_7", MedalRecords},
    {8, "UserGuideType", "UserGuideMillisecond", "Children_8", GuideRecords},
    {9, "UserBattleType", "_userBattleMillisecond", "Children_9", LineUpRecords},
    {10, "UserReproductionType", "UserReproductionMillisecond", "Children_11", CallRecords},
};

// The stamp of a category as a whole is not trusted: it says nothing about a push that was missed before it.
RecordSet RecordsOnDevice(const Stamps& stamps, int type) {
    RecordSet known;
    for (const Action24049::JsonChangeInfo& entry : stamps) {
        if (entry.JsonType == type && entry.JsonTypeId != 0) {
            known.records.push_back({entry.JsonTypeId, entry.JsonMillisecond.value_or("")});
        }
    }
    return known;
}

// A sync removes nothing, so the fish that left a tank follow in a push. That push brings the tank's true stamp, since
// the client would skip it if the sync had.
RecordList TanksWithRemovals(Call& call, const RecordSet& known) {
    RecordList tanks = TankRecords(call).ChangedSince(known);
    for (ActionResult& record : tanks) {
        const Tank& tank = *FindById(call.account.tanks, record.Get<int>("FishbowlId"));
        if (FindById(known.records, tank.id) && !tank.departed.empty()) {
            record.Set("FishbowlMillisecond", StampOf(record));
            call.pushes.push_back(FishRemoval(call, tank, tank.departed));
        }
    }
    return tanks;
}

ActionResult Sync(Call& call) {
    SkipMissedGuides(call);
    const Stamps stamps = call.Records<Action24049::JsonChangeInfo>("JsonChangeInfo", kMostStamps);
    ActionResult reply = Merged(PlayerFields(call), TankStoreFields(call));
    for (const Category& category : kCategories) {
        const RecordSet known = RecordsOnDevice(stamps, category.type);
        const RecordSet current = category.recordsOf(call);
        reply.Set(category.flag, 1);
        reply.Set(category.stampKey, current.Stamp());
        reply.Set(category.list,
                  category.type == kTanks ? TanksWithRemovals(call, known) : current.ChangedSince(known));
    }
    if (const std::vector<int> gone = GoneSince(RecordsOnDevice(stamps, kGoods), GoodsRecords(call)); !gone.empty()) {
        call.pushes.push_back(GoodsRemoval(gone));
    }
    reply.Set("UserType", 1);
    reply.Set("UserMailType", MailHint(call));
    reply.Set("Speed", call.account.guideProgress);
    reply.Set("Children_13", AdRecords(call).All());
    return Merged(reply, LineUpTotals(call));
}

}  // namespace

Handlers SyncHandlers() {
    return {{BS_GameUserAllDataUpdate_Message, Sync}};
}

}  // namespace marlune::server
