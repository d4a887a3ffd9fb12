// Who is logged in on which connection to the branch, both ways round. An account has one session at most, so a
// second login of it takes the place of the first.
#pragma once

#include <map>
#include <set>

namespace marlune::server {

class Session;

class Logins {
public:
    // 0 when the session has not logged in.
    int AccountOf(const Session& session) const;
    const std::set<int>& Online() const { return m_Online; }
    // Null when the account is not logged in.
    Session* SessionOf(int id) const;

    // Answers the session that had the account until now, which is no longer logged in; null when there was none.
    Session* Enter(Session& session, int id);
    void Leave(const Session& session);

private:
    std::map<const Session*, int> m_Accounts;
    std::map<int, Session*> m_Sessions;
    std::set<int> m_Online;
};

}  // namespace marlune::server
