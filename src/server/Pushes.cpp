/*
 * Turns the difference between two states of an account into the messages that bring a client from
 * one to the other. PushesBetween hands both states to Differences, which compares them kind by
 * kind, largely as stamped record sets: ChangedSince gives the records to send and GoneSince the
 * ids to remove. The removal builders that take a player stamp their message from that state, so
 * they need the one after the change. GuideUpdate stands apart from the comparison.
 */
#include "server/Pushes.h"

#include <unordered_set>

#include "net/ProtocolMessageDefine.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

constexpr int kApply = 1;

RecordList IdRecords(const char* key, const std::vector<int>& ids) {
    RecordList records;
    for (const int id : ids) {
        records.push_back({{key, id}});
    }
    return records;
}

// The lists hold what the message's variant of the tank record carries.
Push TankPush(int id, const Profile& player, const Tank& tank, const ActionResult& lists) {
    ActionResult record = Merged(TankFields(player, tank), lists);
    const RecordSet tanks = TankRecords(player);
    // The stamp is the one that the tank has in the player's whole set, not one made from this
    // record. The lookup is unchecked, so the tank must be one of the player's.
    record.Set("FishbowlMillisecond", FindById(tanks.records, tank.id)->stamp);
    return {id, Merged(TankStoreFields(player), {{"_result", kApply}, {"Children_1", RecordList{record}}})};
}

// A client skips a tank whose stamp it has already, so all but the last push about a tank get a passing one.
void GivePassingStamp(Push& push) {
    // The passing stamp is made from the record as it stands, its lists included. The list is then
    // rewritten with this record alone, which loses nothing because TankPush puts exactly one tank
    // in it.
    ActionResult tank = push.body.Get<RecordList>("Children_1").front();
    tank.Set("FishbowlMillisecond", StampOf(tank));
    push.body.Set("Children_1", RecordList{tank});
}

// Both profiles are read with the same content and time, so that a difference comes from the
// accounts and not from the clock. Collect gives the pushes away, so an object serves for one
// comparison.
class Differences {
public:
    Differences(const Account& before, const Account& after, const Transaction& world)
        : m_World(world), m_Old(before, world.content, world.now), m_New(after, world.content, world.now) {}

    // A client takes one push a frame. Those that a held reply waits for go first.
    Pushes Collect() {
        AddChanged(BS_GameOneFishCallInfoUpdate, "_userReproductionMillisecond", CallRecords);
        AddPlayer();
        AddChanged(BS_GameOneLevelInfoUpdate_Message, "UserScoreMillisecond", LevelRecords);
        AddChanged(BS_GameOnePropInfoUpdate_Message, "UserBagMillisecond", PropRecords);
        AddTanks();
        AddLineUp();
        AddGoods();
        AddAds();
        AddMail();
        AddFriends();
        AddChanged(BS_GameOneCollectionInfoUpdate, "UserHandBookMillisecond", CollectionRecords);
        AddChanged(BS_GameOneStoryInfoUpdate, "UserStrotyMillisecond", StoryRecords);
        AddMedals();
        return std::move(m_Pushes);
    }

private:
    // The stamp is that of the whole current list, though only the changed records travel with it.
    void AddChanged(int id, const char* stampKey, RecordSet (*recordsOf)(const Profile&)) {
        const RecordSet current = recordsOf(m_New);
        if (const RecordList changed = current.ChangedSince(recordsOf(m_Old)); !changed.empty()) {
            m_Pushes.push_back({id, {{"_result", kApply}, {stampKey, current.Stamp()}, {"Children_1", changed}}});
        }
    }

    void AddPlayer() {
        const ActionResult fields = PlayerFields(m_New);
        if (StampOf(fields) != StampOf(PlayerFields(m_Old))) {
            m_Pushes.push_back({BS_GameUserInfoUpdate_Message, fields});
        }
    }

    // Makes up to four pushes: fish gone, fish changed, ornaments changed, and the whole tank. The
    // whole tank comes last, so that it is the one to keep the real stamp in AddTanks.
    Pushes PushesAbout(const Tank& tank) const {
        const RecordSet oldFish = FishRecords(m_Old, tank.id);
        const RecordSet fish = FishRecords(m_New, tank.id);
        const RecordSet ornaments = OrnamentRecords(m_New, tank.id);
        Pushes pushes;
        if (const std::vector<int> gone = GoneSince(oldFish, fish); !gone.empty()) {
            pushes.push_back(FishRemoval(m_New, tank, gone));
        }
        if (const RecordList changed = fish.ChangedSince(oldFish); !changed.empty()) {
            pushes.push_back(TankPush(BS_GameOneFishInfoUpdate_Message, m_New, tank, {{"Children_1", changed}}));
        }
        if (const RecordList changed = ornaments.ChangedSince(OrnamentRecords(m_Old, tank.id)); !changed.empty()) {
            pushes.push_back(TankPush(BS_GameOneAccessoryInfoUpdate_Message, m_New, tank, {{"Children_2", changed}}));
        }
        // A new tank has no old one, so that is checked before `old` is followed. A new tank or a
        // changed capacity sends every fish and ornament, besides what the pushes above carry.
        const Tank* old = FindById(m_Old.account.tanks, tank.id);
        if (!old || m_Old.FishCapacity(*old) != m_New.FishCapacity(tank) ||
            m_Old.OrnamentCapacity(*old) != m_New.OrnamentCapacity(tank)) {
            const ActionResult lists{{"Children_1", fish.All()}, {"Children_2", ornaments.All()}};
            pushes.push_back(TankPush(BS_GameOneFishTankInfoUpdate_Message, m_New, tank, lists));
        }
        return pushes;
    }

