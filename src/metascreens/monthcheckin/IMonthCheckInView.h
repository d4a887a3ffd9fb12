// The month's check-in calendar, under a bar with three rewards for the days signed so far. Days count from 0 and
// reward slots from 1. Its buttons are named "CheckIn", "MakeUp" and "Exit".
#pragma once

#include <memory>
#include <vector>

#include "core/ui/IViewBase.h"

namespace marlune {

class Picture;

class IMonthCheckInView : public IViewBase {
public:
    static constexpr int kKeepCurrencyIcon = -1;

    // A slot's reward, and then its state: locked, claimable or claimed.
    virtual void SetItemInfo(int index, const std::string& day, std::shared_ptr<Picture> icon, Action action) = 0;
    virtual void SetItemInfo(int index, bool isUnLock, bool isReceive) = 0;

    // A day's reward.
    virtual void SetGridInfo(int index, std::shared_ptr<Picture> icon, const std::string& num) = 0;
    // Marks the whole month with `day` as today. Unless that is signed, a tap on it runs the action.
    virtual void SetGridInfo(int day, bool isCheckIn, Action action) = 0;
    // Marks today signed, and makes the check-in button unusable also when the day has no cell.
    virtual void SetGridInfo(int day) = 0;

    // The days that the three slots need, and the days signed.
    virtual void SetCheckIn(const std::vector<int>& arr) = 0;
    virtual void SetCheckInValue(int num) = 0;

    virtual void SetMakeUpStatus(bool canMakeUp) = 0;
    // The price of making up for a missed day, and its currency.
    virtual void SetMakeUpInfo(int num, int type) = 0;
};

}  // namespace marlune
