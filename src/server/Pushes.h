// Tells a client what has changed. No request lists its own pushes: they follow from the account before and after.
#pragma once

#include "server/Records.h"

namespace marlune::server {

struct Push {
    int id = 0;
    ActionResult body;
};
using Pushes = std::vector<Push>;

Pushes PushesBetween(const Account& before, const Account& after, const Transaction& world);

// For a client that still holds what is gone.
Push FishRemoval(const Profile& player, const Tank& tank, const std::vector<int>& fishIds);
Push GoodsRemoval(const std::vector<int>& shopIds);
Push MailRemoval(const Profile& player, const std::vector<int>& mailIds);
Push FriendRemoval(const Account& player, const Transaction& world, const std::vector<int>& userIds);

Push GuideUpdate(const Profile& player);

// These are replies as well as pushes.
ActionResult MailList(const Profile& player, const RecordList& mail);
ActionResult FriendList(const RecordSet& friends, const RecordList& listed);
ActionResult ApplicantList(const RecordSet& applicants);

// The ids of `known` that the current set no longer has.
std::vector<int> GoneSince(const RecordSet& known, const RecordSet& current);

}  // namespace marlune::server