    void AddTanks() {
        for (const Tank& tank : m_New.account.tanks) {
            Pushes pushes = PushesAbout(tank);
            for (Push& push : pushes) {
                // A tank that lost one fish while another changed gets two pushes: the removal
                // takes a passing stamp and the change keeps the real one. A single push is left
                // as it is.
                if (&push != &pushes.back()) {
                    GivePassingStamp(push);
                }
                m_Pushes.push_back(std::move(push));
            }
        }
    }

    void AddLineUp() {
        const ActionResult totals = LineUpTotals(m_New);
        if (StampOf(totals) != StampOf(LineUpTotals(m_Old))) {
            // The totals decide whether anything is sent, so this list may be empty.
            const RecordList slots = LineUpRecords(m_New).ChangedSince(LineUpRecords(m_Old));
            m_Pushes.push_back(
                {BS_GameOneFishBattleInfoUpdate, Merged(totals, {{"_result", kApply}, {"Children_1", slots}})});
        }
    }

    void AddGoods() {
        // While the offers are equal, no goods records are built and none are pushed.
        if (m_Old.account.offers == m_New.account.offers) {
            return;
        }
        if (const std::vector<int> gone = GoneSince(GoodsRecords(m_Old), GoodsRecords(m_New)); !gone.empty()) {
            m_Pushes.push_back(GoodsRemoval(gone));
        }
        AddChanged(BS_UpdateUserShopInfo, "UserShopMillisecond", GoodsRecords);
    }

    void AddAds() {
        for (const ActionResult& counter : AdRecords(m_New).ChangedSince(AdRecords(m_Old))) {
            m_Pushes.push_back({BS_UpdateUserAdInfo, Merged(counter, {{"_result", kApply}})});
        }
    }

    void AddMail() {
        const RecordSet old = MailRecords(m_Old);
        const RecordSet current = MailRecords(m_New);
        if (const std::vector<int> gone = GoneSince(old, current); !gone.empty()) {
            m_Pushes.push_back(MailRemoval(m_New, gone));
        }
        // A changed hint is sent even when no mail changed, and then with an empty list.
        if (const RecordList changed = current.ChangedSince(old);
            !changed.empty() || MailHint(m_Old) != MailHint(m_New)) {
            m_Pushes.push_back({BS_UpdateUserAllMail, MailList(m_New, changed)});
        }
    }

    void AddFriends() {
        const RecordSet old = FriendRecords(m_Old.account, m_World);
        const RecordSet current = FriendRecords(m_New.account, m_World);
        // Swapping the two sides makes the same function find the newcomers: from friends 1 and 2
        // to friends 2 and 3, `gone` holds 1 and `added` holds 3.
        const std::vector<int> gone = GoneSince(old, current);
        const std::vector<int> added = GoneSince(current, old);
        if (!gone.empty() || !added.empty()) {
            Push push = FriendRemoval(m_New.account, m_World, gone);
            RecordList newcomers;
            for (const int id : added) {
                newcomers.push_back(NewFriendRecord(FindById(current.records, id)->fields));
            }
            // FriendRemoval leaves this key free, so that one message both removes and adds.
            push.body.Set("Children_1", newcomers);
            m_Pushes.push_back(push);
        }
        // Only this form has the energy gifts.
        if (const RecordList changed = current.ChangedSince(old); !changed.empty()) {
            m_Pushes.push_back({BS_UserFriendInfo, FriendList(current, changed)});
        }
        const RecordSet applicants = ApplicantRecords(m_New.account, m_World);
        if (!applicants.ChangedSince(ApplicantRecords(m_Old.account, m_World)).empty()) {
            m_Pushes.push_back({BS_Update_Apply_Friend_Info, ApplicantList(applicants)});
        }
    }

    static ActionResult NewFriendRecord(const ActionResult& listed) {
        ActionResult record{{"FriendNickName", listed["NickName"]}};
        for (const char* key : {"UserId", "IsClear", "HeadIcon", "UserIdOutSide", "ReachLvl", "IsOnlining",
                                "DurationLeaveTime", "UnlockFishNumber", "TotalStar"}) {
            record.Set(key, listed[key]);
        }
        // Last, because the stamp is made from the fields set so far.
        record.Set("FriendMillisecond", StampOf(record));
        return record;
    }

