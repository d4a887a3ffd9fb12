/*
 * Starts the engine, then the local servers when no address was given, then the wiring and the
 * root, and loads the first scene last. The published address comes from the local servers if
 * there are any, so they must exist before it is set.
 */
#include "app/Game.h"

#include "core/GameConfig.h"
#include "core/GameRoot.h"
#include "core/log/QXDebug.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"

namespace marlune {

Game::Game(const GameOptions& options) {
    QXDebug::KeepEarlyLines();
    m_Engine = std::make_unique<Engine>(options.engine);
    if (options.connectUrl.empty()) {
        StartLocalServers(options);
    }
    GameConfig::HttpIP = m_Servers ? m_Servers->Url() : options.connectUrl;
    WireFloors();
    CreateGameRoot();
    Scenes::Load(options.scene);
}

Game::~Game() {
    // Cleared while both members still exist; after this body the engine is destroyed, then the
    // servers.
    GameConfig::HttpIP.clear();
}

server::LocalServers& Game::Servers() {
    if (!m_Servers) {
        throw std::logic_error("The game has no local servers");
    }
    return *m_Servers;
}

// A game with a seed is meant to replay exactly, so its servers do nothing by the real clock.
void Game::StartLocalServers(const GameOptions& options) {
    m_Servers = std::make_unique<server::LocalServers>(server::ServerOptions{
        .dataFolder = options.engine.dataFolder / "Server",
        .seed = options.engine.seed,
        .pushesOnTime = !options.engine.seed,
    });
    if (options.account) {
        m_Servers->PrepareAccount(Device::UniqueId(), *options.account);
    }
}

}  // namespace marlune
