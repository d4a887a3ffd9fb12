#include "core/bus/Binder.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace marlune {
namespace {

// The error being handled, as its type name, "/n" and its text. Call it only from a catch block.
std::string DescribeCurrentError() {
    try {
        throw;
    } catch (const std::exception& error) {
        return TypeName(typeid(error)) + "/n" + error.what();
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return (type ? TypeName(*type) : std::string("unknown")) + "/n";
    }
}

}  // namespace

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
        } catch (...) {
            const IBindable& failed = *receiver;
            Console::Error(DescribeCurrentError());
            Console::Error(fmt::format("Class<{0}> Call Method<{1}> Message Number:{2}  Faild",
                                       TypeName(typeid(failed)), handler.name, message.what));
        }
    }
}

int BindToMessageBinder::bind(const std::shared_ptr<IBindable>& receiver) {
    return Binder::bind(std::make_shared<BindToMessageObject>(receiver));
}

}  // namespace marlune
