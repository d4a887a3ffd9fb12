// One tank that the player owns, with its fish and accessories.
#pragma once

#include "data/player/SharedList.h"
#include "data/player/UserAccessoryInfo.h"
#include "data/player/UserFishInfo.h"

namespace marlune {

struct FishTankBaseInfo;

struct UserFishTankInfo {
    static constexpr std::string_view kTypeName = "UserFishTankInfo";

    UserFishTankInfo() = default;
    explicit UserFishTankInfo(const FishTankBaseInfo& kind);

    int UserId = 0;
    int FishTankID = 0;      // its kind
    int FishTankSoleID = 0;  // its own id
    std::string Name;
    std::string Introduce;
    int ContainMaxFish = 0;   // the most it can be expanded to hold
    int CurrContainFish = 0;  // what it holds now
    int ContainMaxAcc = 0;
    int CurrContainAcc = 0;
    Array<AllEnum::UnlockType> AccBuyTypeArr;
    Array<int> UnlockValue;
    std::string LockTime;
    int CurrUserFishNum = 0;
    int CurrUserAccNum = 0;
    SharedList<UserFishInfo> UserFishInfoList;
    SharedList<UserAccessoryInfo> UserAccInfoList;
    std::vector<AllEnum::FishPassiveSkillType> FishPassiveSkillTypeList;
    std::vector<double> FishPassiveSkillValue;  // each of those skills, summed over the tank
    std::string FishTankEffectType;
    Array<float> FishTankEffectTypeValue;
    Array<int> DDLevelValue;
    int MaxDDLevel = 0;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    int CurDecorationDegrees() const { return curDecorationDegrees; }
    // The level becomes the index of the last threshold reached; below the first it stays as it was.
    void SetCurDecorationDegrees(int value);
    int CurDDLevel() const { return curDDLevel; }

    void ListFields(FieldList& fields);

private:
    int curDecorationDegrees = 0;
    int curDDLevel = 0;
};

}  // namespace marlune