    void AddMedals() {
        const std::vector<Medal> old = m_Old.Medals();
        std::vector<int> earned;
        for (const Medal& medal : m_New.Medals()) {
            // The lookup is unchecked: a medal that is earned now must be in the old profile's
            // list too, earned or not.
            if (medal.isEarned && !FindById(old, medal.id)->isEarned) {
                earned.push_back(medal.id);
            }
        }
        // A claim alone can send the list but not the second message, which is for newly earned
        // medals.
        if (!earned.empty() || m_Old.account.medalsClaimed != m_New.account.medalsClaimed) {
            AddChanged(BS_GameOneAchievementInfoUpdate, "UserMedalMillisecond", MedalRecords);
        }
        if (!earned.empty()) {
            m_Pushes.push_back(
                {BS_ShowAchievement, {{"_result", kApply}, {"Children_1", IdRecords("MedalId", earned)}}});
        }
    }

    const Transaction& m_World;
    const Profile m_Old;
    const Profile m_New;
    Pushes m_Pushes;
};

}  // namespace

Pushes PushesBetween(const Account& before, const Account& after, const Transaction& world) {
    return before == after ? Pushes() : Differences(before, after, world).Collect();
}

Push FishRemoval(const Profile& player, const Tank& tank, const std::vector<int>& fishIds) {
    return TankPush(BS_GameOneFishInfoRemove_Message, player, tank, {{"Children_1", IdRecords("JsonSwapId", fishIds)}});
}

Push GoodsRemoval(const std::vector<int>& shopIds) {
    // The id is taken apart by the two steps: were they 10,000 and 100, the id 30,205 would give
    // 3, 2 and 5.
    RecordList keys;
    for (const int id : shopIds) {
        keys.push_back({
            {"GoodsId", id},
            {"ClientGoodsType", id / kShopAssetStep},
            {"GoodsPosition", id % kShopAssetStep / kShopShelfStep},
            {"GoodsTypeId", id % kShopShelfStep},
        });
    }
    return {BS_DeleteUserShopItemInfo, {{"_result", kApply}, {"Children_1", keys}}};
}

Push MailRemoval(const Profile& player, const std::vector<int>& mailIds) {
    const ActionResult body{
        {"_result", kApply},
        {"UserMailMillisecond", MailRecords(player).Stamp()},
        {"Children_1", IdRecords("MailId", mailIds)},
    };
    return {BS_RemoveUserMailInfo, body};
}

Push FriendRemoval(const Account& player, const Transaction& world, const std::vector<int>& userIds) {
    const ActionResult body{
        {"_result", kApply},
        {"UserFriendMillisecond", FriendRecords(player, world).Stamp()},
        {"Children_2", IdRecords("UserId", userIds)},
    };
    return {BS_RemoveAndUpdateFreindList, body};
}

Push GuideUpdate(const Profile& player) {
    const RecordSet guides = GuideRecords(player);
    // The stamp is the clock's count plus the number of guides, as text: a count of 5,000 gives
    // 5003 with three guides and 5004 with four, so a list that grows within one tick still gets a
    // new one.
    const ActionResult body{
        {"_result", kApply},
        {"Speed", player.account.guideProgress},
        // The client moves its progress by itself, so it must take this even when it has the list already.
        {"UserGuideMillisecond", std::to_string(player.now.time_since_epoch().count() + std::ssize(guides.records))},
        {"Children_1", guides.All()},
    };
    return {BS_User_Guide_Data_Update_Message, body};
}

ActionResult MailList(const Profile& player, const RecordList& mail) {
    // `mail` may be only a part of the player's mail, but the stamp covers all of it.
    return {
        {"_result", kApply},
        {"UserMailType", MailHint(player)},
        {"UserMailMillisecond", MailRecords(player).Stamp()},
        {"Children_1", mail},
    };
}

ActionResult FriendList(const RecordSet& friends, const RecordList& listed) {
    return {{"_result", kApply}, {"UserFriendMillisecond", friends.Stamp()}, {"Children_1", listed}};
}

ActionResult ApplicantList(const RecordSet& applicants) {
    return {
        {"_result", kApply}, {"UserFriendAppliedMillisecond", applicants.Stamp()}, {"Children_1", applicants.All()}};
}

// Compares ids alone, so a record that merely changed is not gone. The answer keeps the order of
// `known`, and an empty `current` gives every id in it.
std::vector<int> GoneSince(const RecordSet& known, const RecordSet& current) {
    std::unordered_set<int> ids;
    for (const StampedRecord& record : current.records) {
        ids.insert(record.id);
    }
    std::vector<int> gone;
    for (const StampedRecord& record : known.records) {
        if (!ids.contains(record.id)) {
            gone.push_back(record.id);
        }
    }
    return gone;
}

}  // namespace marlune::server
