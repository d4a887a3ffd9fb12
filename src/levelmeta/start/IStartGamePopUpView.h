// The popup through which a level is entered. Its buttons are named "Back" and "Go".
#pragma once

#include <memory>
#include <vector>

#include "core/ui/IViewBase.h"
#include "data/DataEnums.h"

namespace marlune {

class Picture;

class IStartGamePopUpView : public IViewBase {
public:
    using Icon = std::shared_ptr<Picture>;

    // The wealth types of a prop's price.
    static constexpr int kPricedInCrystal = 0;
    static constexpr int kPricedInCoin = 1;
    // The time limit of a level that counts moves.
    static constexpr int kNoTimeLimit = -1;

    virtual void SetTotalLevelNum(int num, int advice, AllEnum::FightingCapacityStatus fightingCapacityStatus) = 0;
    virtual void SetLevelInfo(const std::string& info) = 0;
    virtual void SetPropItem(int index, Icon icon, int wealthType, int price, int num, int propId) = 0;
    // Changes nothing and answers false outside 0 to 3.
    virtual bool SetStarNum(int num) = 0;
    virtual void CreatePropItem(int num) = 0;
    virtual void SetShopItemInfo(Action action) = 0;
    // The type ids of the ticked props.
    virtual std::vector<int> GetSelectList() const = 0;
    virtual void SetPropNotSellet() = 0;
    // The target is one fish, or else a time limit and a list of what to collect.
    virtual void SetConditionInfo(Icon seaAreaIcon, Icon fishIcon) = 0;
    virtual void SetConditionInfo(Icon seaAreaIcon, int second) = 0;
    virtual void SetConditionInfo(const std::vector<Icon>& iconList, const std::vector<int>& numList) = 0;
    // The bonus for the first win; the gold is a percentage.
    virtual void SetFirstPlay(bool isFirstPlay, int gold, int crystal) = 0;
};

}  // namespace marlune
