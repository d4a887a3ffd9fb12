// What travels on the bus: a client event, a request on its way to a server, or a server's reply.
#pragma once

#include "core/bus/Payload.h"

namespace marlune {

class ActionResult;

struct Message {
    // Negative: a client event (GameMessageDefine). Positive: a server message (ProtocolMessageDefine).
    int what = 0;
    int arg1 = 0;
    int arg2 = 0;
    Payload obj{};
    // On a request: show the waiting panel until the reply is there.
    bool bvalue = true;

    // The decoded reply of a server message. Throws when there is none; test `obj` first where that can happen.
    const ActionResult& Reply() const;
};

}  // namespace marlune
