// Finding friends, their gifts of energy, and visits to their tanks.
#include <unordered_set>

#include "engine/base/Strings.h"
#include "net/messages/Actions.h"
#include "server/model/NewAccounts.h"
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

using AllEnum::FriendType;

// A FriendUserId of 0 in a gift request stands for the whole list, not for a player.
constexpr int kAllFriends = 0;
// Shared by the handlers that look up a friend. ForEachGift starts its own results at 3 to leave
// this number free.
constexpr int kNoSuchFriend = 2;

// True while one more friend fits: with a limit of 50, a player with 49 has room and one with 50
// has not. A friendship needs this on both sides, so AnswerApplication asks it of each player.
bool HasRoomForFriend(const Profile& player) {
    return std::ssize(player.account.friends) < player.content.social.maxFriends;
}

// Applications in either direction count as knowing each other. RunSimulatedPlayers relies on this
// to avoid adding an applicant who is already a friend or in one of the lists.
bool IsStranger(const Account& player, int id) {
    return id != player.id && !FindById(player.friends, id) && !FindById(player.applicants, id) &&
           !FindById(player.applied, id);
}

// Clears both directions, because two players may have applied to each other: Apply looks at what
// the sender has sent, not at what the sender has received.
void ForgetApplications(Account& account, int id) {
    EraseById(account.applicants, id);
    EraseById(account.applied, id);
}

// False when the id was a friend before.
bool RememberFriend(Account& account, int id) {
    // RemoveFriend leaves ids in everFriends, so a friend who returns is found here and is not
    // counted again.
    const bool isNew = !Contains(account.everFriends, id);
    if (isNew) {
        account.everFriends.push_back(id);
    }
    return isNew;
}

// A friend who left and came back is no new friend for the medal.
void AddFriend(Editor& player, int id) {
    // Writes one side of the friendship; the caller adds the other where there is one. It does not
    // check for room, so callers ask HasRoomForFriend first.
    ForgetApplications(player.account, id);
    player.account.friends.push_back({id});
    if (RememberFriend(player.account, id)) {
        player.Count(Feat::TotalAddFriend);
    }
}

// What a client's list of friends or of applicants may hold: what the account may have, and what it has lost.
std::size_t MostKnownEntries(const Call& call) {
    const SocialRules& rules = call.content.social;
    return static_cast<std::size_t>(rules.maxFriends + 2 * rules.mostApplications);
}

// The client keeps an entry until it is told to drop it, which it may have missed.
void PushStaleEntries(Call& call, std::vector<int> ids) {
    std::unordered_set<int> current;
    for (const Friendship& friendship : call.account.friends) {
        current.insert(friendship.id);
    }
    for (const Application& application : call.account.applicants) {
        current.insert(application.id);
    }
    // What is left are the ids that the client shows but that are neither friends nor applicants
    // now. Zero is no player's entry and is dropped as well.
    std::erase_if(ids, [&](int id) { return id == 0 || current.contains(id); });
    // Without stale entries nothing is pushed, so an up-to-date client gets just its list.
    if (!ids.empty()) {
        call.pushes.push_back(FriendRemoval(call.account, call.world, ids));
    }
}

ActionResult ListFriends(Call& call) {
    std::vector<int> known;
    for (const Action24059::FriendInfoChange& entry :
         call.Records<Action24059::FriendInfoChange>("JsonFriendInfoChange", MostKnownEntries(call))) {
        known.push_back(entry.UserId);
    }
    // Compares what the client says it holds with the account before the current list is built as
    // the reply.
    PushStaleEntries(call, known);
    const RecordSet friends = FriendRecords(call.account, call.world);
    return FriendList(friends, friends.All());
}

ActionResult ListApplicants(Call& call) {
    std::vector<int> known;
    for (const auto& entry :
         call.Records<Action24061::FriendAppliedChange>("JsonFriendAppliedChange", MostKnownEntries(call))) {
        known.push_back(entry.UserIdApplied);
    }
    // The check covers friends as well as applicants, so an applicant who has since become a
    // friend is not reported as removed.
    PushStaleEntries(call, known);
    return ApplicantList(ApplicantRecords(call.account, call.world));
}

