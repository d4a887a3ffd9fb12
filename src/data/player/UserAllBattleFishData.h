// The store of the line-up: the fish whose skills the player takes into a level, one slot for each colour.
#pragma once

#include "data/player/CachedRecord.h"

namespace marlune {

struct UserBattleFishInfo {
    static constexpr std::string_view kTypeName = "UserBattleFishInfo";

    // Starts as FBPT_Blue, which is 0, so a slot whose colour was never set is found as the blue
    // one.
    AllEnum::FishBattlePositionType BattlePosType{};
    bool IsUnLockFlag = false;
    int UnLockLevelNo = 0;
    bool IsBattleFlag = false;  // a fish sits in the slot
    int FishID = 0;
    int FishSoleId = 0;
    int RareRatioLevel = 0;
    int FishTankID = 0;
    int FishTankSoleId = 0;
    AllEnum::FishActiveSkillType ActiveSkillType{};
    double SkillEnergyValue = 0;
    // The slot's own stamps play no part in saving, which compares those of UserAllBattleFishInfo.
    // A change to a slot must also move the root's LastModifyTime to be sure of reaching the file.
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

struct UserAllBattleFishInfo {
    static constexpr std::string_view kTypeName = "UserAllBattleFishInfo";

    // Counts the members of FishBattlePositionType, now 4, so the default follows that
    // enumeration.
    int BattleFishMaxNum = static_cast<int>(DescribeEnum(AllEnum::FishBattlePositionType{}).Members().size());
    int CurUnLockNum = 0;
    int CurBattlekNum = 0;
    // Empty in a blank record, and a position in it need not be the colour's number. Find a slot
    // with GetUserBattleFishInfo, which compares BattlePosType.
    SharedList<UserBattleFishInfo> BattleFishInfoList;
    int CurtFightingCapacityTotal = 0;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

class UserAllBattleFishData {
public:
    // Never null: when the file gives nothing, a blank record is made and held.
    std::shared_ptr<UserAllBattleFishInfo> GetUserAllBattleFishInfo();
    std::shared_ptr<UserAllBattleFishInfo> ReadUserAllBattleFishInfo() const;
    void SaveUserAllBattleFishInfo();
    // Passing null empties the store, and the next Get reads the file again.
    void UpdateAllBattleFishInfo(std::shared_ptr<UserAllBattleFishInfo> record);

    std::shared_ptr<UserBattleFishInfo> GetUserBattleFishInfo(
        AllEnum::FishBattlePositionType fishBattlePositionType) const;

private:
    CachedRecord<UserAllBattleFishInfo> m_UserAllBattleFishInfo;
};

}  // namespace marlune
