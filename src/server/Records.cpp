/*
 * Turns an account's state into the key-value records that the client reads, each stamped with a
 * digest of its values so that two versions can be compared without comparing their fields. A
 * builder reads a profile, or an account and the transaction around it, and puts one record per
 * thing into a RecordSet. The caller then takes the whole set, the records whose stamps differ
 * from another set's, or one stamp for all of them. Tanks carry their fish and ornaments inside
 * them, so a change to a fish also shows in its tank's stamp and in the stamp over all tanks.
 * Nothing is kept between calls, and the accounts are only read.
 */
#include "server/Records.h"

#include <fmt/format.h>
#include <unordered_map>

namespace marlune::server {
namespace {

using std::chrono::seconds;

// The wire has no booleans to speak of: a fact travels as 1 or 0, or as "T" or "F".
int Flag(bool fact) {
    return fact ? 1 : 0;
}

const char* TOrF(bool fact) {
    return fact ? "T" : "F";
}

// Only values are written, not keys, in the order that ToArray gives. The line break after each
// keeps neighbours apart: "1" and "23" become a different text from "12" and "3".
void AppendContent(std::string& content, const ActionResult& record) {
    for (const auto& [key, value] : record.ToArray()) {
        content += value.ToString() + '\n';
        // A value under such a key must be a RecordList. Its records are walked too, stamps
        // included, so a change deep inside reaches the stamp of every record around it.
        if (key.starts_with("Children_")) {
            for (const ActionResult& child : value.As<RecordList>()) {
                AppendContent(content, child);
            }
        }
    }
}

// An FNV-1a hash brought into the range 100000000 to 2099999999. The result therefore has nine or
// ten digits and fits a signed 32-bit integer. Empty content gives a number as well, never an
// empty stamp.
std::string Digest(std::string_view content) {
    constexpr std::uint64_t kLowest = 100'000'000;
    constexpr std::uint64_t kRange = 2'000'000'000;
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : content) {
        // Without the cast, a byte above 127, as in any Chinese text, would be sign-extended where
        // char is signed, and the same content would get another stamp there. The product is meant
        // to wrap at 64 bits.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    }
    return std::to_string(kLowest + hash % kRange);
}

// The client lights its red dot by the last pool in the list, so a pool with a free draw ready goes last.
RecordList DrawCooldowns(const Profile& player) {
    RecordList waiting;
    RecordList ready;
    for (const SummonPool& pool : player.content.summons.pools) {
        // The list is indexed by pool id less one, so pool ids start at 1, and a pool without an
        // entry makes this throw.
        const DateTime readyAt = player.account.freeDraws.at(pool.id - 1);
        // A pool is ready from the very second it is due. A ready pool is sent with an empty time,
        // a waiting one with the time itself and not what is left of it, so the entry changes when
        // the pool becomes ready and not with every second.
        const bool isReady = readyAt <= player.now;
        (isReady ? ready : waiting)
            .push_back({{"DrawType", pool.id}, {"FreeDrawCDTime", isReady ? "" : FormatDateTime(readyAt)}});
    }
    // Each group keeps the order of the content: if pools 1 and 3 are ready and 2 is waiting, the
    // list is 2, 1, 3.
    waiting.insert(waiting.end(), ready.begin(), ready.end());
    return waiting;
}

// Some fields depend on the time as well as on the account. A fish fed at 12:00:00 with
// fullSeconds at 3600 is hungry from 13:00:00 on, and its stamp changes then although nobody
// touched it.
ActionResult FishFields(const Profile& player, const Fish& fish) {
    const Content& content = player.content;
    const FishBaseInfo& kind = content.FishKind(fish.kind);
    const FishSkills& skills = content.SkillsOf(fish.kind);
    const PassiveSkill& passive = content.PassiveSkillOf(fish.kind);
    // Negative when the fish is not in the line-up. The position is sent as 0 in that case, the
    // same as for the first place, so only IsFighting tells the two apart.
    const int position = player.PositionOf(fish.id);
    return {
        {"FishId", fish.id},
        {"FishTypeId", fish.kind},
        {"FishbowlId", fish.tank},
        {"FishbowlTypeId", fish.tank},
        {"FishLevel", fish.level},
        {"FishGrowHours", static_cast<float>(fish.growth)},
        {"FishValuation", player.SaleValue(fish)},
        {"InitFishFightingCapacity", kind.BasicsFightingCapacity},
        {"CurrenrFingtingCapacity", player.Strength(fish)},
        {"AdvancedNumber", fish.advances},
        {"Advanced", Flag(player.MustAdvance(fish))},
        {"Time", FormatDateTime(fish.caught)},
        {"Place", fish.origin},
        {"NewSign", TOrF(fish.isNew)},
        {"FeedTime", FormatDateTime(fish.fed)},
        {"IsFishHunger", TOrF(player.now >= fish.fed + seconds(content.fish.fullSeconds))},
        {"Duration", content.fish.fullSeconds},
        {"AllDuration", content.fish.fullSeconds},
        {"LastPropsId", content.Fodder().ID},
        {"Reproduce", fish.calls},
        {"MaxReproduce", content.Rarity(kind.RareRatioLevel).BreadMaxNum},
        {"ActiveSkillType", skills.active},
        {"ActiveConsumeMP", skills.energy},
        {"PassiveSkillType", skills.passive},
        {"PassiveSkillTotal", player.PassiveValue(fish)},
        {"GrowthVal", passive.growth},
        {"MinSpSkillRewardNumber", passive.least},
        {"MaxSpSkillRewardNumber", passive.most},
        {"IsFighting", Flag(position >= 0)},
        {"BattlePosition", std::max(position, 0)},
    };
}

// The tank's id fills both the tank's id and its type here, as it does for fish and tanks: a tank
// is looked up in the content by its own id.
ActionResult OrnamentFields(const Profile& player, const Ornament& ornament) {
    return {
        {"OrnamentId", ornament.id},
        {"OrnamentTypeId", ornament.kind},
        {"FishbowlId", ornament.tank},
        {"FishbowlTypeId", ornament.tank},
        {"Sign", TOrF(ornament.isPlaced)},
        {"NewSign", TOrF(ornament.isNew)},
        {"BuffLv", player.content.OrnamentKind(ornament.kind).LockLevel},
        {"XPos", ornament.position.x},
        {"YPos", ornament.position.y},
        {"ZPos", ornament.position.z},
        {"XRota", ornament.rotation.x},
        {"YRota", ornament.rotation.y},
        {"ZRota", ornament.rotation.z},
        {"XScale", ornament.scale.x},
        {"YScale", ornament.scale.y},
        {"ZScale", ornament.scale.z},
        {"ReceiveGoldTime", FormatDateTime(ornament.coinsDue)},
    };
}

std::pair<std::string, std::string> NameAndDescription(const Content& content, const Item& item) {
    if (item.type == Asset::Fish) {
        return {content.FishKind(item.id).Name, content.FishKind(item.id).Introduce};
    }
    if (item.type == Asset::Accessory) {
        return {content.OrnamentKind(item.id).Name, content.OrnamentKind(item.id).Introduce};
    }
    // Whatever is neither a fish nor an accessory is looked up as a prop, so an offer of any other
    // type needs a prop under its id.
    return {content.PropKind(item.id).PropName, content.PropKind(item.id).Introduce};
}

// The record's id comes from the item and the shelf together. A price in anything but Asset::Gold
// is sent as diamonds, so a third currency would need a case of its own here.
void AddGoods(RecordSet& set, const Content& content, const Offer& offer, AllEnum::ShopType shelf) {
    using AllEnum::GameCurrencyType;
    using AllEnum::ShopState;
    const int id = ShopId(offer.item, shelf);
    const auto [name, description] = NameAndDescription(content, offer.item);
    // The state while the offer can be bought. A sold-out offer stays in the set with
    // ShopState::Null, so the client gets it as a changed record and not as one that is gone.
    const ShopState onSale = shelf == AllEnum::ShopType::Time ? ShopState::Time : ShopState::Sale;
    set.Add(
        id, "ShopMillisecond",
        {
            {"GoodsId", id},
            {"ClientGoodsType", offer.item.type},
            {"GoodsTypeId", offer.item.id},
            {"GoodsPosition", shelf},
            {"Number", offer.item.count},
            {"GoodsChineseName", name},
            {"GoodsDescribe", description},
            {"Price", static_cast<float>(offer.listPrice)},
            {"DiscountPrice", static_cast<float>(offer.price)},
            {"PriceType", offer.currency == Asset::Gold ? GameCurrencyType::GCT_Gold : GameCurrencyType::GCT_Diamond},
            {"GoodsTag", offer.tag},
            {"SellState", offer.isSoldOut ? ShopState::Null : onSale},
        });
}

// A null entry means the player has never had this kind, and all three signs are 0. An entry not
// yet claimed gives 1, 1, 0 for HandBookSign, NewSign and ReceiveSign, and a claimed one gives 1,
// 0, 1.
void AddCollectionEntry(RecordSet& set, AllEnum::CollectionType type, int kind, const CollectionEntry* entry) {
    constexpr int kTypeStep = 10000;
    // Fish and ornaments share one set, and their kinds may have the same number. The type sets
    // them apart: kind 12 under a type of value 2 gets the id 20012. This holds as long as kinds
    // stay below 10000.
    set.Add(kind + static_cast<int>(type) * kTypeStep, "HandBookMillisecond",
            {
                {"HandBookId", kind},
                {"HandBookType", type},
                {"HandBookSign", Flag(entry != nullptr)},
                {"NewSign", Flag(entry && !entry->isClaimed)},
                {"ReceiveSign", Flag(entry && entry->isClaimed)},
            });
}

AllEnum::AchievementRewardType MedalRewardType(Asset type) {
    using Reward = AllEnum::AchievementRewardType;
    // Every reward that is neither crystal nor gold is announced as an accessory.
    return type == Asset::Crystal ? Reward::Crystal : type == Asset::Gold ? Reward::Coin : Reward::Accessory;
}

}  // namespace

// Take the stamp before it is written into the record, or it would become part of what it is
// computed from.
std::string StampOf(const ActionResult& record) {
    std::string content;
    AppendContent(content, record);
    return Digest(content);
}

// The first record is taken by value, so the caller's own is left as it was. The fields of `more`
// are set after it.
ActionResult Merged(ActionResult record, const ActionResult& more) {
    for (const auto& [key, value] : more.ToArray()) {
        record.Set(key, value);
    }
    return record;
}

void RecordSet::Add(int id, const char* stampKey, ActionResult fields) {
    // Computed before the stamp key is set, so it covers the content alone. With a null key, as
    // for guides and ads, the stamp still serves to compare records here but is not sent among the
    // fields.
    const std::string stamp = StampOf(fields);
    if (stampKey != nullptr) {
        fields.Set(stampKey, stamp);
    }
    records.push_back({id, stamp, std::move(fields)});
}

// Made from the records' stamps in their order, so adding, removing, changing or reordering
// records changes the text that is hashed. Builders must therefore keep a steady order.
std::string RecordSet::Stamp() const {
    std::string content;
    for (const StampedRecord& record : records) {
        content += record.stamp;
    }
    return Digest(content);
}

RecordList RecordSet::All() const {
    // Against an empty set every record counts as new.
    return ChangedSince({});
}

// Gives the records that are new or have another stamp, in this set's order. If `known` has 1 and
// 2, and this set has 1 as it was, 2 with another stamp and a new 3, the result is 2 and 3. An id
// that only `known` has is not reported; GoneSince is for those.
RecordList RecordSet::ChangedSince(const RecordSet& known) const {
    // The first of an id counts, and is found at once: the client's list is as long as it likes.
    std::unordered_map<int, const std::string*> stamps;
    for (const StampedRecord& record : known.records) {
        // try_emplace leaves an existing entry alone, which is what makes the first of an id
        // count. The map points into `known`, which outlives it.
        stamps.try_emplace(record.id, &record.stamp);
    }
    RecordList changed;
    for (const StampedRecord& record : records) {
        const auto old = stamps.find(record.id);
        if (old == stamps.end() || *old->second != record.stamp) {
            changed.push_back(record.fields);
        }
    }
    return changed;
}

ActionResult PlayerFields(const Profile& player) {
    const Account& account = player.account;
    // Energy may lie above the maximum, and that counts as full too.
    const bool isFull = account.energy >= player.MaxEnergy();
    const DateTime nextEnergy = account.energyClock + seconds(player.EnergySeconds());
    // The wire's Gold carries the diamonds and its Silver the coins. The countdown is -1 when
    // energy is full and otherwise at least 1, even if the next point is already due: with the
    // clock at 12:00:00, 300 seconds a point and the time 12:03:20, it is 100.
    ActionResult fields{
        {"NickName", account.name},
        {"HeadIcon", std::to_string(account.icon)},
        {"UserIdOutSide", std::to_string(account.id)},
        {"IsOnlining", true},
        {"Gold", account.diamonds},
        {"Silver", account.coins},
        {"FriendPoint", account.friendPoints},
        {"EnergyNum", account.energy},
        {"MaxEnergyNum", player.MaxEnergy()},
        {"NaturalRecoverEnergySecond", player.EnergySeconds()},
        {"NowCountdown", isFull ? -1 : std::max(1, static_cast<int>(TotalSeconds(nextEnergy - player.now)))},
        {"RecoveryEnergyTime", isFull ? "" : FormatDateTime(nextEnergy)},
        {"ReachLvl", player.ReachedLevel()},
        {"LastIntoLv", account.lastLevel},
        {"LastIntoSeaAreaID", player.SeaArea()},
        // Despite its name, the profile shows it as the star total.
        {"TotalScore", player.Stars()},
        {"DefaultFishbowl", account.defaultTank},
        {"Children_10", DrawCooldowns(player)},
    };
    // The countdown is part of the content, so while energy is refilling this stamp differs from
    // one second to the next.
    fields.Set("UserMillisecond", StampOf(fields));
    return fields;
}

// Builds every tank with all that is in it just for the one stamp, which therefore changes with
// any fish or ornament in a tank.
ActionResult TankStoreFields(const Profile& player) {
    return {
        {"UserFishbowlMillisecond", TankRecords(player).Stamp()},
        {"AddFishbowlCapacity_Or", player.Effect(AllEnum::FishTankEffectType::AddFishNum)},
        {"AddEnergyUpperLimit_Or", player.Effect(AllEnum::FishTankEffectType::AddMaxEnergy)},
    };
}

ActionResult LineUpTotals(const Profile& player) {
    const int positions = static_cast<int>(player.account.lineUp.size());
    int open = 0;
    int filled = 0;
    for (int position = 0; position < positions; ++position) {
        open += Flag(player.IsPositionOpen(position));
        // A 0 in the line-up marks an empty position.
        filled += Flag(player.account.lineUp[position] != 0);
    }
    const int strength = player.LineUpStrength();
    // The line-up's records name the fish and their skills but not their level or strength.
    // Strength is mixed into the stamp so that it also changes when a fish grows stronger without
    // leaving its place.
    return {
        {"_totalFitingCapacity", strength},
        {"_userBattleMillisecond", Digest(LineUpRecords(player).Stamp() + std::to_string(strength))},
        {"AllBattleTotal", positions},
        {"UnlockTotal", open},
        {"BattleTotal", filled},
    };
}

// 1 when no mail is unread, which includes an empty mailbox; a single unread mail makes it 0.
int MailHint(const Profile& player) {
    return Flag(std::ranges::all_of(player.account.mail, &Mail::isRead));
}

ActionResult TankFields(const Profile& player, const Tank& tank) {
    const FishTankBaseInfo& kind = player.content.TankKind(tank.id);
    const int bonus = static_cast<int>(player.Effect(AllEnum::FishTankEffectType::AddFishNum));
    // The MaxFishbowl fields are what this tank holds at present, while the last two come from its
    // kind. The bonus from effects is cut to a whole number and added for fish only: a kind with
    // room for 20 and a bonus of 2 gives 22.
    ActionResult fields{
        {"FishbowlId", tank.id},
        {"FishbowlTypeId", tank.id},
        {"CurrentDecorationDegree", player.Decoration(tank.id)},
        {"FishbowlFCapacity", player.FishCount(tank.id)},
        {"FishbowlOCapacity", player.OrnamentCount(tank.id)},
        {"MaxFishbowlFCapacity", player.FishCapacity(tank)},
        {"MaxFishbowlOCapacity", player.OrnamentCapacity(tank)},
        {"MaxFishNumber", kind.ContainMaxFish + bonus},
        {"MaxOrnamentNumber", kind.ContainMaxAcc},
    };
    // Entry 0 is skipped. The index into passiveSkills is also the value of Passive, so the two
    // must stay in step, and the enumerator's name becomes the field's key, so renaming one
    // changes what is sent.
    for (int skill = 1; skill < std::ssize(player.content.fish.passiveSkills); ++skill) {
        fields.Set(EnumName(static_cast<Passive>(skill)), player.TankPassive(tank.id, static_cast<Passive>(skill)));
    }
    return fields;
}

RecordSet FishRecords(const Profile& player, int tank) {
    RecordSet set;
    for (const Fish& fish : player.account.fish) {
        if (fish.tank == tank) {
            set.Add(fish.id, "FishMillisecond", FishFields(player, fish));
        }
    }
    return set;
}

RecordSet OrnamentRecords(const Profile& player, int tank) {
    RecordSet set;
    for (const Ornament& ornament : player.account.ornaments) {
        if (ornament.tank == tank) {
            set.Add(ornament.id, "OrnamentMillisecond", OrnamentFields(player, ornament));
        }
    }
    return set;
}

RecordSet TankRecords(const Profile& player) {
    RecordSet set;
    for (const Tank& tank : player.account.tanks) {
        ActionResult fields = TankFields(player, tank);
        // Both lists must be in place before Add takes the stamp, or a change to a fish or an
        // ornament would not show in its tank.
        fields.Set("Children_1", FishRecords(player, tank.id).All());
        fields.Set("Children_2", OrnamentRecords(player, tank.id).All());
        set.Add(tank.id, "FishbowlMillisecond", std::move(fields));
    }
    return set;
}

RecordSet LevelRecords(const Profile& player) {
    RecordSet set;
    // Covers the levels below the one reached, which has no result to show yet: having reached 4
    // gives levels 1 to 3, from indices 0 to 2, and having reached 1 gives an empty set. The
    // account must hold a result for each, as the index is not checked.
    for (int level = 1; level < player.ReachedLevel(); ++level) {
        const LevelResult& result = player.account.levels[level - 1];
        set.Add(level, "ScoreItemeMillisecond",
                {{"StageNum", level}, {"StageScoreStar", result.stars}, {"StageScoreDetail", result.score}});
    }
    return set;
}

RecordSet PropRecords(const Profile& player) {
    RecordSet set;
    for (const Prop& prop : player.account.props) {
        set.Add(prop.id, "PropsMillisecond",
                {
                    {"PropsId", prop.id},
                    {"PropsEquipName", prop.id},
                    {"PropsEquipNum", prop.count},
                    {"PropFirstGetTime", FormatDateTime(prop.firstGot)},
                });
    }
    return set;
}

RecordSet GoodsRecords(const Profile& player) {
    RecordSet set;
    for (const Offer& offer : player.account.offers) {
        AddGoods(set, player.content, offer, AllEnum::ShopType::Time);
    }
    // Staples are worked out by the profile and not stored with the account's offers, so they are
    // added separately and on their own shelf.
    for (const Offer& offer : player.Staples()) {
        AddGoods(set, player.content, offer, AllEnum::ShopType::Normal);
    }
    return set;
}

// Has a record for every kind in the content, whether the player has it or not, so a first catch
// changes a record and does not add one.
RecordSet CollectionRecords(const Profile& player) {
    RecordSet set;
    for (const auto& [id, kind] : player.content.fishKinds) {
        AddCollectionEntry(set, AllEnum::CollectionType::Fish, id, FindById(player.account.knownFish, id));
    }
    for (const auto& [id, kind] : player.content.ornamentKinds) {
        AddCollectionEntry(set, AllEnum::CollectionType::Accessory, id, FindById(player.account.knownOrnaments, id));
    }
    return set;
}

RecordSet StoryRecords(const Profile& player) {
    RecordSet set;
    // Every area has a record, even one not reached yet. An area counts as arrived at when its id
    // is not above the current one, so ids must rise in the order in which areas are reached.
    for (const auto& [id, area] : player.content.seaAreas) {
        set.Add(id, "StoryMillisecond",
                {
                    {"StoryTypeId", id},
                    {"NowStoryStar", player.StarsIn(area)},
                    {"IsArriveSeaArea", Flag(player.SeaArea() >= id)},
                    {"StorySign", Flag(player.IsStoryOpen(id, 1))},
                    {"StorySign2", Flag(player.IsStoryOpen(id, 2))},
                    {"StorySign3", Flag(player.IsStoryOpen(id, 3))},
                    {"StoryNewSign", Flag(player.IsStoryNew(id, 1))},
                    {"StoryNewSign2", Flag(player.IsStoryNew(id, 2))},
                    {"StoryNewSign3", Flag(player.IsStoryNew(id, 3))},
                });
    }
    return set;
}

RecordSet MedalRecords(const Profile& player) {
    constexpr int kUnseen = 1;
    constexpr int kSeen = 2;
    const MedalRules& rules = player.content.medals;
    RecordSet set;
    for (const Medal& medal : player.Medals()) {
        const bool isClaimed = Contains(player.account.medalsClaimed, medal.id);
        // The tier indexes the rewards, the targets and the rank names alike, so all three need an
        // entry for every tier.
        const Item& reward = rules.rewards.at(medal.tier);
        const int target = medal.kind->targets[medal.tier];
        // The text is a format string from the content, filled with the target: "Catch {} fish"
        // with 100 gives "Catch 100 fish". It is checked only when it is used, and a malformed one
        // throws. LockSign is 1 once the medal is earned, and NewSign stays 1 until it is claimed,
        // even while it is not earned.
        set.Add(medal.id, "MedalMillisecond",
                {
                    {"MedalId", medal.id},
                    {"MedalType", medal.kind->feat},
                    {"MedalGetCondition", target},
                    {"MedalChineseName", medal.kind->name + rules.ranks.at(medal.tier)},
                    {"MedalDescribe", fmt::format(fmt::runtime(medal.kind->text), target)},
                    {"RewardType", MedalRewardType(reward.type)},
                    {"RewardTypeId", reward.id},
                    {"RewardNumber", reward.count},
                    {"LockSign", Flag(medal.isEarned)},
                    {"ReceiveSign", Flag(isClaimed)},
                    {"NewSign", isClaimed ? kSeen : kUnseen},
                });
    }
    return set;
}

RecordSet GuideRecords(const Profile& player) {
    RecordSet set;
    for (const int id : player.account.guidesDone) {
        set.Add(id, nullptr, {{"GuideId", id}});
    }
    return set;
}

RecordSet LineUpRecords(const Profile& player) {
    RecordSet set;
    for (int position = 0; position < std::ssize(player.account.lineUp); ++position) {
        // Every position is sent, open or not, with its index from 0 as the id. The content must
        // give a level for each, or at() throws.
        ActionResult slot{
            {"BattleType", position},
            {"UnLockCondition", player.content.fish.lineUpLevels.at(position)},
            {"Unlock", Flag(player.IsPositionOpen(position))},
        };
        // An empty position matches no fish and keeps only the three fields above, so the fish's
        // fields are absent and not zero.
        if (const Fish* fish = FindById(player.account.fish, player.account.lineUp[position])) {
            const FishSkills& skills = player.content.SkillsOf(fish->kind);
            slot = Merged(slot, {
                                    {"IsFighting", 1},
                                    {"FishId", fish->id},
                                    {"FishTypeId", fish->kind},
                                    {"FishbowlId", fish->tank},
                                    {"FishbowlTypeId", fish->tank},
                                    {"Rarity", player.content.FishKind(fish->kind).RareRatioLevel},
                                    {"SkillClass", skills.active},
                                    {"ActiveConsumeMP", skills.energy},
                                });
        }
        set.Add(position, "BattleMillisecond", std::move(slot));
    }
    return set;
}

RecordSet CallRecords(const Profile& player) {
    const FishCall& call = player.account.call;
    RecordSet set;
    // The set has exactly one record, under a fixed id, whatever state the call is in. In the
    // Start state the finish time is sent empty.
    set.Add(kFishCallId, "ReproductionMillisecond",
            {
                {"ReproductionId", kFishCallId},
                {"CallType", call.state},
                {"CallFinishTime", call.state == AllEnum::FishCallType::Start ? "" : FormatDateTime(call.finish)},
                {"CallRewardId", call.rewardKind},
                {"CallFishId", call.caller},
            });
    return set;
}

RecordSet AdRecords(const Profile& player) {
    RecordSet set;
    // Relies on the types being numbered from 0 without gaps and on Step being the last. A type
    // added after it would not be sent.
    for (int type = 0; type <= static_cast<int>(AllEnum::AdTypeTime::Step); ++type) {
        // The day's list has one entry per ad watched, so the type's occurrences are its count: 0,
        // 2, 0 gives 2 for type 0.
        const int watched = static_cast<int>(std::ranges::count(player.account.today.ads, type));
        set.Add(type, nullptr,
                {{"AdType", type}, {"NowAdNumber", watched}, {"AdMaxNumber", player.content.economy.adsPerDay}});
    }
    return set;
}

RecordSet MailRecords(const Profile& player) {
    const EconomyRules& rules = player.content.economy;
    RecordSet set;
    for (const Mail& mail : player.account.mail) {
        // Attachments have no stamps of their own. They count in the mail's stamp through
        // Children_1.
        RecordList attachments;
        for (const Item& item : mail.attachments) {
            attachments.push_back({{"GoodsType", item.type}, {"GoodsTypeId", item.id}, {"GoodsNumber", item.count}});
        }
        // The removal date is worked out from the sending date and not stored: mail sent on 3
        // March with mailDays at 7 shows 10 March. Changing that rule changes the stamp of every
        // mail.
        set.Add(mail.id, "MailMillisecond",
                {
                    {"MailId", mail.id},
                    {"Title", mail.title},
                    {"Content", mail.text},
                    {"FromUserName", rules.mailSender},
                    {"Children_1", attachments},
                    {"IsRead", Flag(mail.isRead)},
                    {"ReceiveSign", Flag(mail.isClaimed)},
                    {"SendDate", FormatDateTime(mail.sent)},
                    {"RemoveDate", FormatDateTime(mail.sent + std::chrono::days(rules.mailDays))},
                });
    }
    return set;
}

// The part that friends and applicants have in common; each adds its own relation to it.
ActionResult PlayerCard(const Profile& other) {
    return {
        {"HeadIcon", std::to_string(other.account.icon)},
        {"NickName", other.account.name},
        {"ReachLvl", other.ReachedLevel()},
        {"UnlockFishNumber", static_cast<int>(other.account.knownFish.size())},
    };
}

RecordSet FriendRecords(const Account& player, const Transaction& world) {
    constexpr int kGiftWaiting = 2;
    // Some of the simulated players always seem to be playing.
    constexpr int kSimulatedOnlineOneIn = 4;
    RecordSet set;
    for (const Friendship& friendship : player.friends) {
        const int id = friendship.id;
        const Profile other = world.ProfileOf(id);
        // A simulated player's presence follows from his id alone, so it does not flicker between
        // requests: 1004 is online and 1005 is not.
        const bool isOnline = other.account.isSimulated ? id % kSimulatedOnlineOneIn == 0 : world.online.contains(id);
        // Whole minutes, rounded down, so 125 seconds count as 2. A last login later than `now`
        // would give a negative number, which is sent as 0. An offline friend's stamp changes as
        // the minutes pass.
        const auto absence = std::chrono::floor<std::chrono::minutes>(world.now - other.account.lastLogin);
        // IsClear and GiftEnergy come from the player's own lists for today, while the waiting
        // gift belongs to the friendship. IsClear is 1 as long as the player has not yet cleaned
        // this friend's tank today.
        set.Add(id, "FriendMillisecond",
                Merged(PlayerCard(other),
                       {
                           {"UserId", id},
                           {"UserIdOutSide", std::to_string(id)},
                           {"FriendEnumType", AllEnum::FriendType::Friend},
                           {"TotalStar", other.Stars()},
                           {"IsOnlining", isOnline},
                           {"DurationLeaveTime", isOnline ? 0 : std::max(0, static_cast<int>(absence.count()))},
                           {"IsClear", Flag(!Contains(player.today.cleanedTankOf, id))},
                           {"ReceiceEnergy", friendship.hasGift ? kGiftWaiting : 0},
                           {"GiftEnergy", Flag(Contains(player.today.gaveEnergyTo, id))},
                       }));
    }
    return set;
}

// The applicant's account id serves as the record's id. Neither presence nor absence is included,
// so time passing alone does not change these stamps.
RecordSet ApplicantRecords(const Account& player, const Transaction& world) {
    RecordSet set;
    for (const Application& application : player.applicants) {
        const ActionResult relation{{"UserApplied", application.id}, {"FriendEnumType", AllEnum::FriendType::Apply}};
        set.Add(application.id, "FriendAppliedMillisecond",
                Merged(PlayerCard(world.ProfileOf(application.id)), relation));
    }
    return set;
}

}  // namespace marlune::server
