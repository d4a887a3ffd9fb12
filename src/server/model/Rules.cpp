/*
 * Names the fields of each rule type for the code that reads and writes them by name. The strings
 * are the keys in the data, so renaming one means changing the data with it, and a new member has
 * no part in this until it is added here. Types within types are reached through their own
 * ListFields, from the large rule sets down to a single Prize or Letter.
 */
#include "server/model/Rules.h"

namespace marlune::server {

void Letter::ListFields(FieldList& fields) {
    fields.Add("title", title);
    fields.Add("text", text);
    fields.Add("attachments", attachments);
}

// maxEnergy and energySeconds are the values before tank effects, which Profile applies on top.
// The length of storyStars also sets how many parts each story has.
void EconomyRules::ListFields(FieldList& fields) {
    fields.Add("starterItems", starterItems);
    fields.Add("maxEnergy", maxEnergy);
    fields.Add("energySeconds", energySeconds);
    fields.Add("levelEnergy", levelEnergy);
    fields.Add("lastTutorialLevel", lastTutorialLevel);
    fields.Add("extraMovesPrice", extraMovesPrice);
    fields.Add("coinsPerWin", coinsPerWin);
    fields.Add("coinsPerStar", coinsPerStar);
    fields.Add("scalesPerStar", scalesPerStar);
    fields.Add("diamondsForThreeStars", diamondsForThreeStars);
    fields.Add("adsPerDay", adsPerDay);
    fields.Add("adEnergy", adEnergy);
    fields.Add("adDiamonds", adDiamonds);
    fields.Add("collectionCoins", collectionCoins);
    fields.Add("storyStars", storyStars);
    fields.Add("ornamentCoinSeconds", ornamentCoinSeconds);
    fields.Add("ornamentSpots", ornamentSpots);
    fields.Add("mailSender", mailSender);
    fields.Add("mailDays", mailDays);
    fields.Add("welcomeLetter", welcomeLetter);
    fields.Add("overflowLetter", overflowLetter);
}

// Has no id of its own: its place in FishRules::passiveSkills ties it to a skill, so the entries
// there must keep the order of the enum.
void PassiveSkill::ListFields(FieldList& fields) {
    fields.Add("value", value);
    fields.Add("growth", growth);
    fields.Add("tankLimit", tankLimit);
    fields.Add("least", least);
    fields.Add("most", most);
}

// Says only which passive skill a kind of fish has. The numbers behind it are in PassiveSkill,
// shared by all kinds with that skill.
void FishSkills::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("active", active);
    fields.Add("energy", energy);
    fields.Add("passive", passive);
}

// lineUpLevels needs an entry for each position of the line-up, since Profile looks it up with a
// check that throws. The length of scalesPerFish decides for how many rarities a preset hands out
// universal scales.
void FishRules::ListFields(FieldList& fields) {
    fields.Add("lineUpLevels", lineUpLevels);
    fields.Add("benchPercent", benchPercent);
    fields.Add("refundPercent", refundPercent);
    fields.Add("fullSeconds", fullSeconds);
    fields.Add("callSeconds", callSeconds);
    fields.Add("callSameKindPercent", callSameKindPercent);
    fields.Add("scalesPerUpgrade", scalesPerUpgrade);
    fields.Add("scalesPerFish", scalesPerFish);
    fields.Add("passiveSkills", passiveSkills);
    fields.Add("kinds", kinds);
}

// ids starts as a single 0, which serves the types that have no ids.
void Prize::ListFields(FieldList& fields) {
    fields.Add("chance", chance);
    fields.Add("tier", tier);
    fields.Add("type", type);
    fields.Add("ids", ids);
    fields.Add("count", count);
    fields.Add("most", most);
}

void SummonPool::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("price", price);
    fields.Add("tenPrice", tenPrice);
    fields.Add("freeSeconds", freeSeconds);
    fields.Add("ad", ad);
    fields.Add("prizes", prizes);
}

// The id is that of the prop which is the box, and a preset grants it like any other prop.
void PropBox::ListFields(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("prize", prize);
}

void SummonRules::ListFields(FieldList& fields) {
    fields.Add("firstDraw", firstDraw);
    fields.Add("pools", pools);
    fields.Add("boxes", boxes);
}

void Shelf::ListFields(FieldList& fields) {
    fields.Add("slots", slots);
    fields.Add("type", type);
    fields.Add("ids", ids);
    fields.Add("count", count);
}

// The order of staples is the order in which Profile::Staples offers them.
void ShopRules::ListFields(FieldList& fields) {
    fields.Add("staples", staples);
    fields.Add("mostPerPurchase", mostPerPurchase);
    fields.Add("firstOrnament", firstOrnament);
    fields.Add("shelves", shelves);
    fields.Add("fishPriceFactor", fishPriceFactor);
    fields.Add("refreshPrice", refreshPrice);
    fields.Add("salePercent", salePercent);
    fields.Add("hotPercent", hotPercent);
    fields.Add("discounts", discounts);
}

void MonthPrize::ListFields(FieldList& fields) {
    fields.Add("days", days);
    fields.Add("item", item);
}

void CheckInRules::ListFields(FieldList& fields) {
    fields.Add("firstWeek", firstWeek);
    fields.Add("month", month);
    fields.Add("monthPrizes", monthPrizes);
    fields.Add("makeUpPrice", makeUpPrice);
}

// Each target makes one medal, and its position is the tier. Moving a target therefore changes
// which medal an id means. The feat picks the counter in the account and forms the rest of the id.
void MedalKind::ListFields(FieldList& fields) {
    fields.Add("feat", feat);
    fields.Add("name", name);
    fields.Add("text", text);
    fields.Add("targets", targets);
    fields.Add("event", event);
}

void MedalRules::ListFields(FieldList& fields) {
    fields.Add("ranks", ranks);
    fields.Add("rewards", rewards);
    fields.Add("kinds", kinds);
}

// The name lists define the simulated players. Adding a first name shifts the pairs: index 20 is
// the first name 0 with last name 1 among 20 first names, but first name 20 with last name 0 among
// 21.
void SocialRules::ListFields(FieldList& fields) {
    fields.Add("maxFriends", maxFriends);
    fields.Add("giftsPerDay", giftsPerDay);
    fields.Add("giftEnergy", giftEnergy);
    fields.Add("giftPoints", giftPoints);
    fields.Add("helpPrizes", helpPrizes);
    fields.Add("helpPoints", helpPoints);
    fields.Add("listLength", listLength);
    fields.Add("rankingLength", rankingLength);
    fields.Add("iconCount", iconCount);
    fields.Add("longestName", longestName);
    fields.Add("newPlayerName", newPlayerName);
    fields.Add("firstNames", firstNames);
    fields.Add("lastNames", lastNames);
    fields.Add("acceptSeconds", acceptSeconds);
    fields.Add("mostSimulatedApplicants", mostSimulatedApplicants);
    fields.Add("mostApplications", mostApplications);
    fields.Add("applicationsPerDay", applicationsPerDay);
}

}  // namespace marlune::server
