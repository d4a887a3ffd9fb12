/*
 * Picks the material for a model, moves its swim and water on by the time passed, and hands it to
 * DrawLitModel unless it would not be seen. The choice of material runs through CurrentMaterial,
 * which Draw, IsSolid and OwnMaterial share. Motion is kept between draws as fractions of a beat
 * and of a tile.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/reflect/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshShading.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial() {
    if (!m_OwnMaterial) {
        m_OwnMaterial = std::make_shared<Material>(CurrentMaterial());
        m_OwnMaterial->name += " (Instance)";
    }
    return m_OwnMaterial;
}

// The own copy wins over the material field, so once OwnMaterial has been called, a change to that
// field no longer shows.
const Material& MeshRenderer::CurrentMaterial() const {
    if (m_OwnMaterial || material) {
        return m_OwnMaterial ? *m_OwnMaterial : *material;
    }
    return model ? model->DefaultMaterial() : Material::Plain();
}

Bounds MeshRenderer::LocalBounds() const {
    return model ? model->LocalBounds() : Bounds{};
}

bool MeshRenderer::IsSolid() const {
    return !IsSeeThrough(CurrentMaterial(), tint);
}

void MeshRenderer::AdvanceMotion(const Material& current) {
    if (m_MovedUntil < 0) {
        // Fish that appear together should not beat their tails together.
        m_SwimPhase = glm::dot(Object().Position(), Vec3(0.37f, 0.61f, 0.23f));
        m_MovedUntil = Time::Now();
    }
    const auto seconds = static_cast<float>(Time::Now() - m_MovedUntil);
    m_MovedUntil = Time::Now();
    // From a phase of 0.6, half a second at 1.3 beats a second gives 1.25, kept as 0.25. Whole
    // beats make no difference to a sine, and small numbers keep their precision.
    m_SwimPhase = glm::fract(m_SwimPhase + seconds * current.swimRate * swimSpeed);
    m_WaterOffset = glm::fract(m_WaterOffset + seconds * Vec2(current.waterRateX, current.waterRateY));
}

void MeshRenderer::Draw(RenderContext& context) {
    const Material& current = CurrentMaterial();
    const Mat4& localToWorld = Object().WorldMatrix();
    // Runs before the tests below, so that a fish out of view goes on swimming.
    AdvanceMotion(current);
    const float reach = model ? MotionReach(*model, current, swimStrength) : 0;
    const Mat4 localToClip = context.worldToClip * localToWorld;
    // A determinant of 0 means a flattened model, whose matrix has no inverse to turn the normals
    // by.
    if (!model || tint.a <= 0 || glm::determinant(glm::mat3(localToWorld)) == 0 ||
        IsOutOfView(LocalBounds(), reach, localToClip) ||
        IsPaintedOver(LocalBounds(), reach, localToClip, context.paintedOver)) {
        return;
    }
    context.painter.Flush();
    if (!context.hasDepth) {
        // A camera that clears has done so for depth too.
        if (!context.camera.clear) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        context.hasDepth = true;
    }
    const Camera& camera = context.camera;
    // With w = 0 the shader gets the same direction and distance at every vertex, so fog does not
    // vary across an orthographic view.
    const Vec4 eye = camera.orthographic ? Vec4(-context.forward, 0) : Vec4(context.eye, 1);
    DrawLitModel(*model, current, {localToWorld, tint, flash, swimStrength, m_SwimPhase, m_WaterOffset},
                 {context.worldToClip, eye, camera.lighting, camera.ScreenSize().x / camera.ScreenSize().y,
                  context.paintedOver});
}

void MeshRenderer::ListFields(FieldList& fields) {
    Renderer::ListFields(fields);
    fields.Add("model", model);
    fields.Add("material", material);
    fields.Add("tint", tint);
    fields.Add("flash", flash);
    fields.Add("swimSpeed", swimSpeed);
    fields.Add("swimStrength", swimStrength);
}

}  // namespace marlune
