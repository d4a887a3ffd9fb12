// The sea map's right menu. Its buttons are "CheckIn", "Mail", "Wish", "Rank" and "Setting"; another name is an error.
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class IRightMenuView : public IViewBase {
public:
    // Shows or hides a button's red dot.
    virtual void SetNewByName(const std::string& name, bool isNew) = 0;
};

}  // namespace marlune
