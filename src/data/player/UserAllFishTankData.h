// The store of the player's tanks. Handing it a record tells the main scene to refresh its red dots.
#pragma once

#include "data/player/CachedRecord.h"
#include "data/player/UserFishTankInfo.h"

namespace marlune {

struct UserAllFishTankInfo {
    static constexpr std::string_view kTypeName = "UserAllFishTankInfo";

    SharedList<UserFishTankInfo> FishTankInfoList;
    std::vector<AllEnum::FishTankEffectType> FishTankEffTypeList;
    std::vector<float> FishTankEffTypeListValue;
    AllEnum::FishCallType CallType{};
    std::string CallTime;
    bool FishIsReceive = false;
    int CallSecond = 0;
    int CallRewardId = 0;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    // The value of an account-wide effect, or 0.
    float GetAccEffectValue(AllEnum::FishTankEffectType fishTankEffectType) const;
    void ListFields(FieldList& fields);
};

class UserAllFishTankData {
public:
    std::shared_ptr<UserAllFishTankInfo> GetUserAllFishTankInfo();
    std::shared_ptr<UserAllFishTankInfo> ReadUserInfo() const;
    void SaveAllFishTankInfo();
    void UpdateAllFishTankInfo(std::shared_ptr<UserAllFishTankInfo> record);

    std::shared_ptr<UserFishTankInfo> GetUserFishTankInfo(int fishTanklId) const;
    static std::shared_ptr<UserFishTankInfo> FindUserFishTankInfo(int fishTankId,
                                                                  const std::shared_ptr<UserAllFishTankInfo>& uafti);

private:
    CachedRecord<UserAllFishTankInfo> m_UserAllFishTankInfo;
};

}  // namespace marlune
