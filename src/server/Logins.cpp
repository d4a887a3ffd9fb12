/*
 * Three containers hold the logins and change together: Enter clears the old entries of both sides
 * through Leave before it writes, and Leave takes a login out of all three.
 */
#include "server/Logins.h"

namespace marlune::server {

int Logins::AccountOf(const Session& session) const {
    const auto found = m_Accounts.find(&session);
    return found == m_Accounts.end() ? 0 : found->second;
}

Session* Logins::SessionOf(int id) const {
    const auto found = m_Sessions.find(id);
    return found == m_Sessions.end() ? nullptr : found->second;
}

Session* Logins::Enter(Session& session, int id) {
    // First, so that a session that logs in again to its own account finds no earlier session
    // there.
    Leave(session);
    Session* earlier = SessionOf(id);
    if (earlier) {
        Leave(*earlier);
    }
    m_Accounts[&session] = id;
    m_Sessions[id] = &session;
    m_Online.insert(id);
    return earlier;
}

void Logins::Leave(const Session& session) {
    const auto found = m_Accounts.find(&session);
    if (found == m_Accounts.end()) {
        return;
    }
    m_Sessions.erase(found->second);
    m_Online.erase(found->second);
    m_Accounts.erase(found);
}

}  // namespace marlune::server
