// The whole game, wired together and standing on its first scene. The program, scripted play and tests all start it
// in this one way. Destroying it quits, which saves the player's data.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "server/LocalServers.h"

namespace marlune {

struct GameOptions {
    static constexpr const char* kLoginScene = "01.LoginScene";

    EngineOptions engine;
    // Where the master server is looked up. When empty, the local servers run inside this process.
    std::string connectUrl;
    // For the local servers: the account that this device gets, if it has none yet.
    std::optional<server::AccountPreset> account;
    std::string scene = kLoginScene;
};

class Game {
public:
    explicit Game(const GameOptions& options);
    ~Game();

    Engine& GetEngine() { return *m_Engine; }
    // Throws when the game plays on another server.
    server::LocalServers& Servers();

private:
    void StartLocalServers(const GameOptions& options);

    // First, so that they outlive the client.
    std::unique_ptr<server::LocalServers> m_Servers;
    std::unique_ptr<Engine> m_Engine;
};

// Registers every folder's components and plugs the upper floors into the interfaces of the lower ones.
void WireFloors();

}  // namespace marlune
