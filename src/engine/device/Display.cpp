#include "engine/device/Display.h"

namespace marlune {
namespace {

Orientation current = Orientation::Portrait;

}  // namespace

Orientation Display::GetOrientation() {
    return current;
}

void Display::SetOrientation(Orientation orientation) {
    current = orientation;
}

}  // namespace marlune
