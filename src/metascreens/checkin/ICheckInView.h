// The new player's week of check-in rewards. Days count from 0, and the one button is named "Exit".
#pragma once

#include <memory>

#include "core/ui/IViewBase.h"

namespace marlune {

class Picture;

class ICheckInView : public IViewBase {
public:
    // Shows a day's reward, and clears the cell's marks.
    virtual void SetCheckInInfo(int index, std::shared_ptr<Picture> icon, int num) = 0;
    // Marks the days before `day` signed and those after it as to come. Unless it is signed, a tap on it runs the
    // action.
    virtual void SetCheckInDay(int day, bool isCheckIn, Action action) = 0;
};

}  // namespace marlune
