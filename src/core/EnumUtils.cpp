/*
 * Collects an enumeration's values and sorts them, so that an index counts by value.
 */
#include "core/EnumUtils.h"

#include <algorithm>

namespace marlune::AllEnum {

std::vector<int> EnumUtils::SortedValues(const EnumInfo& info) {
    std::vector<int> values;
    for (const EnumInfo::Member& member : info.Members()) {
        values.push_back(member.value);
    }
    // Equal values all stay, which keeps the count equal to GetEnumLength.
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace marlune::AllEnum
