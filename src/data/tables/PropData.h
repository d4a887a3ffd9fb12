// The kinds of prop: those of AllEnum::GamePropType, and the scales of each kind of fish.
#pragma once

#include <optional>
#include <string>

#include "data/tables/RecordFiles.h"

namespace marlune {

// The scales of fish kind k are the prop kFishScaleBase + k.
constexpr int kFishScaleBase = static_cast<int>(AllEnum::GamePropType::GPT_FF_NormalFlakes) * 1000;

constexpr bool IsFishScale(int propTypeId) {
    return propTypeId > kFishScaleBase;
}

struct PropBaseInfo {
    static constexpr std::string_view kTypeName = "PropBaseInfo";

    int PropTypeId = 0;
    int PropCategory = 0;
    std::string PropName;
    std::string Introduce;
    AllEnum::GameCurrencyType CurrencyType{};
    int PorpPrice = 0;
    int RelateOtherId = 0;  // for scales, the kind of fish
    int ScaleRare = 0;      // for scales, the picture of their rarity

    // The rarities that scales have a picture for.
    static constexpr int kMostScaleRare = 4;

    void ListFields(FieldList& fields);
    // What a prop could not be offered or shown with.
    std::optional<std::string> FindFault() const;
};

class PropData {
public:
    explicit PropData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const PropBaseInfo> GetPropBaseInfo(int propId);
    std::shared_ptr<PropBaseInfo> ReadPropBaseInfo(int propId) const;
    void SavePropBaseInfo(const PropBaseInfo& record) const;

private:
    RecordFiles<PropBaseInfo> m_PropBaseInfoDic;
};

}  // namespace marlune
