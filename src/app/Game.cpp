#include "app/Game.h"

#include "core/GameRoot.h"
#include "engine/scene/Scenes.h"

namespace marlune {

Game::Game(const GameOptions& options) {
    m_Engine = std::make_unique<Engine>(options.engine);
    WireFloors();
    CreateGameRoot();
    Scenes::Load(options.scene);
}

Game::~Game() = default;

}  // namespace marlune
