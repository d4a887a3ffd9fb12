// The whole game, wired together and standing on its first scene. The program, scripted play and tests all start it
// in this one way. Destroying it quits, which saves the player's data.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace marlune {

struct GameOptions {
    static constexpr const char* kLoginScene = "01.LoginScene";

    EngineOptions engine;
    // Where the master server is looked up. When empty, the local servers run inside this process.
    std::string connectUrl;
    std::string scene = kLoginScene;
};

class Game {
public:
    explicit Game(const GameOptions& options);
    ~Game();

    Engine& GetEngine() { return *m_Engine; }

private:
    std::unique_ptr<Engine> m_Engine;
};

// Registers every folder's components and plugs the upper floors into the interfaces of the lower ones.
void WireFloors();

}  // namespace marlune
