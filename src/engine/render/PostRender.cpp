/*
 * Runs a chain of full-screen passes over a camera's drawn image. Run gives each willing handler
 * the result of the one before it and a pooled target to fill, then copies the last result back
 * into the image. The depth texture and clip range of the running camera sit in file-level
 * variables, which Run sets before the first handler and ScreenMaterial::Use reads for each pass.
 * Used outside Run, a material therefore sees the values of the last camera that had passes.
 */
#include "engine/render/PostRender.h"

#include <fmt/core.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Shader.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

// One triangle that covers the screen, and what every pass may read.
const std::string kPassFrame = R"(
varying vec2 screenUv;
#ifdef VERTEX
void main() {
    screenUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(screenUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex, _CameraDepth;
uniform vec4 _TexelSize;
uniform vec3 _ClipRange;  // near, far, and 1 for a perspective camera
out vec4 result;

// From 0 on the near plane to 1 on the far plane.
float Depth01(vec2 uv) {
    float depth = texture(_CameraDepth, uv).r;
    return mix(depth, depth * _ClipRange.x / mix(_ClipRange.y, _ClipRange.x, depth), _ClipRange.z);
}

vec4 Shade(vec2 uv);
void main() { result = Shade(screenUv); }
#line 1
)";

// Once the pool holds this many, a new target pushes out the oldest entry. If that one is still in
// use, its holder keeps it alive, but it no longer comes back to the pool.
constexpr std::size_t kPooledTargets = 8;

// Of the camera whose passes are running.
unsigned cameraDepth = 0;
Vec3 cameraClipRange{0};

}  // namespace

std::shared_ptr<ScreenMaterial> ScreenMaterial::Load(const std::string& key) {
    auto material = std::make_shared<ScreenMaterial>();
    material->m_Key = key;
    // kPassFrame ends inside its #else branch, so the file's text belongs to the stage without
    // VERTEX, and the #endif added here closes it.
    material->m_Source = kPassFrame + Resources::Require(key, ".glsl") + "\n#endif\n";
    return material;
}

void ScreenMaterial::SetTexture(const std::string& name, const RenderTarget& target) {
    // Only the GL name is kept, so the material does not keep the target alive.
    m_Textures[name] = target.ColorTexture();
}

void ScreenMaterial::Use(int pass, const RenderTarget& source) {
    std::shared_ptr<Shader>& shader = m_Passes[pass];
    if (!shader) {
        // Each pass number gets its own program on first use, with PASS fixed when it is compiled.
        shader = std::make_shared<Shader>(m_Key + ".glsl", m_Source, fmt::format("#define PASS {}", pass));
    }
    shader->Use();
    int unit = 0;
    for (const auto& [name, texture] : m_Textures) {
        // A name that GL no longer knows as a texture is replaced by 0.
        shader->SetTexture(name, unit++, glIsTexture(texture) ? texture : 0);
    }
    shader->SetTexture("_MainTex", unit++, source.ColorTexture());
    // The material's own textures come first: with two of them on units 0 and 1, _MainTex gets 2
    // and this gets 3.
    shader->SetTexture("_CameraDepth", unit, cameraDepth);
    // For a source of 200 by 100 this is (0.005, 0.01, 200, 100).
    shader->Set("_TexelSize", Vec4(1.0f / source.Width(), 1.0f / source.Height(), source.Width(), source.Height()));
    shader->Set("_ClipRange", cameraClipRange);
    for (const auto& [name, value] : m_Floats) {
        shader->Set(name, value);
    }
    for (const auto& [name, value] : m_Vectors) {
        shader->Set(name, value);
    }
}

void PostRender::Blit(const RenderTarget& source, const RenderTarget& destination, ScreenMaterial* material, int pass) {
    destination.Bind();
    if (material) {
        material->Use(pass, source);
    } else {
        static Shader copy("copy", kPassFrame + "vec4 Shade(vec2 uv) { return texture(_MainTex, uv); }\n#endif\n");
        copy.Use();
        copy.SetTexture("_MainTex", 0, source.ColorTexture());
    }
    glBindVertexArray(0);
    // No vertex data is needed. Ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), and
    // that triangle covers the whole clip square.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

std::shared_ptr<RenderTarget> PostRender::TemporaryTarget(int width, int height) {
    static std::vector<std::shared_ptr<RenderTarget>> pool;
    std::erase_if(pool, [](const auto& target) { return !target->IsAlive(); });
    for (const auto& target : pool) {
        // A count of one means that only the pool holds the target. A handler has to keep its
        // pointer for as long as it needs the contents.
        if (target.use_count() == 1 && target->Width() == width && target->Height() == height) {
            return target;
        }
    }
    if (pool.size() >= kPooledTargets) {
        pool.erase(pool.begin());
    }
    return pool.emplace_back(std::make_shared<RenderTarget>(width, height));
}

// Tests the same conditions as Run, so that DrawCamera can know before drawing whether the image
// will be passed over.
bool PostRender::IsWanted(const Camera& camera) {
    return std::ranges::any_of(camera.Object().Components(), [](const auto& component) {
        const auto* handler = dynamic_cast<const PostRenderHandler*>(component.get());
        return handler && component->IsActiveAndEnabled() && handler->WantsPostRender();
    });
}

void PostRender::Run(const Camera& camera, const RenderTarget& image) {
    std::shared_ptr<RenderTarget> latest;
    for (const auto& component : camera.Object().Components()) {
        auto* handler = dynamic_cast<PostRenderHandler*>(component.get());
        if (!handler || !component->IsActiveAndEnabled() || !handler->WantsPostRender()) {
            continue;
        }
        // Done once, and only when some handler wants to run, so a camera without passes does not
        // pay for resolving.
        if (!latest) {
            image.Resolve(camera.depthTexture);
            cameraDepth = camera.depthTexture ? image.DepthTexture() : 0;
            cameraClipRange = {camera.nearClip, camera.farClip, camera.orthographic ? 0 : 1};
        }
        const std::shared_ptr<RenderTarget> next = TemporaryTarget(image.Width(), image.Height());
        handler->OnPostRender(latest ? *latest : image, *next);
        // Holding the result keeps the pool from handing it out while the next handler reads it.
        // The one before is let go here, so three handlers can make do with two targets.
        latest = next;
    }
    if (latest) {
        Blit(*latest, image);
    }
}

}  // namespace marlune
