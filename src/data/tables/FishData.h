// The tables about fish: the kinds, the growth profile of each rarity, the active skills, and the tuning of the small
// fish that school in the background.
#pragma once

#include <optional>
#include <string>

#include "data/tables/RecordFiles.h"
#include "data/tables/RecordPages.h"

namespace marlune {

struct FishBaseInfo {
    static constexpr std::string_view kTypeName = "FishBaseInfo";

    int FishId = 0;
    std::string Name;
    std::string Introduce;
    int SeaAreaID = 0;
    float SwimSpeed = 0;
    int RareRatioLevel = 0;  // 1 to 4: N, R, SR, SSR
    int MaxLevel = 0;
    int SwimBoardNo = 0;  // SwimBoardType flags
    Array<float> GrowPointArr;
    Array<float> SellOut;  // the first is the price of releasing it
    int BasicsFightingCapacity = 0;

    // Far above the fastest kind's: a fish much faster than that leaves its tank in a frame.
    static constexpr float kFastestSwim = 100;

    void ListFields(FieldList& fields);
    // What a fish could not swim with.
    std::optional<std::string> FindFault() const;
};

// The growth profile of one rarity.
struct FingerlingBaseInfo {
    static constexpr std::string_view kTypeName = "FingerlingBaseInfo";

    int RareRatioLevel = 0;
    int MaxLevel = 0;
    int Probability = 0;
    int BreadMaxNum = 0;

    void ListFields(FieldList& fields);
};

struct FishActiveSkillInfo {
    static constexpr std::string_view kTypeName = "FishActiveSkillInfo";

    int FishActiveSkillType = 0;
    std::string Supplement;
    std::vector<std::string> SkillInfoList;

    void ListFields(FieldList& fields);
};

// An asset and not a table: it is only ever packaged, and it names layers, so it is read on the main thread.
struct SmallFishInfo {
    static constexpr std::string_view kTypeName = "SmallFishInfo";

    int SmallFishId = 1;
    float MaxMoveSpeed = 20;
    float MinMoveSpeed = 15;
    float perceptionRadius = 10;
    float avoidanceRadius = 1;
    float maxSteerForce = 3;
    float alignWeight = 1;
    float cohesionWeight = 1;
    float seperateWeight = 1;
    float targetWeight = 1;
    LayerMask obstacleMask;
    float boundsRadius = 1;
    float avoidCollisionWeight = 20;
    float collisionAvoidDst = 20;

    void ListFields(FieldList& fields);
};

class FishData {
public:
    explicit FishData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const FishBaseInfo> GetFishBaseInfo(int fishId);
    // Every kind, read afresh.
    std::shared_ptr<std::vector<FishBaseInfo>> ReadFishBaseInfo() const;
    void SaveFishBaseInfo(const std::vector<FishBaseInfo>& list) const;

    std::shared_ptr<const FingerlingBaseInfo> GetFingerlingBaseInfo(int rareRatio);
    std::shared_ptr<FingerlingBaseInfo> ReadFingerlingBaseInfo(int rareRatio) const;
    void SaveFingerlingBaseInfo(const FingerlingBaseInfo& record) const;

    std::shared_ptr<const FishActiveSkillInfo> GetFishActiveSkillInfo(int fishActiveSkillType);
    std::shared_ptr<const FishActiveSkillInfo> GetFishActiveSkillInfo(AllEnum::FishActiveSkillType type) {
        return GetFishActiveSkillInfo(static_cast<int>(type));
    }
    std::shared_ptr<FishActiveSkillInfo> ReadFishActiveSkillInfo(int fishActiveSkillType) const;
    void SaveFishActiveSkillInfo(const std::vector<FishActiveSkillInfo>& list) const;

    std::shared_ptr<const SmallFishInfo> GetSmallFishInfo(int smallFishId);
    std::shared_ptr<SmallFishInfo> ReadSmallFishInfo(int smallFishId) const;

private:
    DataSource m_Source;
    RecordPages<FishBaseInfo, &FishBaseInfo::FishId> m_fishBaseInfos_Dic;
    RecordFiles<FingerlingBaseInfo> m_FingerlingBaseInfo_Dic;
    std::map<int, std::shared_ptr<const SmallFishInfo>> m_SmallFishInfo_Dic;
    std::map<int, std::shared_ptr<const FishActiveSkillInfo>> m_FishActiveSkillInfoDic;
};

}  // namespace marlune
