/*
 * Sets portals and bubbles by their distance from the main camera. Particles run only within a
 * limit, and a portal is scaled as well.
 */
#include "mainscene/scene/MapEffects.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

float DistanceFromCamera(const SceneObject& object) {
    return glm::distance(object.Position(), Camera::Main()->Object().Position());
}

void RunParticlesOfChildren(const SceneObject& parent, bool isRunning) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        // Every direct child has to carry a ParticleSystem.
        ParticleSystem& particles = parent.ChildAt(index).Require<ParticleSystem>();
        if (isRunning) {
            particles.Play();
        } else {
            particles.Stop();
        }
    }
}

}  // namespace

void PortalManager::SetScale(SceneObject& portal) const {
    const float dis = DistanceFromCamera(portal);
    RunParticlesOfChildren(portal, dis <= X1);
    // X1 is the far limit and X2 the near one. Closer than X2 the portal keeps its last scale;
    // beyond X1 it shrinks to nothing.
    if (dis <= X1 && dis >= X2) {
        portal.SetLocalScale(Vec3(ScaleAt(dis)));
    } else if (dis > X1 && portal.ChildCount() > 0) {
        portal.SetLocalScale(Vec3(0));
    }
}

void BubbleManager::OnStarted() {
    // Gathered once, so OnFrame need not collect the groups again.
    sonsList = Object().Children();
}

void BubbleManager::OnFrame() {
    for (const Ref<SceneObject>& group : sonsList) {
        RunParticlesOfChildren(*group, DistanceFromCamera(*group) <= EffectShow);
    }
}

}  // namespace marlune
