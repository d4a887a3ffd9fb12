// The three currencies, and what their plus buttons do on the bar and on a stand-alone counter alike.
#pragma once

#include <optional>

#include "data/DataEnums.h"
#include "data/player/UserInfo.h"

namespace marlune {

struct Currency {
    // That of its counter on the currency bar.
    const char* name;
    int UserInfo::*amount;
    const char* logLine;
    const char* analyticsEvent;
    // What the add-currency popup offers, if it opens at all.
    std::optional<AllEnum::AdTypeTime> offer;

    void AddWealth() const;
};

inline constexpr Currency kEnergyCurrency{"Energy", &UserInfo::Energy, "购买精力...", "Mpaddicon_Click",
                                          AllEnum::AdTypeTime::Energy};
inline constexpr Currency kCoinCurrency{"Coin", &UserInfo::Gold, "购买金币...", "Goldcoinsaddicon_Click", std::nullopt};
inline constexpr Currency kCrystalCurrency{"Crystal", &UserInfo::Diamond, "购买水晶...", "Diamondsaddicon_Click",
                                           AllEnum::AdTypeTime::Crystal};

}  // namespace marlune