// The ids that are not strangers to the player, in ascending order: the player's own, friends' and applications'.
std::vector<int> KnownTo(const Account& player) {
    // Starting with the player's own id keeps Recommend from offering players to themselves.
    std::vector<int> known{player.id};
    for (const Friendship& friendship : player.friends) {
        known.push_back(friendship.id);
    }
    for (const auto* applications : {&player.applicants, &player.applied}) {
        for (const Application& application : *applications) {
            known.push_back(application.id);
        }
    }
    // Sorting has to come first, since unique drops only neighbours that are equal. An id appears
    // twice when two players have applied to each other.
    std::ranges::sort(known);
    known.erase(std::ranges::unique(known).begin(), known.end());
    return known;
}

// Strangers drawn one at a time from those left, all alike, as many as a list shows.
ActionResult Recommend(Call& call) {
    std::vector<int> known = KnownTo(call.account);
    RecordList rows;
    // `left` is the number of strangers not yet drawn. The loop ends when the list is full or when
    // nobody is left, so a small world gives a shorter list and not an endless search.
    for (std::size_t left = call.world.stored.CountBesides(known);
         left > 0 && std::ssize(rows) < call.content.social.listLength; --left) {
        // Both ends of the roll are included, hence the - 1: with 5 strangers left it picks a
        // place from 0 to 4 among them.
        const int id = call.world.stored.NthBesides(call.Roll(0, static_cast<int>(left) - 1), known);
        // The drawn player now counts as known, so no one is drawn twice. Inserting at the upper
        // bound keeps the list in ascending order for the next draw.
        known.insert(std::ranges::upper_bound(known, id), id);
        const Profile other = call.world.ProfileOf(id);
        rows.push_back(Merged(
            PlayerCard(other),
            {{"UserId", other.account.id}, {"FriendEnumType", FriendType::Recommend}, {"TotalStar", other.Stars()}}));
    }
    // With no stranger to offer the request fails; it does not answer with an empty list.
    Require(!rows.empty());
    return Done({{"Children_1", rows}});
}

// By the whole id, or by a part of the name: those whose names go on from it first, as a list shows them.
ActionResult Search(Call& call) {
    const std::string wanted = call.Text("FindCondition");
    const int most = call.content.social.listLength;
    std::vector<int> found;
    const std::optional<int> id = ParseInt(wanted);
    // Comparing the number written out again with the text accepts an id only in its plain form:
    // "007" is not the text of 7 and is searched for as a name alone.
    if (id && std::to_string(*id) == wanted && call.world.Find(*id)) {
        found.push_back(*id);
    }
    // Asks for two more than the list shows, since one match may be the player and another may
    // have been found by id already. For a list of 10, 12 names still leave 10.
    for (const auto& [part, other] : call.world.NamesHolding(wanted, most + 2)) {
        if (!Contains(found, other)) {
            found.push_back(other);
        }
    }
    // Done after both searches, so it also covers players who type their own id.
    std::erase(found, call.account.id);
    // The smaller of the two sizes is used because resize with a larger one would fill the list
    // with zeros.
    found.resize(std::min<std::size_t>(found.size(), most));
    RecordList rows;
    for (const int other : found) {
        // A friend is shown as such first, then someone who has applied to the player. Anyone
        // else, including a player to whom this one has applied, is shown as a plain search
        // result.
        const FriendType relation = FindById(call.account.friends, other)      ? FriendType::Friend
                                    : FindById(call.account.applicants, other) ? FriendType::Apply
                                                                               : FriendType::Search_Server;
        rows.push_back(
            Merged(PlayerCard(call.world.ProfileOf(other)), {{"Userid", other}, {"FriendEnumType", relation}}));
    }
    Require(!rows.empty());
    return Done({{"Children_1", rows}});
}

