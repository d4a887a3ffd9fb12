/*
 * Passes tank lookups, reads and saves to a record store keyed by ID, and checks that a tank's row
 * carries usable unlock terms.
 */
#include "data/tables/FishTankData.h"

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void FishTankBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, ID, Name, Introduce, ContainMaxFish, DefaultContainFish, ContainMaxAcc, DefaultContainAcc,
                   AccBuyTypeArr, UnlockValue, FishTankEffectType, FishTankEffectTypeValue, DDLevelValue, MaxDDLevel);
}

std::optional<std::string> FishTankBaseInfo::FindFault() const {
    // The size test must come first, since it stops the two reads from going past the end. A list
    // of {500} is refused for want of a level, {500, -1} for a negative one, and {0, 0} is
    // accepted.
    if (UnlockValue.size() <= kUnlockLevel || UnlockValue[kUnlockPrice] < 0 || UnlockValue[kUnlockLevel] < 0) {
        return "the tank has no price or no level to unlock it, or one below 0";
    }
    return std::nullopt;
}

FishTankData::FishTankData(DataSource source)
    : m_fishTankBaseInfos(source, DataPath::FISH_TANK_BASE_INFO_JSON, &FishTankBaseInfo::ID) {}

std::shared_ptr<const FishTankBaseInfo> FishTankData::GetFishTankBaseInfo(int fishTankId) {
    return m_fishTankBaseInfos.Get(fishTankId);
}

std::shared_ptr<FishTankBaseInfo> FishTankData::ReadFishTankBaseInfo(int fishTankId) const {
    return m_fishTankBaseInfos.Read(fishTankId);
}

void FishTankData::SaveFishTankBaseInfo(const FishTankBaseInfo& record) const {
    m_fishTankBaseInfos.Save(record, record.ID);
}

}  // namespace marlune
