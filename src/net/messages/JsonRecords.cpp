/*
 * Names the fields of the small records nested in the message classes. Each ListFields hands a
 * FieldList pairs of key and member in a fixed order. None of these keys is a request field of its
 * own in the layouts: the owning message has a single text field there, such as JsonFishbowlDesign
 * for 23004.
 */
#include "net/messages/Actions.h"

namespace marlune {

// The tank is not among the keys; the 23004 request gives FishbowlId once, beside the text.
void Action23004::JsonFishbowlDesign::ListFields(FieldList& fields) {
    fields.Add("OrnamentId", OrnamentId);
    fields.Add("XPos", XPos);
    fields.Add("YPos", YPos);
    fields.Add("ZPos", ZPos);
    fields.Add("XRota", XRota);
    fields.Add("YRota", YRota);
    fields.Add("ZRota", ZRota);
    fields.Add("XScale", XScale);
    fields.Add("YScale", YScale);
    fields.Add("ZScale", ZScale);
}

// The keys say Anorther, while the request field of 23005 says Another. They are separate strings,
// so renaming a member must leave its key alone.
void Action23005::JsonSwitchToAnortherFishbowl::ListFields(FieldList& fields) {
    fields.Add("JsonSwitchToAnortherFishbowlType", JsonSwitchToAnortherFishbowlType);
    fields.Add("JsonSwitchToAnortherId", JsonSwitchToAnortherId);
    fields.Add("JsonSwitchToAnortherFishbowlFishbowlId", JsonSwitchToAnortherFishbowlFishbowlId);
}

// Differs from the record of 23022 by the last key, the tank to put the reward in. Both messages
// name their text field JsonPassReward.
void Action23006::JsonPassReward::ListFields(FieldList& fields) {
    fields.Add("JsonPassRewardType", JsonPassRewardType);
    fields.Add("JsonPassRewardTypeId", JsonPassRewardTypeId);
    fields.Add("JsonPassRewardNumber", JsonPassRewardNumber);
    fields.Add("JsonPassRewardPutInFishbowlId", JsonPassRewardPutInFishbowlId);
}

void Action23020::JsonSwapSilver::ListFields(FieldList& fields) {
    fields.Add("JsonSwapType", JsonSwapType);
    fields.Add("JsonSwapId", JsonSwapId);
    fields.Add("JsonSwapFishbowlId", JsonSwapFishbowlId);
}

void Action23022::JsonPassRewardSell::ListFields(FieldList& fields) {
    fields.Add("JsonPassRewardType", JsonPassRewardType);
    fields.Add("JsonPassRewardTypeId", JsonPassRewardTypeId);
    fields.Add("JsonPassRewardNumber", JsonPassRewardNumber);
}

void Action24022::ShopSyn::ListFields(FieldList& fields) {
    fields.Add("ShopMillisecond", ShopMillisecond);
    fields.Add("ShopId", ShopId);
}

void Action24041::LvBuyProps::ListFields(FieldList& fields) {
    fields.Add("PropsTypeId", PropsTypeId);
    fields.Add("PropId", PropId);
}

void Action24042::JsonNewSign::ListFields(FieldList& fields) {
    fields.Add("JsonId", JsonId);
    fields.Add("JsonType", JsonType);
    fields.Add("JsonFishbowl", JsonFishbowl);
}

// Has a type besides the id and the millisecond value, since the sync of 24049 covers many kinds
// of record; ShopSyn deals with one kind and has no type.
void Action24049::JsonChangeInfo::ListFields(FieldList& fields) {
    fields.Add("JsonType", JsonType);
    fields.Add("JsonTypeId", JsonTypeId);
    fields.Add("JsonMillisecond", JsonMillisecond);
}

void Action24059::FriendInfoChange::ListFields(FieldList& fields) {
    fields.Add("Millisecond", Millisecond);
    fields.Add("UserId", UserId);
}

// The same shape as FriendInfoChange, but the user's key is UserIdApplied, as in the requests of
// 28603 and 28609.
void Action24061::FriendAppliedChange::ListFields(FieldList& fields) {
    fields.Add("Millisecond", Millisecond);
    fields.Add("UserIdApplied", UserIdApplied);
}

// Lists the id ahead of the millisecond value, the reverse of FriendInfoChange.
void Action24068::MailChange::ListFields(FieldList& fields) {
    fields.Add("MailId", MailId);
    fields.Add("MailMillisecond", MailMillisecond);
}

void Action24082::AddAlterUserBattle::ListFields(FieldList& fields) {
    fields.Add("Millisecond", Millisecond);
    fields.Add("BattleId", BattleId);
}

void Action24090::UserReproductionChange::ListFields(FieldList& fields) {
    fields.Add("ReproductionMillisecond", ReproductionMillisecond);
    fields.Add("ReproductionId", ReproductionId);
}

// Only a type and a number; the figures of the level itself are separate fields of the 38201
// request.
void Action38201::CustomsClearance::ListFields(FieldList& fields) {
    fields.Add("Type", Type);
    fields.Add("Number", Number);
}

}  // namespace marlune
