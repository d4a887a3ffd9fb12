// How a controller or a manager listens to the bus. Its header declares `struct BindProcesser;` and its .cpp has:
//
//     struct ShopViewControl::BindProcesser : Receiver<ShopViewControl> {
//         HandlerTable Handlers() override {
//             return {
//                 BIND_TO_MESSAGE(GameMessageDefine::Update_User_Shop_Info_Msg, ReceiveShopChanged),
//                 BIND_TO_MESSAGE(ProtocolMessageDefine::BS_Buy, ReceiveBought),
//             };
//         }
//         void ReceiveShopChanged(const Message&) { owner->Refresh(); }
//         void ReceiveBought(const Message& msg) { owner->OnBought(msg.Reply()); }
//     };
//
//     m_Binding.Bind<BindProcesser>(*this);
//
// Every screen controller has an m_Binding, which ends when its screen is deactivated. Other owners declare their own.
#pragma once

#include <memory>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/IBindable.h"
#include "engine/base/Ref.h"

namespace marlune {

// The owner is a Tracked, as every component and controller is.
template <class Owner>
struct Receiver : IBindable {
    Ref<Owner> owner;
};

// Owns one receiver and keeps it bound, until Unbind, the next Bind, or its own end. A handler may do any of the three.
class MessageBinding {
public:
    MessageBinding() = default;
    MessageBinding(const MessageBinding&) = delete;
    MessageBinding& operator=(const MessageBinding&) = delete;
    ~MessageBinding() { Unbind(); }

    template <class Processer, class Owner>
    void Bind(Owner& owner) {
        auto processer = std::make_shared<Processer>();
        processer->owner = owner;
        Bind(std::move(processer));
    }
    void Bind(std::shared_ptr<IBindable> receiver);
    void Unbind();

    // 0 while nothing is bound.
    int Id() const { return m_BindId; }

private:
    std::shared_ptr<IBindable> m_BindProcesser;
    int m_BindId = 0;
    Lifetime m_Bus;
};

}  // namespace marlune
