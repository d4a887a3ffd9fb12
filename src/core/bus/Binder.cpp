#include "core/bus/Binder.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace marlune {

HandlerTable WithInherited(HandlerTable own, const HandlerTable& inherited) {
    own.insert(own.end(), inherited.begin(), inherited.end());
    return own;
}

BindToMessageObject::BindToMessageObject(const std::shared_ptr<IBindable>& receiver)
    : BindAnnotationObject(receiver), m_Handlers(receiver->Handlers()) {}

void BindToMessageObject::invoke(int bindValue, const Message& message) {
    // Held to the end, because a handler may make its owner drop the receiver.
    const std::shared_ptr<IBindable> receiver = Get();
    if (!receiver->isBindValid()) {
        return;
    }
    for (const BindToMessageAttribute& handler : m_Handlers) {
        if (handler.Value != bindValue) {
            continue;
        }
        try {
            handler.call(message);
        } catch (const std::exception& error) {
            const IBindable& failed = *receiver;
            Console::Error(TypeName(typeid(error)) + "/n" + error.what());
            Console::Error(fmt::format("Class<{0}> Call Method<{1}> Message Number:{2}  Faild",
                                       TypeName(typeid(failed)), handler.name, message.what));
        }
    }
}

int BindToMessageBinder::bind(const std::shared_ptr<IBindable>& receiver) {
    return Binder::bind(std::make_shared<BindToMessageObject>(receiver));
}

}  // namespace marlune
