// The kinds of fish food.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "data/tables/RecordFiles.h"

namespace marlune {

struct FodderBaseInfo {
    static constexpr std::string_view kTypeName = "FodderBaseInfo";

    int ID = 0;
    std::string Name;
    std::string Introduce;
    AllEnum::GameCurrencyType CurrencyType{};
    int BuyMoney = 0;
    int AddSatiationTime = 0;  // the growth points that one portion adds
    float GropPerSecond = 0;

    // The most portions that a fish is fed at once, and so the most growth that one portion may add.
    static constexpr int kMostPortions = 999;
    static constexpr int kMostGrowth = std::numeric_limits<int>::max() / kMostPortions;

    void ListFields(FieldList& fields);
    // What the level-up screen could not add up portions of.
    std::optional<std::string> FindFault() const;
};

class FodderData {
public:
    explicit FodderData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const FodderBaseInfo> GetFodderBaseInfo(int fodderId);
    std::shared_ptr<FodderBaseInfo> ReadFodderBaseInfo(int fodderId) const;
    void SaveFishBaseInfo(const FodderBaseInfo& record) const;

private:
    RecordFiles<FodderBaseInfo> m_FodderBaseInfo_Dic;
};

}  // namespace marlune
