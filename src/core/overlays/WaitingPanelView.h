// The root of the waiting overlay. Its prefab blocks the touches and turns the spinner.
#pragma once

#include "core/ui/ViewClass.h"

namespace marlune {

class WaitingPanelView : public ViewClass {};

}  // namespace marlune
