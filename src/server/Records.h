// An account as the client is told it: the records of the wire, each with its stamp.
//
// A stamp is a digest of what its record says. So it changes whenever the record does, none needs storing, and what a
// client lacks is found by comparing stamps.
#pragma once

#include "net/ActionParam.h"
#include "server/model/Transaction.h"

namespace marlune::server {

// A number above those that the client stamps its own records with.
std::string StampOf(const ActionResult& record);
// Copies every field of `more` into the record.
ActionResult Merged(ActionResult record, const ActionResult& more);

struct StampedRecord {
    // As the client names it in a sync.
    int id = 0;
    std::string stamp;
    ActionResult fields;
};

struct RecordSet {
    // The key is null for a record that carries no stamp.
    void Add(int id, const char* stampKey, ActionResult fields);
    std::string Stamp() const;
    RecordList All() const;
    // Those that the other set lacks, or has with another stamp.
    RecordList ChangedSince(const RecordSet& known) const;

    std::vector<StampedRecord> records;
};

// The player's fields with their stamp.
ActionResult PlayerFields(const Profile& player);
ActionResult TankStoreFields(const Profile& player);
ActionResult LineUpTotals(const Profile& player);
// 0 means that mail is waiting.
int MailHint(const Profile& player);

// A tank without its lists or its stamp, and those lists.
ActionResult TankFields(const Profile& player, const Tank& tank);
RecordSet FishRecords(const Profile& player, int tank);
RecordSet OrnamentRecords(const Profile& player, int tank);

RecordSet TankRecords(const Profile& player);
RecordSet LevelRecords(const Profile& player);
RecordSet PropRecords(const Profile& player);
RecordSet GoodsRecords(const Profile& player);
RecordSet CollectionRecords(const Profile& player);
RecordSet StoryRecords(const Profile& player);
RecordSet MedalRecords(const Profile& player);
RecordSet GuideRecords(const Profile& player);
RecordSet LineUpRecords(const Profile& player);
RecordSet CallRecords(const Profile& player);
RecordSet AdRecords(const Profile& player);
RecordSet MailRecords(const Profile& player);

// The fields that every list of other players has.
ActionResult PlayerCard(const Profile& other);
RecordSet FriendRecords(const Account& player, const Transaction& world);
RecordSet ApplicantRecords(const Account& player, const Transaction& world);

// The one call that a player has.
inline constexpr int kFishCallId = 1;

}  // namespace marlune::server
