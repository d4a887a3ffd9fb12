// The kinds of accessory that decorate a tank, in files of twenty: ids 1 to 20 are page 1.
#pragma once

#include "data/storage/DataManager.h"
#include "data/tables/RecordPages.h"

namespace marlune {

struct AccessoryBaseInfo {
    static constexpr std::string_view kTypeName = "AccessoryBaseInfo";

    int AccessoryId = 0;
    std::string Name;
    std::string Introduce;
    int SeaAreaId = 0;
    int DecorationDegrees = 0;
    int ProduceGoldNum = 0;
    Array<AllEnum::AccEffectType> AccEffect;
    int LockLevel = 0;  // the level it starts at
    int MaxLevel = 0;
    Array<AllEnum::GameCurrencyType> UnLockLevel;  // the currency of each level-up
    Array<int> UnLockLevelValue;                   // and its price
    Array<float> EffectValue;
    AllEnum::UnlockType AccBuyType{};
    int AccBuyValue = 0;

    void ListFields(FieldList& fields);
};

class AccessoryData {
public:
    explicit AccessoryData(DataSource source = DataSource::PersistentFirst) : m_Source(source) {}

    std::shared_ptr<const AccessoryBaseInfo> GetAccessoryBaseInfo(int accId);
    // The whole page that would hold the id.
    std::shared_ptr<std::vector<AccessoryBaseInfo>> ReadAccessoryBaseInfo(int accId) const;
    // A sea area's accessories are the page of the same number.
    void SaveAccessoryBaseInfo(int seaAreaId, const std::vector<AccessoryBaseInfo>& list) const;

private:
    DataSource m_Source;
    RecordPages<AccessoryBaseInfo, &AccessoryBaseInfo::AccessoryId> m_AccessoryBaseInfo_Dic;
};

}  // namespace marlune
