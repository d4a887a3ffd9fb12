// Tells the window whether, and where on the virtual screen, the game wants text to be entered.
#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace marlune {

std::optional<Rect> WantedTextEntry();

}  // namespace marlune
