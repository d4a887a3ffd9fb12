// The scales popup, as its controller sees it. Its buttons are "Home", "Level", "Add", "Sub", "Max" and "Synthesis";
// the action for "Switch" runs when the other tab is chosen.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/IViewBase.h"

namespace marlune {

struct UserPropInfo;

class IFishTankScaleView : public IViewBase {
public:
    // The action gets the prop type id of an item that turns on. The item of `select`, if there is one, does so at
    // once.
    virtual void SetScaleInfo(const std::vector<std::shared_ptr<UserPropInfo>>& userPropInfoList,
                              std::function<void(int)> action, int select) = 0;
    virtual bool GetIsLevelToggleIsOn() const = 0;
    // Without arguments, these clear their tab.
    virtual void SetLevelInfo(const UserPropInfo& userScaleInfo) = 0;
    virtual void SetLevelInfo() = 0;
    virtual void SetSynthesisInfo(const UserPropInfo& userScaleInfo, const UserPropInfo& userUniversalInfo) = 0;
    virtual void SetSynthesisInfo() = 0;
    // How many upgrades to make, and how many scales there are for them.
    virtual void SetLevelNum(int num, int total) = 0;
    virtual int GetLevelNum() const = 0;

    static constexpr int kScalesForEachUpgrade = 5;

protected:
    ~IFishTankScaleView() = default;
};

}  // namespace marlune
