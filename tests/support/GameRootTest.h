// An EngineTest with every folder's components and the persistent root (bus, screens, managers), but no servers.
#pragma once

#include "app/Game.h"
#include "core/GameRoot.h"
#include "support/EngineTest.h"

namespace marlune {

class GameRootTest : public EngineTest {
protected:
    GameRootTest() {
        WireFloors();
        CreateGameRoot();
        RunFrames();
    }
};

}  // namespace marlune
