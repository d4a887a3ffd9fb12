// What a level's fish keeps of its row in the fish table.
#pragma once

#include <string>

#include "data/tables/FishData.h"

namespace marlune {

struct FishInfo {
    FishInfo() = default;
    explicit FishInfo(const FishBaseInfo& row)
        : FishID(row.FishId),
          Name(row.Name),
          Introduce(row.Introduce),
          SwimSpeed(row.SwimSpeed),
          SwimBoardNo(row.SwimBoardNo) {}

    std::string ToString() const { return "[FishInfo] FishID:" + std::to_string(FishID) + "   Name:" + Name; }

    int FishID = 0;
    std::string Name;
    std::string Introduce;
    float SwimSpeed = 0;
    // Stays 0: the target's health is the rules' business.
    float HealthPoint = 0;
    int SwimBoardNo = 0;
};

}  // namespace marlune
