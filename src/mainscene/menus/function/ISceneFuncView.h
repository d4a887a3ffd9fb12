// The function bar at the foot of the sea map. Its buttons are "Fishing", "FishTank", "Shop" and "Diary".
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class ISceneFuncView : public IViewBase {
public:
    // Turns the screens' canvas the other way; the size is that of the upright one.
    virtual void SwitchScreen(int widht, int height) = 0;
    // Shows or hides a button's red dot.
    virtual void SetMessageByName(const std::string& name, bool isNew) = 0;
};

}  // namespace marlune
