/*
 * Registers the rendering, animation, physics, audio and UI components in one call, which the
 * Engine constructor makes during its setup.
 */
#include "engine/Register.h"

#include "engine/animation/AnimationDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Register.h"

namespace marlune {

void RegisterEngineComponents() {
    RegisterRenderComponents();
    RegisterAnimationComponents();
    RegisterPhysicsComponents();
    RegisterAudioComponents();
    RegisterUiComponents();
}

}  // namespace marlune
