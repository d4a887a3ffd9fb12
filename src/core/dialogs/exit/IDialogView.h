// The dialog that asks whether to leave a level. Its buttons are named "OK" and "NO".
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

class IDialogView : public IViewBase {};

}  // namespace marlune