ActionResult Apply(Call& call) {
    // The game shows no word for the last, which a player never meets.
    enum { kOneself = 2, kAlreadyFriend, kNoSuchPlayer, kAlreadyApplied, kDailyLimit };
    const int id = call.Int("UserIdApplied");
    Require(id != call.account.id, kOneself);
    Require(!FindById(call.account.friends, id), kAlreadyFriend);
    // Checked before Edit is called below, so that no application is written for an id that has no
    // player.
    Require(call.world.Find(id) != nullptr, kNoSuchPlayer);
    Require(!FindById(call.account.applied, id), kAlreadyApplied);
    // The count goes up only after every check has passed, so refused requests do not use up the
    // day's applications.
    Require(call.account.today.applications < call.content.social.applicationsPerDay, kDailyLimit);
    ++call.account.today.applications;
    // An application is held twice: in the sender's `applied` and in the receiver's `applicants`.
    // Whatever adds or removes one side for two real players has to do the same on the other.
    call.account.applied.push_back({id, call.now});
    Account& other = call.world.Edit(id).account;
    other.applicants.push_back({call.account.id, call.now});
    // Both lists may have grown past their limit, the sender's and the receiver's, so both
    // accounts are trimmed.
    KeepNewestApplications(call.world, call.account);
    KeepNewestApplications(call.world, other);
    return Done();
}

ActionResult AnswerApplication(Call& call) {
    enum { kDeclined = 2 };
    // The id is taken from the player's own applicants, so nobody can be made a friend without
    // having applied. It is copied out because the entry itself is erased below.
    const int id = RequireById(call.account.applicants, call.Int("UserIdApplied")).id;
    Editor other = call.world.Edit(id);
    // The reply makes the screen drop the applicant's entry, and the new friend's with it if that came first.
    call.order = ReplyOrder::BeforePushes;
    // Any value but 1 declines, and the application is then removed from both accounts.
    if (call.Int("IsAgree") != 1) {
        EraseById(call.account.applicants, id);
        EraseById(other.account.applied, call.account.id);
        return {{"_result", kDeclined}};
    }
    // Both players need room. If either is full, the request fails before the lists are touched,
    // and the application can be answered later.
    Require(HasRoomForFriend(call) && HasRoomForFriend(other));
    AddFriend(call, id);
    AddFriend(other, call.account.id);
    return Done();
}

ActionResult RemoveFriend(Call& call) {
    const int id = call.Int("DelUserId");
    // EraseById reports whether there was such an entry, so one call both checks and removes the
    // friend.
    Require(EraseById(call.account.friends, id), kNoSuchFriend);
    Account& other = call.world.Edit(id).account;
    // The result is not checked, since the other side may have no entry: RunSimulatedPlayers
    // writes a friendship in the player's account alone.
    EraseById(other.friends, call.account.id);
    // Friends made before each was remembered are remembered as they leave.
    RememberFriend(call.account, id);
    RememberFriend(other, call.account.id);
    return Done();
}

// Runs the action for the friend that is named, or for all, as far as today's limit goes. `handled` lists those done.
template <class IsDue, class Action>
ActionResult ForEachGift(Call& call, std::vector<int>& handled, IsDue isDue, Action action) {
    enum { kAlreadyDone = 3, kDailyLimit, kNobodyLeft };
    const int id = call.Int("FriendUserId");
    Require(id == kAllFriends || FindById(call.account.friends, id), kNoSuchFriend);
    // `handled` is the day's list kept in the account, so the limit holds over all of today's
    // requests and not for each one.
    const auto isBelowLimit = [&] { return std::ssize(handled) < call.content.social.giftsPerDay; };
    // Here a reached limit is an error, but in the loop it just ends the work. With a limit of 30,
    // 28 handled and 5 friends due, two are done and the request succeeds.
    Require(isBelowLimit(), kDailyLimit);
    const std::size_t handledBefore = handled.size();
    for (Friendship& friendship : call.account.friends) {
        if ((id == kAllFriends || id == friendship.id) && isDue(friendship) && isBelowLimit()) {
            // Recorded before the action runs. In GiveEnergy this is the same list that isDue
            // reads, so a friend in it is no longer due today.
            handled.push_back(friendship.id);
            action(friendship);
        }
    }
    // Tells apart why nothing was done: a named friend was handled already, or none of the friends
    // was due.
    Require(handled.size() > handledBefore, id == kAllFriends ? kNobodyLeft : kAlreadyDone);
    return Done();
}

