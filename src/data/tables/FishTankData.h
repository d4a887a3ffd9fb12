// The kinds of tank. A row also gives its name to the sea area of the same number.
#pragma once

#include <optional>
#include <string>

#include "data/tables/RecordFiles.h"

namespace marlune {

struct FishTankBaseInfo {
    static constexpr std::string_view kTypeName = "FishTankBaseInfo";

    int ID = 0;
    std::string Name;
    std::string Introduce;
    int ContainMaxFish = 0;
    int DefaultContainFish = 0;
    int ContainMaxAcc = 0;
    int DefaultContainAcc = 0;
    Array<AllEnum::UnlockType> AccBuyTypeArr;
    Array<int> UnlockValue;  // the price or level for each way to unlock it
    std::string FishTankEffectType;
    Array<float> FishTankEffectTypeValue;
    Array<int> DDLevelValue = {25, 50, 100, 150};  // the decoration score of each decoration level
    int MaxDDLevel = 0;

    // The places in UnlockValue of the price in gold and of the level to complete, which a tank for sale shows.
    static constexpr std::size_t kUnlockPrice = 0;
    static constexpr std::size_t kUnlockLevel = 1;

    void ListFields(FieldList& fields);
    // What a tank for sale could not be offered with.
    std::optional<std::string> FindFault() const;
};

class FishTankData {
public:
    explicit FishTankData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const FishTankBaseInfo> GetFishTankBaseInfo(int fishTankId);
    std::shared_ptr<FishTankBaseInfo> ReadFishTankBaseInfo(int fishTankId) const;
    void SaveFishTankBaseInfo(const FishTankBaseInfo& record) const;

private:
    RecordFiles<FishTankBaseInfo> m_fishTankBaseInfos;
};

}  // namespace marlune
