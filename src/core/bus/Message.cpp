/*
 * Defines the members of Message and MessageFactory that need the full ActionResult and
 * ActionParam types, which their headers only declare.
 */
#include "core/bus/Message.h"

#include "core/bus/MessageFactory.h"
#include "net/ActionParam.h"

namespace marlune {

const ActionResult& Message::Reply() const {
    return obj.As<ActionResult>();
}

Message MessageFactory::CreateServerMessage(int what, const ActionParam& actionParam, bool bvalue) {
    return CreateMessage(what, Payload(actionParam), bvalue);
}

}  // namespace marlune
