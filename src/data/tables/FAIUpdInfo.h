// Marks an object as one that holds fish tuning. It has no settings and no behaviour of its own.
#pragma once

#include "engine/scene/Component.h"

namespace marlune {

class FAIUpdInfo : public Component {};

}  // namespace marlune
