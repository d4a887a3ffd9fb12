#include "core/Messaging.h"

#include "core/GameMain.h"
#include "engine/Engine.h"

namespace marlune {

void PostToClient(const Message& msg) {
    if (GameMain::Existing() || !Engine::IsQuitting()) {
        GameMain::Instance().sendMessageToClient(msg);
    }
}

}  // namespace marlune
