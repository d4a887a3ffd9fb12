/*
 * Gives a FieldList the name and the value of every field of the account's records, so that one
 * list per type serves whatever works on records through their fields. The lists are nested:
 * Account adds its tanks, fish, mail and daily counts as fields, and those types have lists of
 * their own here. Each list follows its struct field by field, in the order of declaration, and
 * has to be kept level with it by hand. StarsOf stands apart and only sums up what the levels
 * hold.
 */
#include "server/model/Account.h"

namespace marlune::server {

// Both an Offer's item and a Mail's attachments are made of these, so a change to this list
// reaches the shop and the mail alike.
void Item::ListFields(FieldList& fields) {
    fields.Add("type", type);
    fields.Add("id", id);
    fields.Add("count", count);
}

void Fish::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("kind", kind);
    // A fish names its tank, while a Tank has no list of its fish. Which fish are in a tank is
    // thus found by comparing this id, and the same holds for ornaments.
    fields.Add("tank", tank);
    fields.Add("level", level);
    fields.Add("growth", growth);
    fields.Add("advances", advances);
    fields.Add("calls", calls);
    fields.Add("isNew", isNew);
    fields.Add("origin", origin);
    fields.Add("caught", caught);
    fields.Add("fed", fed);
}

void Ornament::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("kind", kind);
    fields.Add("tank", tank);
    fields.Add("isPlaced", isPlaced);
    fields.Add("isNew", isNew);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
    fields.Add("coinsDue", coinsDue);
}

void Tank::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("fishExpansions", fishExpansions);
    fields.Add("ornamentExpansions", ornamentExpansions);
    fields.Add("departed", departed);
}

void Prop::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("count", count);
    fields.Add("firstGot", firstGot);
}

// There is no id, because the place in Account::levels tells the level: the third entry is level
// 3. Removing or reordering entries would give results to the wrong levels.
void LevelResult::ListFields(FieldList& fields) {
    fields.Add("stars", stars);
    fields.Add("score", score);
}

void Attempt::ListFields(FieldList& fields) {
    fields.Add("isPaid", isPaid);
    fields.Add("continuesBought", continuesBought);
    fields.Add("rewardKind", rewardKind);
    fields.Add("rewardId", rewardId);
}

void Offer::ListFields(FieldList& fields) {
    fields.Add("item", item);
    fields.Add("currency", currency);
    fields.Add("listPrice", listPrice);
    fields.Add("price", price);
    fields.Add("tag", tag);
    fields.Add("isSoldOut", isSoldOut);
}

void CollectionEntry::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("isClaimed", isClaimed);
}

void FishCall::ListFields(FieldList& fields) {
    fields.Add("state", state);
    fields.Add("caller", caller);
    fields.Add("rewardKind", rewardKind);
    fields.Add("finish", finish);
}

void Mail::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("title", title);
    fields.Add("text", text);
    fields.Add("attachments", attachments);
    fields.Add("sent", sent);
    fields.Add("isRead", isRead);
    fields.Add("isClaimed", isClaimed);
}

void Friendship::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("hasGift", hasGift);
}

void Application::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("sent", sent);
}

void Daily::ListFields(FieldList& fields) {
    // The counts below mean something only together with this number, as today and lastDay are
    // both of this type and differ just in their day.
    fields.Add("day", day);
    fields.Add("wasCheckInShown", wasCheckInShown);
    fields.Add("hasCheckedIn", hasCheckedIn);
    fields.Add("hasCheckedInForMonth", hasCheckedInForMonth);
    fields.Add("hasMadeUp", hasMadeUp);
    fields.Add("ads", ads);
    fields.Add("gaveEnergyTo", gaveEnergyTo);
    fields.Add("tookEnergyFrom", tookEnergyFrom);
    fields.Add("fedFishOf", fedFishOf);
    fields.Add("cleanedTankOf", cleanedTankOf);
    fields.Add("applications", applications);
}

void MonthCheckIn::ListFields(FieldList& fields) {
    // June 2024 is 2024 * 100 + 6 = 202406, so a later month always has the higher id.
    fields.Add("id", id);
    fields.Add("days", days);
    fields.Add("claimed", claimed);
}

// The defaulted operator== compares all members of the struct. One that is added there but not
// here would make two accounts unequal without a FieldList ever being told of it.
void Account::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("passport", passport);
    fields.Add("passwordHash", passwordHash);
    fields.Add("deviceHash", deviceHash);
    fields.Add("isSimulated", isSimulated);
    fields.Add("name", name);
    fields.Add("icon", icon);
    fields.Add("lastLogin", lastLogin);
    // Fish, ornaments and mail share this counter, so it belongs with their lists: set back
    // without them, it would hand out ids that are already in use.
    fields.Add("lastId", lastId);
    fields.Add("rolls", rolls);
    fields.Add("coins", coins);
    fields.Add("diamonds", diamonds);
    fields.Add("friendPoints", friendPoints);
    fields.Add("energy", energy);
    fields.Add("energyClock", energyClock);
    fields.Add("levels", levels);
    fields.Add("lastLevel", lastLevel);
    fields.Add("attempt", attempt);
    fields.Add("guideProgress", guideProgress);
    fields.Add("guidesDone", guidesDone);
    fields.Add("defaultTank", defaultTank);
    fields.Add("tanks", tanks);
    fields.Add("fish", fish);
    fields.Add("ornaments", ornaments);
    fields.Add("props", props);
    fields.Add("lineUp", lineUp);
    fields.Add("call", call);
    fields.Add("freeDraws", freeDraws);
    fields.Add("hasDrawn", hasDrawn);
    fields.Add("offers", offers);
    fields.Add("knownFish", knownFish);
    fields.Add("knownOrnaments", knownOrnaments);
    // Chapter 3, part 2 is 32. The parts have to stay below 10, since a part 12 of chapter 3 would
    // give 42, which is chapter 4, part 2.
    fields.Add("storiesRead", storiesRead);
    fields.Add("feats", feats);
    fields.Add("medalsClaimed", medalsClaimed);
    fields.Add("mail", mail);
    fields.Add("friends", friends);
    fields.Add("everFriends", everFriends);
    fields.Add("applicants", applicants);
    fields.Add("applied", applied);
    fields.Add("today", today);
    fields.Add("lastDay", lastDay);
    fields.Add("checkInDays", checkInDays);
    fields.Add("month", month);
    fields.Add("lastMonth", lastMonth);
}

// Counted anew on each call, so no stored total can fall behind the levels. Results of 3, 2 and 3
// stars give 8, and an account without a won level gives 0.
int StarsOf(const Account& account) {
    int stars = 0;
    for (const LevelResult& result : account.levels) {
        stars += result.stars;
    }
    return stars;
}

}  // namespace marlune::server