ActionResult GiveEnergy(Call& call) {
    // One list serves as the record of who has had a gift today and, as `handled`, as the count
    // for the daily limit.
    std::vector<int>& given = call.account.today.gaveEnergyTo;
    const auto isDue = [&](const Friendship& friendship) { return !Contains(given, friendship.id); };
    return ForEachGift(call, given, isDue, [&](const Friendship& friendship) {
        // The points go to the giver at once, for each gift and whatever becomes of it on the
        // other side.
        call.account.friendPoints += call.content.social.giftPoints;
        if (Friendship* theirs = FindById(call.world.Edit(friendship.id).account.friends, call.account.id)) {
            // A flag and not a count, so gifts that are not taken do not add up: two days' gifts
            // are taken as one.
            theirs->hasGift = true;
        }
    });
}

ActionResult TakeEnergy(Call& call) {
    // What is due depends on the gift waiting, not on today's list; tookEnergyFrom serves here to
    // count towards the daily limit.
    const auto isDue = [](const Friendship& friendship) { return friendship.hasGift; };
    return ForEachGift(call, call.account.today.tookEnergyFrom, isDue, [&](Friendship& friendship) {
        // Cleared as the energy is granted, so the same gift cannot be taken twice.
        friendship.hasGift = false;
        call.Grant({Asset::Energy, 0, call.content.social.giftEnergy});
    });
}

// Only the default tank, since the client would pour the fish of several into one. They are hungry until fed today.
ActionResult VisitTank(Call& call) {
    const int id = RequireById(call.account.friends, call.Int("UserFriendId"), kNoSuchFriend).id;
    // A copy, because the tanks and feeding times are changed below just for this view. Through a
    // reference, the visit would alter the host's own account.
    Account host = *call.world.Find(id);
    std::erase_if(host.tanks, [&](const Tank& tank) { return tank.id != host.defaultTank; });
    for (Fish& fish : host.fish) {
        fish.fed = Contains(call.account.today.fedFishOf, id) ? call.now : DateTime();
    }
    // Built after the changes above, so that the tank records and store fields show the trimmed
    // copy.
    const Profile profile(host, call.content, call.now);
    return Done(
        Merged(TankStoreFields(profile),
               {{"_userFriendId", id}, {"_friendNickName", host.name}, {"Children_1", TankRecords(profile).All()}}));
}

// The shared end of both kinds of help. The callers record the friend in today's list first, which
// is what keeps a reward from being earned twice.
ActionResult RewardHelp(Call& call, Feat feat) {
    const Item item = call.RollItem(call.PickPrize(call.content.social.helpPrizes));
    call.Grant(item);
    call.Count(feat);
    call.account.friendPoints += call.content.social.helpPoints;
    // The reply's names differ from the assets': coins go out as "Silver" and crystals as "Gold",
    // as in the reply to a won level. Any other prize is reported as energy.
    return Done({{item.type == Asset::Gold ? "Silver" : item.type == Asset::Crystal ? "Gold" : "Energy", item.count}});
}

// No more friends a day than a player may have at once, however often friends come and go.
bool MayHelpMoreToday(const Call& call, const std::vector<int>& helped) {
    return std::ssize(helped) < call.content.social.maxFriends;
}

ActionResult FeedFriendsFish(Call& call) {
    enum { kNoneHungry = 2, kNoFodder };
    const int id = RequireById(call.account.friends, call.Int("UserFriendId")).id;
    const std::vector<int>& fed = call.account.today.fedFishOf;
    // An empty tank, a friend already fed today and a reached daily limit all get the same answer
    // below.
    const bool hasFish = call.world.ProfileOf(id).FishCount(call.Int("UserFishbowlId")) > 0;
    Require(hasFish && !Contains(fed, id) && MayHelpMoreToday(call, fed), kNoneHungry);
    // Fodder is spent after the other checks, so a visit that cannot help costs nothing.
    Require(call.Spend({Asset::Prop, kFodderProp}), kNoFodder);
    // The friend's account is not changed. VisitTank reads this list to show that friend's fish as
    // fed for the rest of the day.
    call.account.today.fedFishOf.push_back(id);
    return RewardHelp(call, Feat::TotalFeedFish2Friend);
}

