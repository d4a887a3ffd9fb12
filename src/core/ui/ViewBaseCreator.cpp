/*
 * Turns an open and a close event into showing and closing one screen, each with an optional log
 * line first.
 */
#include "core/ui/ViewBaseCreator.h"

#include "core/log/QXDebug.h"

namespace marlune {

HandlerTable SingleScreenCreator::Handlers() {
    return {
        BIND_TO_MESSAGE(m_OpenEvent, Open),
        BIND_TO_MESSAGE(m_CloseEvent, Close),
    };
}

void SingleScreenCreator::Open(const Message&) {
    if (!m_LogLines.open.empty()) {
        QXDebug::Log(m_LogLines.open);
    }
    m_Screen.Show();
}

void SingleScreenCreator::Close(const Message&) {
    if (!m_LogLines.close.empty()) {
        QXDebug::Log(m_LogLines.close);
    }
    m_Screen.Close();
}

}  // namespace marlune
