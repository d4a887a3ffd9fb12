// Throws small pictures that face the camera: bursts, bubbles, sparks, confetti. A pair [a, b] is a range that each
// particle draws from, and one number will do for both. Lists named "...OverLife" are spread evenly over its life.
//
//     "ParticleSystem": {"burst": 18, "duration": 0.1, "lifetime": [0.35, 0.6], "shape": "Circle", "speed": [6, 14],
//                        "drag": 4, "size": [0.6, 1.2], "sizeOverLife": [0.4, 1, 0], "spin": [-200, 200],
//                        "pictures": ["Art/Effects/Star"], "colors": ["#FFFFFF", "#FFE27A"], "blend": "Add"}
//     "ParticleSystem": {"loop": true, "prewarm": true, "rate": 5, "lifetime": [4, 6], "shape": "Box",
//                        "area": [30, 1, 10], "direction": [0, 1, 0], "spread": 8, "speed": [5, 9], "wobble": 0.5,
//                        "pictures": ["Art/Effects/Bubble"], "alphaOverLife": [0, 1, 1, 1, 0]}
//
// Lengths are in the object's own units, so particles grow with it; under a canvas they are canvas pixels, and the
// particles are drawn among the widgets, in tree order and inside masks. Without pictures a particle is a soft glow.
// Particles draw on chance of their own, so an effect never changes how a game plays out.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace marlune {

class Dice;

// Where particles start. From a Sphere or a Circle (on the xy plane) they fly outward; from a Box, along `direction`.
MARLUNE_ENUM(EmitterShape, Sphere, Circle, Box);

class ParticleSystem : public Renderer {
public:
    // These act on the systems below this object too. Playing a system that is emitting changes nothing; a stopped
    // one lets its particles live out their time.
    void Play();
    void Stop();
    void Clear();
    // Throws this many at once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return m_IsEmitting || (m_IsFinishing && !m_Particles.empty()); }
    bool IsStopped() const { return !IsPlaying(); }
    // Seconds into the current cycle.
    float PlayTime() const { return m_PlayTime; }
    // From Play until the last particle of one cycle is gone.
    float TotalSeconds() const { return delay + duration + lifetime.y; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    void Draw(RenderContext& context) override;
    bool IsDrawnByCamera() const override;
    void ListFields(FieldList& fields) override;

    // When.
    bool playOnActivate = true;
    bool loop = false;
    bool prewarm = false;  // starts as if it had long been running
    float delay = 0;
    float duration = 1;
    float rate = 0;  // each second
    int burst = 0;   // at the start of each cycle
    int maxParticles = 400;
    Vec2 lifetime{1};

    // Where, and how they move.
    EmitterShape shape = EmitterShape::Sphere;
    Vec2 radius{0};
    Vec3 area{0};
    Vec3 direction = kUp;
    float spread = 0;  // degrees around the direction
    Vec2 speed{0};
    Vec3 gravity{0};  // along the world's axes; a positive y floats them up
    float drag = 0;
    float orbit = 0;  // degrees each second around `orbitAxis`
    Vec3 orbitAxis = kForward;
    float wobble = 0;  // how far they sway from side to side
    float wobbleRate = 0.7f;
    bool worldSpace = false;  // particles stay behind when the object moves, as a trail

    // How they look.
    std::vector<std::shared_ptr<Picture>> pictures;  // each takes one
    std::vector<Color> colors;                       // each takes one
    Color tint;
    std::vector<Color> colorOverLife;
    std::vector<float> alphaOverLife{1, 1, 1, 0};
    Vec2 size{1};           // the width; the height follows the picture
    bool scaleSize = true;  // false keeps sizes in world units whatever the object's scale
    std::vector<float> sizeOverLife;
    Vec2 rotation{0};
    Vec2 spin{0};       // degrees each second
    float tumble = 0;   // turns each second, end over end, as paper does
    float stretch = 0;  // above 0, points the picture's right along the flight and adds this many seconds of it
    BlendMode blend = BlendMode::Alpha;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    // All that a particle does follows from its birth, so nothing is worked out for it until it is drawn.
    struct Particle {
        double bornAt = 0;
        float lifetime = 0;
        float size = 0;
        std::uint32_t seed = 0;
        Vec3 emitterPosition{0};
    };

    // In the world.
    struct Flight {
        Vec3 position{0};
        Vec3 velocity{0};
    };

    void Start();
    void Advance(float seconds);
    void Spawn(float age);
    // `unit` is the length of the object's unit in the world.
    Flight FlightOf(const Particle& particle, float age, float unit, Dice& dice) const;
    // Draws it only if it takes the picture of this pass.
    void DrawParticle(const Particle& particle, const RenderContext& context, float unit, std::size_t pass) const;

    std::vector<Particle> m_Particles;
    double m_Clock = 0;
    float m_PlayTime = 0;
    float m_DelayLeft = 0;
    float m_Owed = 0;
    std::uint32_t m_NextSeed = 0;
    bool m_IsEmitting = false;
    bool m_IsFinishing = false;
    bool m_IsBurstDue = false;
};

}  // namespace marlune
