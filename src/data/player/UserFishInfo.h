// One fish that the player owns.
#pragma once

#include "data/DataEnums.h"
#include "engine/reflect/FieldList.h"

namespace marlune {

struct FingerlingBaseInfo;
struct FishBaseInfo;

struct UserFishInfo {
    static constexpr std::string_view kTypeName = "UserFishInfo";

    UserFishInfo() = default;
    // Copies what the tables say of the kind; the ids, FishID among them, stay 0.
    UserFishInfo(const FishBaseInfo& kind, const FingerlingBaseInfo& profile);

    int FishID = 0;      // its kind
    int FishSoleId = 0;  // its own id
    std::string Name;
    std::string Introduce;
    float SwimSpeed = 0;
    int SeaAreaID = 0;
    int RareRatioLevel = 0;
    int Level = 0;
    float GrowPoint = 0;
    int SwimBoardNo = 0;
    int MaxLevel = 0;
    Array<float> GrowPointArr;
    Array<float> SellOut;
    int SelOutValuation = 0;
    Array<int> GetLevel;
    int BreadMaxNum = 0;
    bool IsIntoFlag = false;
    int FishTankID = 0;
    int FishTankSoleId = 0;
    int SatiationTime = 0;
    int CurBreadNum = 0;
    int CurrentFodderId = 0;
    std::string LastFeedTime;
    int OverTime = 0;  // seconds until it is hungry
    bool IsHungry = false;
    int IsNewGet = 0;  // 1 until the player has seen it
    AllEnum::FishGetWay GetWay{};
    std::string GetFishTime;
    bool IsBattle = false;
    AllEnum::FishBattlePositionType BattlePosType{};
    AllEnum::FishPassiveSkillType PassiveeSkillType{};
    double PSTriggerProbability = 0;
    int PSAddValueMax = 0;
    int PSAddValueMin = 0;
    double PSGrowUpValue = 0;
    AllEnum::FishActiveSkillType ActiveSkillType{};
    double SkillEnergyValue = 0;
    int AdvancedTime = 0;
    int StartFightingCapacity = 0;
    int CurFightingCapacity = 0;
    bool IsAdvencedTip = false;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    bool IsNeedAdvenced() const { return isNeedAdvenced; }
    // Clearing the flag raises IsAdvencedTip.
    void SetIsNeedAdvenced(bool value);
    // Whether it can still take part in a fish call.
    bool IsBreadFlag() const { return CurBreadNum < BreadMaxNum; }

    void ListFields(FieldList& fields);

private:
    bool isNeedAdvenced = false;
};

struct UserFishSkillInfo {
    static constexpr std::string_view kTypeName = "UserFishSkillInfo";

    int FishID = 0;
    int FishSoleId = 0;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

}  // namespace marlune
