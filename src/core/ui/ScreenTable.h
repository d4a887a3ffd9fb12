// The rows of assets/Screens.json: each screen's layer, container, animation and single-show flag.
#pragma once

#include <string>
#include <vector>

#include "core/ui/ViewClass.h"

namespace marlune {

struct ScreenRow {
    void ListFields(FieldList& fields);

    std::string name;
    AllEnum::UILayerType layer = AllEnum::UILayerType::UILT_DefaultLayer;
    AllEnum::UIContainerType container = AllEnum::UIContainerType::UICT_Center;
    AllEnum::UIAnimType animation = AllEnum::UIAnimType::UIAT_None;
    bool single = false;
};

class ScreenTable {
public:
    static const std::vector<ScreenRow>& Rows();
    // A screen without a row keeps what its prefab says.
    static void Apply(const std::string& screenName, ViewClass& view);
};

}  // namespace marlune
