/*
 * Looks the settings component up afresh on each call; no pointer is cached here.
 */
#include "core/GameSetting.h"

#include <cstdlib>

#include "engine/scene/World.h"

namespace marlune {

GameSetting& GameSetting::Instance() {
    const Ref<GameSetting> existing = World::FindComponent<GameSetting>();
    return existing ? *existing : SceneObject::Create("GameSetting").AddComponent<GameSetting>();
}

std::string GameSetting::ClientPasswordKey() {
    const char* key = std::getenv("MARLUNE_CLIENT_PASSWORD_KEY");
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return key ? key : "";
}

}  // namespace marlune
