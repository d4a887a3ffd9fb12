// Walks the values of an enumeration that was declared with MARLUNE_ENUM, in ascending order.
#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/reflect/Enum.h"

namespace marlune::AllEnum {

class EnumUtils {
public:
    template <class T>
    static int GetEnumLength() {
        return static_cast<int>(DescribeEnum(T{}).Members().size());
    }

    template <class T>
    static std::vector<T> GetEnumValues() {
        std::vector<T> values;
        for (int value : SortedValues(DescribeEnum(T{}))) {
            values.push_back(static_cast<T>(value));
        }
        return values;
    }

    // Throws for an index out of range.
    template <class T>
    static T GetEnumByIndex(int index) {
        return GetEnumValues<T>().at(index);
    }

    // Any value from the given index on.
    template <class T>
    static T RandomRange(int min) {
        return GetEnumByIndex<T>(Random::Range(min, GetEnumLength<T>()));
    }

private:
    static std::vector<int> SortedValues(const EnumInfo& info);
};

}  // namespace marlune::AllEnum
