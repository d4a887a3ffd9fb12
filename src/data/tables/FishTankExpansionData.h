// The price of each step by which a tank can be made to hold more fish or more accessories.
#pragma once

#include "data/tables/RecordFiles.h"

namespace marlune {

struct FishTankExpansionBaseInfo {
    static constexpr std::string_view kTypeName = "FishTankExpansionBaseInfo";

    struct Expansion {
        static constexpr std::string_view kTypeName = "FishTankExpansionBaseInfo+Expansion";

        int ExpansionNumber = 0;
        AllEnum::AssetsType AssetsType{};
        AllEnum::GameCurrencyType GameCurrencyType{};
        int AssetsNumber = 0;  // the price

        void ListFields(FieldList& fields);
    };

    int FishTankId = 0;
    std::vector<Expansion> FishExpansionList;
    std::vector<Expansion> AccessoryExpansionList;

    // The last step with that number; null when there is none, or for a type other than Fish and Accessory.
    const Expansion* GetExpansion(AllEnum::AssetsType assetsType, int number) const;
    void ListFields(FieldList& fields);
};

class FishTankExpansionData {
public:
    explicit FishTankExpansionData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const FishTankExpansionBaseInfo> GetFishTankExpansionBaseInfo(int fishTankId);
    std::shared_ptr<FishTankExpansionBaseInfo> ReadFishTankExpansionBaseInfo(int fishTankId) const;
    void SaveFishTankExpansionBaseInfo(const FishTankExpansionBaseInfo& record) const;

private:
    RecordFiles<FishTankExpansionBaseInfo> FishTankExpansionDic;
};

}  // namespace marlune
