// Casts among the active box colliders, as they lie at this moment. A cast never finds a collider that it starts in.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Layers.h"
#include "engine/physics/BoxCollider.h"

namespace marlune {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct CastHit {
    Ref<BoxCollider> collider;
    Ref<SceneObject> object;
    float distance = 0;
    Vec3 point{0};  // where the ray, or the sphere's centre, is then
};

// Names the physics components for scenes and prefabs.
void RegisterPhysicsComponents();

class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    // A ray's direction may have any length but zero, which finds nothing.
    static std::optional<CastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                          LayerMask layers = LayerMask::All());
    // Nearest first.
    static std::vector<CastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                           LayerMask layers = LayerMask::All());
    static std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kUnlimited,
                                             LayerMask layers = LayerMask::All());

    // For the engine: moves every body on by one frame.
    static void Step();
};

// Many sphere casts from one place, for something that feels its way. It gathers the colliders within reach once, so
// use it at once and throw it away.
class SphereProbe {
public:
    SphereProbe(Vec3 origin, float radius, float maxDistance, LayerMask layers);

    bool Hits(Vec3 direction) const;
    std::vector<CastHit> AllHits(Vec3 direction) const;

private:
    struct Obstacle {
        BoxCollider* collider = nullptr;
        WorldBox box;
        Vec3 localOrigin{0};
    };

    std::optional<float> DistanceTo(const Obstacle& obstacle, const Vec3& unitDirection) const;

    Vec3 m_Origin;
    float m_Radius;
    float m_MaxDistance;
    std::vector<Obstacle> m_Obstacles;
};

}  // namespace marlune
