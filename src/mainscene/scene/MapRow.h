// The map table's row of a sea area.
#pragma once

#include <stdexcept>

#include "data/tables/ModelDataRoot.h"

namespace marlune {

// Throws for a sea area that has none.
inline std::shared_ptr<const MapBaseInfo> MapRow(int mapId) {
    if (auto row = ModelDataRoot::Instance().GetMapData().GetMapBaseInfo(mapId)) {
        return row;
    }
    throw std::out_of_range("There is no map " + std::to_string(mapId));
}

}  // namespace marlune
