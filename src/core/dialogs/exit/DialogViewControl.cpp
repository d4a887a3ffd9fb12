/*
 * Attaches one handler to each button, and both close the dialog. Only Leave goes on to end the
 * level.
 */
#include "core/dialogs/exit/DialogViewControl.h"

#include "core/AudioManager.h"
#include "core/CoreWiring.h"
#include "core/Messaging.h"
#include "core/log/QXDebug.h"

namespace marlune {

void DialogViewControl::onViewControlAwake() {
    View().ButtonAddAction("NO", [this] { Stay(); });
    View().ButtonAddAction("OK", [this] { Leave(); });
}

void DialogViewControl::Stay() {
    if (IsClosing()) {
        return;
    }
    PlayClickSound();
    QXDebug::Log("关闭 UI");
    CloseScreen();
    SendAnalyticsEvent("GamePlaying_ExitCancel");
}

void DialogViewControl::Leave() {
    // Keeps a second press during closing from ending the level twice.
    if (IsClosing()) {
        return;
    }
    PlayClickSound();
    QXDebug::Log("退出关卡");
    CloseScreen();
    // The dialog is told to close first, and then the level is ended with false.
    CoreWiring::gameOver(false);
    SendAnalyticsEvent("GamePlaying_ExitConfirm");
}

}  // namespace marlune
