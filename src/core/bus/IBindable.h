// A receiver on the bus, and the table that ties its handlers to message numbers. Receiver.h shows how to write one.
#pragma once

#include <functional>
#include <vector>

#include "core/bus/Message.h"

namespace marlune {

struct BindToMessageAttribute {
    int Value = 0;
    const char* name = "";
    std::function<void(const Message&)> call;
};

// Several rows may share a number; they run in order.
using HandlerTable = std::vector<BindToMessageAttribute>;

// For a receiver whose base class has handlers too: its own run first.
HandlerTable WithInherited(HandlerTable own, const HandlerTable& inherited);

class IBindable {
public:
    virtual ~IBindable() = default;

    // Asked on every delivery. False skips this one and keeps the binding.
    virtual bool isBindValid() const { return true; }
    // Read once, when the receiver is bound.
    virtual HandlerTable Handlers() = 0;
};

}  // namespace marlune

// A row of a handler table. It is a macro so that the log can name a handler that fails.
#define BIND_TO_MESSAGE(what, handler) \
    ::marlune::BindToMessageAttribute(what, #handler, [this](const ::marlune::Message& msg) { handler(msg); })
