/*
 * Keeps the expansion steps of each tank in a record store keyed by FishTankId, and picks one step
 * out of a loaded record by asset type and step number.
 */
#include "data/tables/FishTankExpansionData.h"

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void FishTankExpansionBaseInfo::Expansion::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, ExpansionNumber, AssetsType, GameCurrencyType, AssetsNumber);
}

void FishTankExpansionBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, FishTankId, FishExpansionList, AccessoryExpansionList);
}

const FishTankExpansionBaseInfo::Expansion* FishTankExpansionBaseInfo::GetExpansion(AllEnum::AssetsType assetsType,
                                                                                    int number) const {
    // Other types must leave here, because the choice below treats everything that is not Fish as
    // Accessory and would answer with an accessory step.
    if (assetsType != AllEnum::AssetsType::Fish && assetsType != AllEnum::AssetsType::Accessory) {
        return nullptr;
    }
    const auto& steps = assetsType == AllEnum::AssetsType::Fish ? FishExpansionList : AccessoryExpansionList;
    // Searching from the back makes the last duplicate win: of two steps numbered 3, the later is
    // returned. The pointer refers to an element of the record's own list, so the caller must keep
    // the record alive while using it.
    const auto found = std::ranges::find(steps.rbegin(), steps.rend(), number, &Expansion::ExpansionNumber);
    return found == steps.rend() ? nullptr : &*found;
}

FishTankExpansionData::FishTankExpansionData(DataSource source)
    : FishTankExpansionDic(source, DataPath::FISH_TANK_EXPANSION_BASE_INFO_JSON,
                           &FishTankExpansionBaseInfo::FishTankId) {}

std::shared_ptr<const FishTankExpansionBaseInfo> FishTankExpansionData::GetFishTankExpansionBaseInfo(int fishTankId) {
    return FishTankExpansionDic.Get(fishTankId);
}

std::shared_ptr<FishTankExpansionBaseInfo> FishTankExpansionData::ReadFishTankExpansionBaseInfo(int fishTankId) const {
    return FishTankExpansionDic.Read(fishTankId);
}

void FishTankExpansionData::SaveFishTankExpansionBaseInfo(const FishTankExpansionBaseInfo& record) const {
    FishTankExpansionDic.Save(record, record.FishTankId);
}

}  // namespace marlune
