// The cheers for a chain of matches: a badge that counts its steps, and a word of praise at its end.
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class IComboView : public IViewBase {
public:
    virtual void DisplayComboOn(int combo) = 0;
    virtual void DisplayComboOver(int combo) = 0;
};

}  // namespace marlune
