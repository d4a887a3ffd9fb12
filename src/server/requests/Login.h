// Who a player is: the master server's requests, and the login to the branch server. Only digests of passwords and
// device ids are kept, and neither is ever logged.
#pragma once

#include <optional>

#include "net/ActionParam.h"
#include "server/model/Transaction.h"

namespace marlune::server {

// Throws a BadRequest for a number that is not the master's.
ActionResult AnswerAsMaster(int id, const ActionParam& request, const std::string& branchAddress, Transaction& world);

// A new account for a device that has none; otherwise none.
std::optional<Editor> RegisterDevice(const std::string& deviceId, Transaction& world);
const Account* FindByDevice(const std::string& deviceId, const Transaction& world);

// The account's id, or 0 when the passport or the password is wrong.
int CheckLogin(const ActionParam& request, const Transaction& world);
// For id 0 the user id is empty, which is how a client is told that the login failed.
ActionResult LoginReply(int accountId, const Transaction& world);

}  // namespace marlune::server
