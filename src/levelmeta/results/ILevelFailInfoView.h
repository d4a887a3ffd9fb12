// The screen after a lost level. Its buttons are named "Level", to the map, and "Back", to try again.
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class ILevelFailInfoView : public IViewBase {
public:
    void ButtonAddAciton(const std::string& name, Action action) { ButtonAddAction(name, std::move(action)); }
    // The energy is what is given back.
    virtual void SetScore(int num, int energy) = 0;
};

}  // namespace marlune
