/*
 * Pushes each child's body sideways once a second and turns it round at the edges. The children
 * are collected once at the start, so one added later is not driven.
 */
#include "fishworld/behaviour/BGFishManager.h"

#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

constexpr float kForceScale = 80;

}  // namespace

void BGFishManager::OnStarted() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        // A fish left of x = 0 first swims right; one at 0 or beyond swims left.
        m_Fish.push_back({child->Require<RigidBody2D>(), child->Position().x < 0 ? 1 : -1});
    }
    StartRoutine(Swim());
}

Routine BGFishManager::Swim() {
    while (true) {
        for (Drifter& fish : m_Fish) {
            Push(fish);
        }
        co_await WaitSeconds(1);
    }
}

void BGFishManager::Push(Drifter& fish) const {
    SceneObject& object = fish.son_Rigidbody2D->Object();
    // Just the edge ahead is tested. With Left at -10, a fish at -11 turns to +x, and at -10.5 a
    // second later it keeps that heading instead of flipping again.
    if (fish.flag < 0 ? object.Position().x < Left : object.Position().x > Right) {
        fish.flag = -fish.flag;
    }
    object.SetEulerAngles({0, fish.flag > 0 ? 0 : -180, 0});
    fish.son_Rigidbody2D->AddForce({Random::Range(MinForce, MaxForce) * fish.flag * kForceScale, 0});
}

}  // namespace marlune
