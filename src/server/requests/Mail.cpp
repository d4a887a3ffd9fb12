// The mailbox. A mail id of 0 stands for all of them.
#include "net/messages/Actions.h"
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

constexpr int kAllMail = 0;
// The refusals of claiming and deleting are numbered from 3, so they never clash with this one.
enum MailResult { kNoSuchMail = 2 };

bool HasUnclaimed(const Mail& mail) {
    return !mail.attachments.empty() && !mail.isClaimed;
}

ActionResult ListMail(Call& call) {
    RecordSet known;
    for (const Action24068::MailChange& entry : call.Records<Action24068::MailChange>("JsonMailChange", kMostStamps)) {
        known.records.push_back({entry.MailId, entry.MailMillisecond.value_or("")});
    }
    const RecordSet current = MailRecords(call);
    // Mail that the client still lists but the mailbox no longer holds is reported by a push,
    // while the reply carries what changed.
    if (const std::vector<int> gone = GoneSince(known, current); !gone.empty()) {
        call.pushes.push_back(MailRemoval(call, gone));
    }
    return MailList(call, current.ChangedSince(known));
}

ActionResult ReadMail(Call& call) {
    RequireById(call.account.mail, call.Int("MailId"), kNoSuchMail).isRead = true;
    return Done();
}

enum ClaimResult { kAlreadyClaimed = 3, kNothingToClaim, kFishFull, kOrnamentsFull };

int Total(const Items& items, Asset type) {
    int total = 0;
    for (const Item& item : items) {
        total += item.type == type ? item.count : 0;
    }
    return total;
}

// kDone, or why the mail must wait.
int TryClaim(Call& call, Mail& mail, Items& claimed) {
    // Both kinds of room are checked before anything is granted, so a mail is claimed whole or
    // left untouched. When both are short, the refusal is kFishFull.
    for (const auto& [type, refusal] :
         {std::pair(Asset::Fish, kFishFull), std::pair(Asset::Accessory, kOrnamentsFull)}) {
        const int count = Total(mail.attachments, type);
        // A mail without fish is not held back by a lack of room for fish, and the same goes for
        // ornaments.
        if (count > 0 && !call.HasRoom(call.account.defaultTank, type, count)) {
            return refusal;
        }
    }
    mail.isRead = true;
    mail.isClaimed = true;
    for (const Item& item : mail.attachments) {
        call.Grant(item);
        claimed.push_back(item);
    }
    return kDone;
}

ActionResult DescribeClaim(const Items& claimed) {
    RecordList fish;
    RecordList ornaments;
    RecordList props;
    for (const Item& item : claimed) {
        if (item.type == Asset::Fish) {
            fish.push_back({{"FishTypeId", item.id}, {"Number", item.count}});
        } else if (item.type == Asset::Accessory) {
            // An ornament has no number field, so a count of 3 becomes three equal rows, where
            // fish and props get one row with their number.
            ornaments.insert(ornaments.end(), item.count, {{"OrnamentTypeId", item.id}});
        } else if (item.type == Asset::Prop) {
            props.push_back({{"PropsTypeId", item.id}, {"PropsNumber", item.count}});
        }
    }
    // The keys differ from the asset names: Asset::Gold goes out as "Silver" and Asset::Crystal as
    // "Gold".
    return Done({
        {"Energy", Total(claimed, Asset::Energy)},
        {"Silver", Total(claimed, Asset::Gold)},
        {"Gold", Total(claimed, Asset::Crystal)},
        {"Children_1", fish},
        {"Children_2", ornaments},
        {"Children_3", props},
    });
}

// Of all the mail, what has room is claimed and the rest stays.
ActionResult ClaimMail(Call& call) {
    const int id = call.Int("MailId");
    if (id != kAllMail) {
        Require(!RequireById(call.account.mail, id, kNoSuchMail).isClaimed, kAlreadyClaimed);
    }
    Items claimed;
    int refusal = kNothingToClaim;
    for (Mail& mail : call.account.mail) {
        if ((id == kAllMail || id == mail.id) && HasUnclaimed(mail)) {
            // Holds the outcome of the last mail tried, and is read only when nothing was claimed.
            // It cannot be kDone then, because HasUnclaimed lets through only mail with
            // attachments, and a success adds those to claimed. If one mail lacks room for fish
            // and a later one for ornaments, the answer is kOrnamentsFull.
            refusal = TryClaim(call, mail, claimed);
        }
    }
    Require(!claimed.empty(), refusal);
    return Merged(DescribeClaim(claimed), {{"MailId", id}});
}

ActionResult DeleteMail(Call& call) {
    enum { kUnclaimed = 3 };
    std::vector<Mail>& mail = call.account.mail;
    const int id = call.Int("MailId");
    // With id 0 only mail that has been read is meant, so unread mail survives a request to delete
    // everything. A single mail may be deleted unread.
    const auto isMeant = [id](const Mail& one) { return id == kAllMail ? one.isRead : id == one.id; };
    Require(std::ranges::any_of(mail, isMeant), kNoSuchMail);
    const auto canGo = [&](const Mail& one) { return isMeant(one) && !HasUnclaimed(one); };
    // One removal is enough for success. Of three read mails, one with unclaimed attachments, two
    // go and the third stays. The check above is needed because a count of 0 alone could not tell
    // missing mail from unclaimed mail.
    Require(std::erase_if(mail, canGo) > 0, kUnclaimed);
    return Done();
}

}  // namespace

Handlers MailHandlers() {
    return {
        {BS_UpdateUserAllMail, ListMail},
        {BS_CheckMail, ReadMail},
        {BS_ReceiveMail, ClaimMail},
        {BS_DeleteMail, DeleteMail},
    };
}

}  // namespace marlune::server
