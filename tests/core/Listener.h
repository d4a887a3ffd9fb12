// A receiver for tests, whose handlers are plain functions.
#pragma once

#include "core/GameMain.h"

namespace marlune {

struct Listener : IBindable {
    static std::shared_ptr<Listener> Bind(int what, std::function<void(const Message&)> handler) {
        auto listener = std::make_shared<Listener>();
        listener->table = {{what, "Handler", std::move(handler)}};
        listener->id = GameMain::Instance().bindToMessage(listener);
        return listener;
    }
    // Collects arg1 of every such message.
    static std::shared_ptr<Listener> Record(int what, std::vector<int>& values) {
        return Bind(what, [&values](const Message& msg) { values.push_back(msg.arg1); });
    }

    HandlerTable Handlers() override { return table; }
    bool isBindValid() const override { return isValid; }

    HandlerTable table;
    bool isValid = true;
    int id = 0;
};

}  // namespace marlune
