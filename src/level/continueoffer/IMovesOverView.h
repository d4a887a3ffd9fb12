// The offer to play on when the moves or the time have run out.
#pragma once

#include "data/DataEnums.h"
#include "level/LevelWidgets.h"

namespace marlune {

class IMovesOverView : public IViewBase {
public:
    // What is still missing.
    virtual void InitConditionItemDisplay(const Pictures& pictures, const std::vector<int>& counts) = 0;
    virtual void SetLevelType(bool isSpecialReward) = 0;
    // What has run out, and how many moves or seconds each offer gives.
    virtual void SetAllowance(AllEnum::GameConditionType type, int forAd, int forDiamonds) = 0;
    virtual void SetExitBtnOnClick(Action handler) = 0;
    // A flag that is set hides that offer for good.
    virtual void SetContinueBtn(bool hidesAds, bool hidesDiamond) = 0;
    virtual void SetAdsBtnOnClick(Action handler) = 0;
    virtual void SetDiamondBtnOnClick(Action handler) = 0;
};

}  // namespace marlune
