/*
 * Sends a controller's close request and closing test to the shared UIManager, naming the
 * controller's own screen.
 */
#include "core/ui/ViewBaseControl.h"

#include "core/ui/UIManager.h"

namespace marlune {

void ScreenControl::CloseScreen() {
    UIManager::Instance().CloseView(ScreenObject());
}

bool ScreenControl::IsClosing() {
    return UIManager::Instance().IsClosing(ScreenObject());
}

}  // namespace marlune
