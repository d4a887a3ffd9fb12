// A level's prop bar. GW props were bought before the level, and only show briefly; GN props are used during it.
#pragma once

#include <array>

#include "core/ui/IViewBase.h"
#include "data/DataEnums.h"
#include "engine/base/Math.h"

namespace marlune {

class Component;

// Essences and bottles.
using GNPropCounts = std::array<int, 2>;
// Whether each of the props 1 to 3 was bought.
using GWPropFlags = std::array<bool, 3>;

class IGamePropView : public IViewBase {
public:
    virtual void UpdateGNPropView(GNPropCounts counts) = 0;
    virtual void SetGWPropUIActive(GWPropFlags flags) = 0;
    // From 1; any other index gives the origin.
    virtual Vec3 GetGWPropImagePos(int index) = 0;
    virtual void SetPropMask(bool isShown) = 0;
    // A prop without a button is ignored.
    virtual void SetOnClickOfGNProp(AllEnum::GamePropType type, Action handler) = 0;
    virtual void SetOnClickOfPropSwitch(Action handler) = 0;
    virtual void PropSwitchAnim() = 0;
    virtual Component& GetPropHost() = 0;
};

// A prop's place in GNPropCounts, or -1 for one that levels do not offer.
constexpr int GNPropIndex(AllEnum::GamePropType type) {
    switch (type) {
        case AllEnum::GamePropType::GPT_GN_EnergyEssence:
            return 0;
        case AllEnum::GamePropType::GPT_GN_EnergyBottle:
            return 1;
        default:
            return -1;
    }
}

}  // namespace marlune