ActionResult CleanFriendsTank(Call& call) {
    enum { kAlreadyClean = 3 };
    const int id = RequireById(call.account.friends, call.Int("UserFriendId"), kNoSuchFriend).id;
    const std::vector<int>& cleaned = call.account.today.cleanedTankOf;
    Require(!Contains(cleaned, id) && MayHelpMoreToday(call, cleaned), kAlreadyClean);
    // Once per friend and day, counted apart from feeding, so the same friend can be helped in
    // both ways on one day.
    call.account.today.cleanedTankOf.push_back(id);
    return RewardHelp(call, Feat::TotalClearFishbowl2Friend);
}

// Ids below the first real one belong to simulated players, who accept applications and send gifts
// through RunSimulatedPlayers.
bool IsSimulated(int id) {
    return id < kFirstRealId;
}

}  // namespace

void KeepNewestApplications(Transaction& world, Account& account) {
    const int most = world.content.social.mostApplications;
    // Runs the same trimming over both lists. The second of each pair is where the other player
    // holds the counterpart: someone in this account's `applicants` has this account in `applied`.
    for (const auto& [list, mirror] :
         {std::pair(&Account::applicants, &Account::applied), std::pair(&Account::applied, &Account::applicants)}) {
        std::vector<Application>& applications = account.*list;
        while (std::ssize(applications) > most) {
            // New applications are added at the end, so the front is the oldest; with a limit of
            // 20 and 22 entries, the first two go. The id is read before the entry is erased.
            const int other = applications.front().id;
            applications.erase(applications.begin());
            // The counterpart is removed only when the other player can be found; the entry here
            // goes in either case.
            if (world.Find(other)) {
                EraseById(world.Edit(other).account.*mirror, account.id);
            }
        }
    }
}

// Plays the part of the simulated players in one account: applications that are due are accepted
// on every call, while gifts and new applicants come only with a new day.
void RunSimulatedPlayers(Editor& player, bool isNewDay) {
    Account& account = player.account;
    const SocialRules& rules = player.content.social;
    // Goes over a copy, because AddFriend erases the application from `applied`, which would upset
    // a loop over the list itself.
    for (const Application& application : std::vector(account.applied)) {
        const bool isDue = player.now >= application.sent + std::chrono::seconds(rules.acceptSeconds);
        // Room is asked for again each time, as every accepted friend takes a place. An
        // application that finds none stays and is tried on a later call.
        if (IsSimulated(application.id) && isDue && HasRoomForFriend(player)) {
            AddFriend(player, application.id);
        }
    }
    if (!isNewDay) {
        return;
    }
    for (Friendship& friendship : account.friends) {
        // The |= leaves a gift from a real friend as it is, and gives one from each simulated
        // friend.
        friendship.hasGift |= IsSimulated(friendship.id);
    }
    // `left` counts tries and not successes: with at most 5 and 3 applicants there are two tries,
    // and a roll that hits a known player is lost. So the loop ends even if no stranger is left.
    // Real applicants count too, and a full list gets no tries.
    for (int left = rules.mostSimulatedApplicants - static_cast<int>(account.applicants.size()); left > 0; --left) {
        const int id = kFirstSimulatedId + player.Roll(0, SimulatedPlayerCount(player.content) - 1);
        if (IsStranger(account, id)) {
            // Written on the player's side alone; the simulated player's account gets no matching
            // entry in `applied`.
            account.applicants.push_back({id, player.now});
        }
    }
}

// The two gift messages are easily confused: BS_Send_Friend_Power gives energy to friends, and
// BS_Give_Friend_Power takes what they gave.
Handlers FriendHandlers() {
    return {
        {BS_UserFriendInfo, ListFriends},
        {BS_Update_Apply_Friend_Info, ListApplicants},
        {BS_Update_Recommend_Friend_Message, Recommend},
        {BS_Search_Friend_Message, Search},
        {BS_Send_Friend_Apply_Message, Apply},
        {BS_Friend_Apply_Agree_Or_Failed_Message, AnswerApplication},
        {BS_Remove_Friend_Message, RemoveFriend},
        {BS_Send_Friend_Power, GiveEnergy},
        {BS_Give_Friend_Power, TakeEnergy},
        {BS_UpdateFriendFishTank, VisitTank},
        {BS_FriendTankFeeding, FeedFriendsFish},
        {BS_FriendTankCleaning, CleanFriendsTank},
    };
}

}  // namespace marlune::server
