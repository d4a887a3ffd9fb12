// The labels under which level editing tools show the members of the level rules' enumerations.
#pragma once

#include <string_view>

#include "data/DataEnums.h"

namespace marlune {

struct EnumLabelAttribute {
    std::string_view label;
    int vaule = 0;
};

// A value that is no member has an empty label.
EnumLabelAttribute LabelOf(AllEnum::GameConditionType member);
EnumLabelAttribute LabelOf(AllEnum::GameTargetType member);
EnumLabelAttribute LabelOf(AllEnum::GameCollectElement member);

}  // namespace marlune
