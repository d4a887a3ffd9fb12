/*
 * Keeps the current orientation and announces its changes.
 */
#include "engine/device/Display.h"

#include <utility>

namespace marlune {
namespace {

Orientation current = Orientation::Portrait;

}  // namespace

Orientation Display::GetOrientation() {
    return current;
}

void Display::SetOrientation(Orientation orientation) {
    // Stored before the event is raised, so listeners already see the new size. Setting the same
    // orientation raises nothing.
    if (std::exchange(current, orientation) != orientation) {
        Turned().Raise();
    }
}

Event<>& Display::Turned() {
    static Event<> turned;
    return turned;
}

}  // namespace marlune
