#include "server/transport/ConnectionGuard.h"

#include "engine/base/Log.h"
#include "server/transport/Gate.h"

namespace marlune::server {

void ConnectionGuard::Watch(std::weak_ptr<void> connection, std::function<void()> end) {
    m_Connection = std::move(connection);
    m_End = std::move(end);
}

void ConnectionGuard::StrikeIfInjected() {
    m_Gate.ThrowIfInjected(m_Peer, Fault::kInHandler);
}

// What threw has left its connection in no state to go on from, so it is ended whatever it was doing.
void ConnectionGuard::Fail() noexcept {
    if (m_HasFailed.exchange(true)) {
        return;
    }
    LogCurrentException("a connection, which is closed");
    if (m_End) {
        Guarded("closing a connection", m_End);
    }
}

}  // namespace marlune::server
