// A connection to the branch server, as the realm sees it, and what it is answered.
#pragma once

#include <optional>
#include <string>

#include "server/Pushes.h"

namespace marlune::server {

struct Reply {
    int actionId = 0;
    int msgId = 0;
    int status = 0;
    std::string description;
    ActionResult body;
};

class Session {
public:
    // The pushes go first, and in one piece with the reply, so that a client that has the reply has them all. It is
    // called under the realm's lock or the outbox's, so it must not wait for the peer.
    virtual void Send(const Pushes& pushes, const std::optional<Reply>& reply) = 0;
    // Ends the connection soon, dropping what has not been sent. Called under the realm's lock, so it must not wait.
    virtual void Disconnect() = 0;

protected:
    ~Session() = default;
};

}  // namespace marlune::server
