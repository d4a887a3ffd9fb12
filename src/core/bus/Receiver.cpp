#include "core/bus/Receiver.h"

#include "core/GameMain.h"

namespace marlune {

void MessageBinding::Bind(std::shared_ptr<IBindable> receiver) {
    Unbind();
    GameMain& main = GameMain::Instance();
    m_BindProcesser = std::move(receiver);
    m_BindId = main.bindToMessage(m_BindProcesser);
    m_Bus = main.GetLifetime();
}

void MessageBinding::Unbind() {
    // The id means nothing to a later bus, and asking for the root object after its end would make a new one.
    if (m_Bus.IsAlive()) {
        GameMain::Instance().unbindToMessage(m_BindId);
    }
    m_Bus = {};
    m_BindId = 0;
    m_BindProcesser.reset();
}

}  // namespace marlune
