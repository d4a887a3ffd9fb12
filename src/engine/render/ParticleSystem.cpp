/*
 * Keeps for each particle only its birth, lifetime, size, seed and the place of its emitter, and
 * works out the rest anew when it is drawn. Every late frame Advance moves the clock on, drops the
 * expired and calls Spawn for the burst and the steady rate. Draw goes through DrawParticle, where
 * FlightOf and ColorAt share one Dice built on the particle's seed. The order of those draws
 * decides the look, so one added or removed in the middle changes what is drawn after it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Time.h"
#include "engine/reflect/FieldList.h"
#include "engine/render/Noise.h"
#include "engine/render/Spline.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace marlune {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kLongestPrewarm = 60;
constexpr float kLeastDrag = 0.02f;

constexpr const char* kGlowSvg = R"svg(<svg width="64" height="64">
  <radialGradient id="glow">
    <stop offset="0" stop-color="#fff"/><stop offset="0.3" stop-color="#fff" stop-opacity="0.75"/>
    <stop offset="0.6" stop-color="#fff" stop-opacity="0.2"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
  </radialGradient>
  <circle cx="32" cy="32" r="31" fill="url(#glow)"/>
</svg>)svg";

Picture* GlowPicture() {
    static const std::shared_ptr<Picture> glow = Picture::FromSvg("Glow", kGlowSvg);
    return glow.get();
}

std::size_t PickIndex(std::size_t count, Dice& dice) {
    // The remainder catches a product that rounds up to `count`. `count` must not be 0, which the
    // callers check first.
    return static_cast<std::size_t>(dice.Unit() * count) % count;
}

template <class T>
const T& PickOne(const std::vector<T>& choices, Dice& dice) {
    return choices[PickIndex(choices.size(), dice)];
}

struct Launch {
    Vec3 position{0};
    Vec3 velocity{0};
};

Launch DrawLaunch(const ParticleSystem& system, Dice& dice) {
    Vec3 heading = dice.InCone(system.direction, system.shape == EmitterShape::Box ? system.spread : 180);
    if (system.shape == EmitterShape::Circle) {
        const float angle = dice.Unit() * 2 * kPi;
        heading = {std::cos(angle), std::sin(angle), 0};
    }
    const Vec3 inArea = dice.InCube() * system.area / 2.0f;
    const float distance = dice.In(system.radius);
    return {inArea + heading * distance, heading * dice.In(system.speed)};
}

// Under drag, after this long: how much of a launch speed is left, how far a unit of it has carried, and how far a
// unit of steady pull has.
struct Coasting {
    Coasting(float drag, float age) : carried(age), pulled(age * age / 2) {
        // Integrates a speed that decays as exp(-drag * age). At drag 2 and age 1, about 0.14 of
        // the launch speed is left, a unit of it has carried 0.43 instead of 1, and a unit of pull
        // 0.28 instead of 0.5.
        if (drag > kLeastDrag) {
            left = std::exp(-drag * age);
            carried = (1 - left) / drag;
            pulled = (age - carried) / drag;
        }
    }

    float left = 1;
    float carried;
    float pulled;
};

Color ColorAt(const ParticleSystem& system, float life, Dice& dice) {
    Color color = system.colors.empty() ? system.tint : system.tint * PickOne(system.colors, dice);
    if (!system.colorOverLife.empty()) {
        color = color * SampleEvenly(system.colorOverLife, life);
    }
    return system.alphaOverLife.empty() ? color : color.WithAlpha(color.a * SampleEvenly(system.alphaOverLife, life));
}

}  // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->Start();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->m_IsEmitting = false;
        // Cleared as well, so IsPlaying is false at once, even while particles are still in the
        // air.
        system->m_IsFinishing = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->m_Particles.clear();
    }
}

// Unlike Play, Stop and Clear, this acts on this system alone. Spawn turns away what does not fit
// under maxParticles.
void ParticleSystem::Emit(int count) {
    for (int index = 0; index < std::min(count, maxParticles); ++index) {
        Spawn(0);
    }
}

void ParticleSystem::Start() {
    if (m_IsEmitting) {
        return;
    }
    m_IsEmitting = true;
    m_IsBurstDue = true;
    m_PlayTime = 0;
    m_Owed = 0;
    m_DelayLeft = delay;
    // Runs the system through its longest lifetime, so [4, 6] takes about 60 steps of 0.1 seconds.
    // A delay is counted down within that time. Particles left from an earlier run rule it out.
    if (prewarm && loop && m_Particles.empty()) {
        for (float warmed = 0; warmed < std::min(lifetime.y, kLongestPrewarm); warmed += kPrewarmStep) {
            Advance(kPrewarmStep);
        }
    }
}

void ParticleSystem::OnActivated() {
    if (playOnActivate) {
        Start();
    }
}

void ParticleSystem::OnDeactivated() {
    m_IsEmitting = false;
    m_PlayTime = 0;
    m_Particles.clear();
}

void ParticleSystem::OnLateFrame() {
    Advance(Time::DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
    m_Clock += seconds;
    // Done before anything is born, so the dead make room under maxParticles, and before the
    // return below, so particles of a stopped system still expire.
    std::erase_if(m_Particles,
                  [this](const Particle& particle) { return m_Clock - particle.bornAt >= particle.lifetime; });
    m_DelayLeft -= seconds;
    if (!m_IsEmitting || m_DelayLeft > 0) {
        return;
    }
    if (std::exchange(m_IsBurstDue, false)) {
        Emit(burst);
    }
    // Each is born at its own moment within the frame, so that a fast stream does not come in clumps.
    m_Owed = std::min<float>(m_Owed + std::max(rate, 0.0f) * seconds, maxParticles);
    // What is left of m_Owed tells how long ago each was due. At rate 50, a frame of 0.05 seconds
    // owes 2.5: one is born 0.03 seconds old, one 0.01, and 0.5 carries over. Only a positive rate
    // brings m_Owed to 1, so the division never meets zero.
    while (m_Owed >= 1) {
        m_Owed -= 1;
        Spawn(m_Owed / rate);
    }
    m_PlayTime += seconds;
    // Time past the end of a cycle is dropped. A loop has its next burst due on the next Advance;
    // a single run counts as playing until its last particle is gone.
    if (m_PlayTime >= duration) {
        m_PlayTime = loop ? 0 : duration;
        m_IsBurstDue = loop;
        m_IsEmitting = loop;
        m_IsFinishing = !loop;
    }
}

void ParticleSystem::Spawn(float age) {
    if (ParticleCount() >= maxParticles) {
        return;
    }
    const Vec3 position = Object().Position();
    // Twins of one effect, started together, differ by where they are.
    const float place = std::fmod(std::abs(glm::dot(position, Vec3(131, 977, 313))), 1e6f);
    // Each seed grows from the one before, so particles born in one frame differ. An infinite
    // position makes fmod give NaN, which must not be cast to an integer.
    m_NextSeed =
        Scramble(m_NextSeed + (std::isnan(place) ? 0 : static_cast<std::uint32_t>(place)) + Time::FrameCount());
    // The inverted seed keeps lifetime and size off the sequence that DrawParticle starts from the
    // seed itself. Braces evaluate left to right, so lifetime is drawn first.
    Dice dice(~m_NextSeed);
    m_Particles.push_back({m_Clock - age, dice.In(lifetime), dice.In(size), m_NextSeed, position});
}

bool ParticleSystem::IsDrawnByCamera() const {
    return !m_Particles.empty() && !Object().GetComponentInParents<Canvas>();
}

void ParticleSystem::Draw(RenderContext& context) {
    if (m_Particles.empty()) {
        return;
    }
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float unit = std::max(scale.x, scale.y);
    context.painter.SetTransform(Mat4(1));
    context.painter.SetBlend(blend);
    // One picture after another: where particles of two pictures cross, taking turns would cost a draw call each time,
    // and which of two sparks lies on top is not to be seen.
    const std::size_t passes = std::max<std::size_t>(pictures.size(), 1);
    // DrawParticle skips those that picked another picture. An empty list still gets one pass, for
    // the glow.
    for (std::size_t pass = 0; pass < passes; ++pass) {
        for (const Particle& particle : m_Particles) {
            DrawParticle(particle, context, unit, pass);
        }
    }
    context.painter.SetBlend(BlendMode::Alpha);
}

ParticleSystem::Flight ParticleSystem::FlightOf(const Particle& particle, float age, float unit, Dice& dice) const {
    const Launch launch = DrawLaunch(*this, dice);
    const Coasting coasting(drag, age);
    Vec3 offset = launch.position + launch.velocity * coasting.carried;
    Vec3 velocity = launch.velocity * coasting.left;
    if (orbit != 0) {
        // Turned in the object's own space, around its origin. The offset goes first, because the
        // speed that comes from circling is worked out from the turned one.
        const Quat turn = AngleAxis(orbit * age, orbitAxis);
        offset = turn * offset;
        velocity = turn * velocity + glm::cross(Normalized(orbitAxis), offset) * glm::radians(orbit);
    }
    const Mat4& toWorld = Object().WorldMatrix();
    // Only the origin is kept from birth; rotation and scale are the object's present ones, even
    // in world space.
    const Vec3 origin = worldSpace ? particle.emitterPosition : Vec3(toWorld[3]);
    // `carried` is also the speed that a unit of steady pull has built up under drag, hence its
    // place beside gravity in the velocity.
    return {origin + Vec3(toWorld * Vec4(offset, 0)) + gravity * unit * coasting.pulled,
            Vec3(toWorld * Vec4(velocity, 0)) + gravity * unit * coasting.carried};
}

void ParticleSystem::DrawParticle(const Particle& particle, const RenderContext& context, float unit,
                                  std::size_t pass) const {
    const auto age = static_cast<float>(m_Clock - particle.bornAt);
    const float life = particle.lifetime > 0 ? age / particle.lifetime : 1;
    Dice dice(particle.seed);
    const Flight flight = FlightOf(particle, age, unit, dice);
    const Color color = ColorAt(*this, life, dice);
    const std::size_t choice = pictures.empty() ? 0 : PickIndex(pictures.size(), dice);
    if (choice != pass) {
        return;
    }
    Picture* picture = pictures.empty() ? GlowPicture() : pictures[choice].get();
    const float phase = dice.Unit() * 2 * kPi;
    // Sway and tumble run at 0.7 to 1.3 times the set rate, a factor each particle keeps for life.
    const float pace = dice.In({0.7f, 1.3f}) * age * 2 * kPi;

    const float width =
        particle.size * (scaleSize ? unit : 1) * (sizeOverLife.empty() ? 1 : SampleEvenly(sizeOverLife, life));
    Vec2 half(width / 2, width / 2 * (picture ? picture->Size().y / picture->Size().x : 1));
    float angle = glm::radians(dice.In(rotation));
    angle += glm::radians(dice.In(spin)) * age;
    if (tumble != 0) {
        // Past a quarter turn the cosine is negative and the picture shows upside down, as if seen
        // from behind.
        half.y *= std::cos(phase + tumble * pace);
    }
    // Replaces the angle from rotation and spin. At a seen speed of 10, a stretch of 0.1 adds 0.5
    // to each half, 1 in all; flight straight at the camera adds nothing.
    if (stretch > 0) {
        const Vec2 seen(glm::dot(flight.velocity, context.right), glm::dot(flight.velocity, context.up));
        angle = std::atan2(seen.y, seen.x);
        half.x += glm::length(seen) * stretch / 2;
    }
    // The sway is added after the flight, so it does not turn a stretched particle.
    const Vec3 center = flight.position + context.right * (wobble * unit * std::sin(phase + wobbleRate * pace));
    const Vec3 across = (context.right * std::cos(angle) + context.up * std::sin(angle)) * half.x;
    const Vec3 upward = (context.up * std::cos(angle) - context.right * std::sin(angle)) * half.y;
    context.painter.DrawQuad(picture, {{{center - across - upward, {0, 0}, color},
                                        {center + across - upward, {1, 0}, color},
                                        {center + across + upward, {1, 1}, color},
                                        {center - across + upward, {0, 1}, color}}});
}

void ParticleSystem::ListFields(FieldList& fields) {
    Renderer::ListFields(fields);
    fields.Add("playOnActivate", playOnActivate);
    fields.Add("loop", loop);
    fields.Add("prewarm", prewarm);
    fields.Add("delay", delay);
    fields.Add("duration", duration);
    fields.Add("rate", rate);
    fields.Add("burst", burst);
    fields.Add("maxParticles", maxParticles);
    fields.Add("lifetime", lifetime);
    fields.Add("shape", shape);
    fields.Add("radius", radius);
    fields.Add("area", area);
    fields.Add("direction", direction);
    fields.Add("spread", spread);
    fields.Add("speed", speed);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("orbit", orbit);
    fields.Add("orbitAxis", orbitAxis);
    fields.Add("wobble", wobble);
    fields.Add("wobbleRate", wobbleRate);
    fields.Add("worldSpace", worldSpace);
    fields.Add("pictures", pictures);
    fields.Add("colors", colors);
    fields.Add("tint", tint);
    fields.Add("colorOverLife", colorOverLife);
    fields.Add("alphaOverLife", alphaOverLife);
    fields.Add("size", size);
    fields.Add("scaleSize", scaleSize);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("rotation", rotation);
    fields.Add("spin", spin);
    fields.Add("tumble", tumble);
    fields.Add("stretch", stretch);
    fields.Add("blend", blend);
}

}  // namespace marlune
