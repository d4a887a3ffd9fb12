/*
 * Looks up fish kinds, rarity profiles, active skills and small-fish tuning, with separate methods
 * for shared const records and for fresh editable ones. Profiles go through a record store keyed
 * by rarity, while all fish kinds sit in one list handled as a single page. Skills and small fish
 * are kept in plain maps that fill on first request, and the two maps treat a failed read
 * differently. Saving skills does not touch their map, so a skill already fetched stays as it was.
 */
#include "data/tables/FishData.h"

#include <cmath>

#include <fmt/format.h>

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonFields.h"
#include "engine/resource/Resources.h"

namespace marlune {
namespace {

constexpr AllEnum::SerializaedType kJson = AllEnum::SerializaedType::Json;
// The fish list is not split, so every id belongs to this one page. GetFishBaseInfo and
// ReadFishBaseInfo must use the same number for it.
constexpr int kOnlyPage = 1;

}  // namespace

void FishBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, FishId, Name, Introduce, SeaAreaID, SwimSpeed, RareRatioLevel, MaxLevel, SwimBoardNo,
                   GrowPointArr, SellOut, BasicsFightingCapacity);
}

void FingerlingBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, RareRatioLevel, MaxLevel, Probability, BreadMaxNum);
}

void FishActiveSkillInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, FishActiveSkillType, Supplement, SkillInfoList);
}

void SmallFishInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, SmallFishId, MaxMoveSpeed, MinMoveSpeed, perceptionRadius, avoidanceRadius, maxSteerForce,
                   alignWeight, cohesionWeight, seperateWeight, targetWeight, obstacleMask, boundsRadius,
                   avoidCollisionWeight, collisionAvoidDst);
}

std::optional<std::string> FishBaseInfo::FindFault() const {
    // A fish that does not move never reaches its place in the tank, and the level waits for it.
    if (!std::isfinite(SwimSpeed) || SwimSpeed <= 0 || SwimSpeed > kFastestSwim) {
        return "the fish does not swim, or swims beyond any tank";
    }
    return std::nullopt;
}

FishData::FishData(DataSource source)
    : m_Source(source),
      m_FingerlingBaseInfo_Dic(source, DataPath::FINGERLING_BASE_INFO_JSON, &FingerlingBaseInfo::RareRatioLevel) {}

std::shared_ptr<const FishBaseInfo> FishData::GetFishBaseInfo(int fishId) {
    // The loader ignores the id and reads the whole list, since a fish cannot be loaded alone.
    return m_fishBaseInfos_Dic.Get(fishId, kOnlyPage, [this] { return ReadFishBaseInfo(); });
}

std::shared_ptr<std::vector<FishBaseInfo>> FishData::ReadFishBaseInfo() const {
    using Pages = RecordPages<FishBaseInfo, &FishBaseInfo::FishId>;
    return DataManager::Load<std::vector<FishBaseInfo>>(DataPath::FISH_BASE_INFO_JSON, FishBaseInfo::kTypeName, kJson,
                                                        m_Source,
                                                        Pages::PageOnly(kOnlyPage, [](int) { return kOnlyPage; }));
}

void FishData::SaveFishBaseInfo(const std::vector<FishBaseInfo>& list) const {
    DataManager::Save(list, DataPath::FISH_BASE_INFO_JSON, FishBaseInfo::kTypeName, kJson);
}

std::shared_ptr<const FingerlingBaseInfo> FishData::GetFingerlingBaseInfo(int rareRatio) {
    return m_FingerlingBaseInfo_Dic.Get(rareRatio);
}

std::shared_ptr<FingerlingBaseInfo> FishData::ReadFingerlingBaseInfo(int rareRatio) const {
    return m_FingerlingBaseInfo_Dic.Read(rareRatio);
}

void FishData::SaveFingerlingBaseInfo(const FingerlingBaseInfo& record) const {
    m_FingerlingBaseInfo_Dic.Save(record, record.RareRatioLevel);
}

std::shared_ptr<const FishActiveSkillInfo> FishData::GetFishActiveSkillInfo(int fishActiveSkillType) {
    if (const auto cached = m_FishActiveSkillInfoDic.find(fishActiveSkillType);
        cached != m_FishActiveSkillInfoDic.end()) {
        return cached->second;
    }
    const std::shared_ptr<const FishActiveSkillInfo> skill = ReadFishActiveSkillInfo(fishActiveSkillType);
    // Only a skill that was found is kept. A missing type or failed load returns null and is tried
    // again on the next call, at the cost of loading the whole list each time.
    if (skill) {
        m_FishActiveSkillInfoDic.emplace(fishActiveSkillType, skill);
    }
    return skill;
}

std::shared_ptr<FishActiveSkillInfo> FishData::ReadFishActiveSkillInfo(int fishActiveSkillType) const {
    const auto skills = DataManager::Load<std::vector<FishActiveSkillInfo>>(
        DataPath::FISH_ACTIVE_SKILL_INFO_JSON, FishActiveSkillInfo::kTypeName, kJson, m_Source);
    if (!skills) {
        return nullptr;
    }
    const auto found = std::ranges::find(*skills, fishActiveSkillType, &FishActiveSkillInfo::FishActiveSkillType);
    // The first entry of that type wins. It is copied into its own object, because the loaded list
    // is released on return and the caller may change the result freely.
    return found == skills->end() ? nullptr : std::make_shared<FishActiveSkillInfo>(*found);
}

void FishData::SaveFishActiveSkillInfo(const std::vector<FishActiveSkillInfo>& list) const {
    DataManager::Save(list, DataPath::FISH_ACTIVE_SKILL_INFO_JSON, FishActiveSkillInfo::kTypeName, kJson);
}

std::shared_ptr<const SmallFishInfo> FishData::GetSmallFishInfo(int smallFishId) {
    auto found = m_SmallFishInfo_Dic.find(smallFishId);
    if (found == m_SmallFishInfo_Dic.end()) {
        // The result is stored even when it is null, unlike with skills. A small fish that could
        // not be read once therefore stays null for the life of this FishData, and its file is not
        // tried again.
        found = m_SmallFishInfo_Dic.emplace(smallFishId, ReadSmallFishInfo(smallFishId)).first;
    }
    return found->second;
}

std::shared_ptr<SmallFishInfo> FishData::ReadSmallFishInfo(int smallFishId) const {
    // Each small fish has its own file, so id 3 gives a key ending in "/SmallFishInfo_3". The read
    // goes through Resources and takes no account of m_Source.
    const std::string key = fmt::format("{}/SmallFishInfo_{}", DataPath::SMALL_FISH_INFO_SCRIPTOBJ, smallFishId);
    const std::optional<std::string> text = Resources::Read(key, ".json");
    if (!text) {
        return nullptr;
    }
    try {
        auto info = std::make_shared<SmallFishInfo>();
        ReadJson(*text, *info, key);
        return info;
    } catch (const ContentError& error) {
        // Malformed content is logged and becomes null, so callers see the same result as for an
        // absent file. Only ContentError is turned into null this way; other exceptions pass
        // through.
        Console::Error(error.what());
        return nullptr;
    }
}

}  // namespace marlune
