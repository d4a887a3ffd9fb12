#include "core/bus/MessageManager.h"

namespace marlune {

int MessageManager::bindIBindableToMessage(const std::shared_ptr<IBindable>& receiver) {
    return m_mainThreadMessageDispatcher.bind(receiver);
}

void MessageManager::unbindToMessage(int bindId) {
    m_mainThreadMessageDispatcher.unbind(bindId);
}

bool MessageManager::sendMsgToMainThread(const Message& msg) {
    m_mainThreadMessageDispatcher.invoke(msg.what, msg);
    return true;
}

}  // namespace marlune
