/*
 * Draws a model with light, fog, picture and caustics mixed by one shader text, and makes small
 * pictures of models with the same code. DrawLitModel chooses the shader variant from the
 * material, sends shape and light to it, sets the blending and draws; an outline is a second pass
 * over the same triangles. DrawPortrait runs it twice on surfaces of its own, then puts back the
 * framebuffer and viewport it found. Colours leave the shaders multiplied by their alpha, which
 * the blend functions count on.
 */
#include "engine/render/MeshShading.h"

#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

#include "engine/base/Time.h"
#include "engine/render/Caustics.h"
#include "engine/render/Gl.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"

namespace marlune {
namespace {

// The light goes into shaded, which a picture multiplies, while rim, gleam, fog and flash go into
// added, which takes only the picture's alpha; otherwise a dark picture would darken the fog.
// Swimming grows from the head to the tail: along runs from 0 to 1, so a vertex moves by up to
// 0.12 of the reach at the head and 1.12 at the tail. The normal is bent by the slope of the same
// wave. Squaring the gleam four times raises it to the 16th power.
constexpr const char* kMeshShader = R"(
varying vec4 shaded;
#ifdef PICTURE
varying vec3 added;
varying vec2 uv;
#endif
#ifdef CAUSTICS
varying vec2 netUv;
varying float netStrength;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUvGlowSway;
uniform mat4 localToWorld, normalToWorld, worldToClip;
uniform vec4 eye, tint, flash, fogColor;
uniform vec3 toSun, sun, sky, ground, rim;
uniform vec4 surface;  // glow, shine, fog start, 1 / fog depth
uniform vec4 swim;     // sideways reach, upward reach, phase, radians along the body
uniform vec4 body;     // z of the head, 1 / length, sway reach, sway phase
uniform vec4 water;    // offset x and y, 1 / tile size, strength
uniform vec4 outline;  // width on the screen in x and y, and the ripple of the water in x and y

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
#ifdef SWIM
    float along = (body.x - position.z) * body.y;
    float reach = 0.12 + along * along;
    float wave = swim.z - along * swim.w;
    position.xy += swim.xy * reach * sin(wave);
    normal.z += dot(normal.xy, swim.xy) * body.y * (2.0 * along * sin(wave) - reach * swim.w * cos(wave));
#endif
#ifdef SWAY
    float lag = dot(position, vec3(0.31, -0.22, 0.27)) + localToWorld[3].x * 0.13;
    position.xz += body.z * aUvGlowSway.w * vec2(sin(body.w + lag), 0.5 * cos(body.w + lag * 1.3));
#endif
    vec3 world = (localToWorld * vec4(position, 1.0)).xyz;
    normal = normalize(mat3(normalToWorld) * normal);
    gl_Position = worldToClip * vec4(world, 1.0);
#ifdef OUTLINE
    vec2 outward = (worldToClip * vec4(normal, 0.0)).xy / outline.xy;
    gl_Position.xy += outward / max(length(outward), 1e-6) * outline.xy * gl_Position.w;
    shaded = tint;
#else
    vec3 toEye = eye.xyz - world * eye.w;
    float distance = length(toEye);
    toEye /= distance;
    vec4 base = aColor * tint;
    float glow = min(surface.x + aUvGlowSway.z, 1.0);
    // Under water, light wraps well round a body.
    float sunlit = max(dot(normal, toSun) * 0.75 + 0.25, 0.0);
    vec3 light = mix(mix(ground, sky, normal.y * 0.5 + 0.5) + sun * sunlit, vec3(1.0), glow);
    float edge = 1.0 - abs(dot(normal, toEye));
    float gleam = max(dot(normal, normalize(toSun + toEye)), 0.0);
    gleam *= gleam; gleam *= gleam; gleam *= gleam; gleam *= gleam;
    vec3 extra = (rim * edge * edge * edge + sun * gleam * surface.y) * (1.0 - glow);

    float haze = clamp((distance - surface.z) * surface.w, 0.0, 1.0) * fogColor.a * (1.0 - 0.5 * glow);
    float clear = (1.0 - haze) * (1.0 - flash.a);
    extra = (extra * clear + mix(fogColor.rgb * haze, flash.rgb, flash.a)) * base.a;
    shaded = vec4(base.rgb * light * clear * base.a, base.a);
#ifdef PICTURE
    added = extra;
    uv = aUvGlowSway.xy;
#else
    shaded.rgb += extra;
#endif
#ifdef CAUSTICS
    vec2 tile = (world.xz + world.y * vec2(0.3, 0.6)) * water.z;
    netUv = tile + water.xy + outline.zw;
    netStrength = water.w * clear * base.a * clamp(normal.y * 0.7 + 0.35, 0.0, 1.0);
#endif
#endif
}
#else
uniform sampler2D picture, net;
out vec4 result;
void main() {
    result = shaded;
#ifdef PICTURE
    vec4 texel = texture(picture, uv);
    result = result * texel + vec4(added * texel.a, 0.0);
#endif
#ifdef CAUSTICS
    result.rgb += vec3(0.8, 1.0, 0.95) * (netStrength * texture(net, netUv).r);
#endif
}
#endif
)";

// With one triangle over the whole portrait, the line where copies of a silhouette moved each way would lie.
constexpr const char* kPortraitLineShader = R"(
#ifdef VERTEX
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D silhouette;
uniform vec4 reach;  // in x and y, from 0 to 1 across the picture
uniform vec4 lineColor;
out vec4 result;
void main() {
    vec2 uv = gl_FragCoord.xy / vec2(textureSize(silhouette, 0));
    float cover = 0.0;
    for (int copy = 0; copy < COPIES; ++copy) {
        float angle = 6.2831853 * float(copy) / float(COPIES);
        cover = max(cover, texture(silhouette, uv - reach.xy * vec2(cos(angle), sin(angle))).a);
    }
    result = lineColor * cover;
}
#endif
)";

// A shader is compiled for each mixture in use, so that no mesh pays for what it does not have.
enum Feature : unsigned { kSwim = 1, kSway = 2, kPicture = 4, kCaustics = 8, kOutline = 16 };
// Place n names bit n of Feature, so both lists have to keep the same order.
constexpr std::array kFeatureNames{"SWIM", "SWAY", "PICTURE", "CAUSTICS", "OUTLINE"};

// Clip space reaches 1 at the edge, so on a screen 1000 pixels high an outlineWidth of 1 gives
// 0.012 x 500 = 6 pixels.
constexpr float kFullOutline = 0.012f;  // of half the screen's height
constexpr float kRippleReach = 0.035f;  // of a tile
constexpr float kRippleRate = 0.11f;
constexpr float kPortraitMargin = 1.08f;
constexpr float kPortraitLineWidth = 0.022f;  // of half the picture's height
constexpr int kPortraitLineCopies = 6;
constexpr Color kPortraitLineColor{0.13f, 0.14f, 0.33f, 1};
// Icons are seen against cream panels, where the water's blue would dull them.
constexpr Lighting kPortraitLighting{
    .sun{0.5f, 0.48f, 0.42f, 1}, .sky{0.74f, 0.74f, 0.76f, 1}, .ground{0.6f, 0.54f, 0.6f, 1}};
// Portraits are drawn twice as fine each way and then halved, which smooths their edges at a cost that a software
// renderer bears better than multisampling's.
constexpr int kPortraitFineness = 2;

// Makes a variant the first time its mixture is asked for and keeps it. A std::map leaves its
// elements where they are, so a reference to one shader stays good as more are added.
Shader& ShaderFor(unsigned features) {
    static std::map<unsigned, Shader> shaders;
    if (const auto found = shaders.find(features); found != shaders.end()) {
        return found->second;
    }
    std::string defines;
    for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        // Features 5 is bits 0 and 2, which gives "#define SWIM" and "#define PICTURE".
        defines += features >> bit & 1 ? std::string("#define ") + kFeatureNames[bit] + "\n" : "";
    }
    return shaders.try_emplace(features, "mesh", kMeshShader, defines).first->second;
}

Vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// The angle of something that turns this often each second.
float AngleNow(float rate) {
    // Whole turns are dropped before the cast: 10 seconds at 0.22 is 2.2 turns, of which 0.2 is
    // left, or about 1.26 radians.
    return static_cast<float>(std::fmod(Time::Now() * rate, 1.0)) * 2 * kPi;
}

// Both the lit pass and the outline take their shape from here, so the outline bends with the body
// it surrounds.
void SetShape(Shader& shader, Model& model, const Material& material, const MeshInstance& instance,
              const MeshView& view) {
    shader.Set("localToWorld", instance.localToWorld);
    shader.Set("normalToWorld", Mat4(glm::transpose(glm::inverse(glm::mat3(instance.localToWorld)))));
    shader.Set("worldToClip", view.worldToClip);
    const Bounds& bounds = model.LocalBounds();
    // Without a least length, a model with no depth would divide by zero below.
    const float length = std::max(bounds.size.z, 1e-3f);
    // A swim of 0.12 on a model 3 long, at strength 1 and a lift of 0.25, gives 0.36, split into
    // 0.27 sideways and 0.09 up.
    const Vec2 reach = material.swim * instance.swimStrength * length * Vec2(1 - material.swimLift, material.swimLift);
    shader.Set("swim", Vec4(reach, Vec2(instance.swimPhase, material.swimWaves) * 2.0f * kPi));
    shader.Set("body", Vec4(bounds.Max().z, 1 / length, material.sway, AngleNow(material.swayRate)));
    const float width = kFullOutline * material.outlineWidth;
    const float ripple = AngleNow(kRippleRate);
    // Clip space runs from -1 to 1 both ways whatever the screen's shape, so x is divided by the
    // aspect to give the line the same thickness all round. The ripple carries the net round a
    // small circle.
    shader.Set("outline", Vec4(width / view.aspect, width, kRippleReach * Vec2(std::cos(ripple), std::sin(ripple))));
}

void SetLight(Shader& shader, const Material& material, const MeshInstance& instance, const MeshView& view) {
    const Lighting& lighting = view.lighting;
    const float fogDepth = lighting.fogRange.y - lighting.fogRange.x;
    shader.Set("eye", view.eye);
    shader.Set("tint", Channels(material.color * instance.tint));
    shader.Set("flash", Channels(instance.flash));
    shader.Set("toSun", -Normalized(lighting.sunDirection));
    shader.Set("sun", Vec3(Channels(lighting.sun)));
    shader.Set("sky", Vec3(Channels(lighting.sky)));
    shader.Set("ground", Vec3(Channels(lighting.ground)));
    shader.Set("rim", Vec3(Channels(lighting.rim)) * material.rim);
    shader.Set("fogColor", Channels(lighting.fog.WithAlpha(lighting.fog.a * material.fog)));
    // Fog from 10 to 30 gives a factor of 1 / 20, so a vertex 20 away is half hazed before the
    // fog's alpha and the glow count. A range with no depth gives 0, which means no haze at all.
    shader.Set("surface", Vec4(material.glow, material.shine, lighting.fogRange.x, fogDepth > 0 ? 1 / fogDepth : 0));
    shader.Set("water", Vec4(instance.waterOffset, 1 / material.causticSize, material.caustics * kCausticPeak));
}

void SetBlending(const Material& material, Color tint) {
    SetGlSwitch(GL_BLEND, IsSeeThrough(material, tint));
    if (material.blend == BlendMode::Add) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // The source is already multiplied by its alpha, hence GL_ONE. Multiplying with colour 0.4
        // at alpha 0.5 gives 0.2 d + 0.5 d = 0.7 d, halfway between the ground d and 0.4 d.
        glBlendFunc(material.blend == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // A solid mesh that is only fading still hides its own far side.
    glDepthMask(!material.transparent && material.blend == BlendMode::Alpha);
}

// Looks along +z at a box that holds the turned model, widened to the picture's shape.
Mat4 FrameModel(const Mesh& mesh, Quat turn, float aspect) {
    Mesh turned = mesh;
    turned.Transform(glm::mat4_cast(turn));
    const Bounds bounds = turned.LocalBounds();
    // The tighter side decides: a model 2 wide and 1 high in a square picture gives max(1, 2) / 2
    // x 1.08 = 1.08.
    const float halfHeight = std::max(bounds.size.y, bounds.size.x / aspect) / 2 * kPortraitMargin;
    // The extra 1 keeps a flat model from dividing by zero, and holds depths within half of the
    // clip range.
    const Vec3 half(halfHeight * aspect, halfHeight, bounds.size.z + 1);
    return glm::translate(glm::scale(Mat4(1), 1.0f / half), -bounds.center);
}

// Copies of the silhouette in the line's colour, moved a little each way, which outline thin fins and leaves as well
// as solid bodies.
void DrawPortraitLine(const RenderTarget& silhouette) {
    static Shader shader("portrait line", kPortraitLineShader,
                         "#define COPIES " + std::to_string(kPortraitLineCopies) + "\n");
    shader.Use();
    shader.SetTexture("silhouette", 0, silhouette.ColorTexture());
    const float reach = kPortraitLineWidth * static_cast<float>(silhouette.Height()) / 2;
    shader.Set("reach", Vec4(reach / static_cast<float>(silhouette.Width()),
                             reach / static_cast<float>(silhouette.Height()), 0, 0));
    shader.Set("lineColor", Channels(kPortraitLineColor));
    // The shader makes its corners from gl_VertexID, so no vertex data is bound: (-1, -1), (3, -1)
    // and (-1, 3) cover the whole view.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Two surfaces serve every portrait of a size, as making them takes longer than drawing on them: the model's
// silhouette goes on the first, and the portrait, with a line traced round that silhouette, on the second.
struct PortraitSurfaces {
    std::unique_ptr<RenderTarget> silhouette;
    std::unique_ptr<RenderTarget> portrait;
};

PortraitSurfaces& PortraitSurfacesFor(int width, int height) {
    static PortraitSurfaces surfaces;
    for (std::unique_ptr<RenderTarget>* surface : {&surfaces.silhouette, &surfaces.portrait}) {
        const RenderTarget* old = surface->get();
        if (!old || !old->IsAlive() || old->Width() != width || old->Height() != height) {
            *surface = std::make_unique<RenderTarget>(width, height);
        }
    }
    return surfaces;
}

void BeginPortrait(const RenderTarget& target) {
    target.Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

bool IsSeeThrough(const Material& material, Color tint) {
    // The two alphas count as a product, so a tint of 0.5 makes a solid material blend. The
    // vertices' alpha plays no part.
    return material.transparent || material.blend != BlendMode::Alpha || material.color.a * tint.a < 1;
}

float MotionReach(Model& model, const Material& material, float swimStrength) {
    // The shader moves the tail by up to 1.12 of the swim's reach. This share has to stay above
    // that, or a fish would be skipped while its tail is still in view.
    constexpr float kTailShare = 1.5f;
    return std::abs(material.sway) * model.GreatestSway() +
           kTailShare * std::abs(material.swim * swimStrength) * model.LocalBounds().size.z;
}

void DrawLitModel(Model& model, const Material& material, const MeshInstance& instance, const MeshView& view) {
    // Making a texture may draw a portrait, so the textures come before any state is set.
    const unsigned picture = material.picture ? material.picture->Texture() : 0;
    if (material.picture && picture == 0) {
        return;
    }
    const unsigned net = material.caustics > 0 ? CausticTexture() : 0;
    const unsigned motion = (material.swim != 0 ? kSwim : 0u) | (material.sway != 0 ? kSway : 0u);
    Shader& shader = ShaderFor(motion | (picture ? kPicture : 0u) | (net ? kCaustics : 0u));
    shader.Use();
    SetShape(shader, model, material, instance, view);
    SetLight(shader, material, instance, view);
    shader.SetTexture("picture", 0, picture);
    shader.SetTexture("net", 1, net);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Seen along +z with y up and x to the right, a face turned to the viewer runs clockwise: (0,
    // 0), (0, 1), (1, 0) has its cross product towards -z. A mirroring matrix reverses that.
    glFrontFace(glm::determinant(glm::mat3(instance.localToWorld)) > 0 ? GL_CW : GL_CCW);
    glCullFace(GL_BACK);
    SetBlending(material, instance.tint);
    const Mat4 localToClip = view.worldToClip * instance.localToWorld;
    const float reach = MotionReach(model, material, instance.swimStrength);
    model.DrawTriangles(localToClip, reach, view.paintedOver);

    // The outline is the far side of the mesh, pushed outward on the screen.
    if (material.outlineWidth > 0) {
        Shader& outline = ShaderFor(motion | kOutline);
        outline.Use();
        SetShape(outline, model, material, instance, view);
        outline.Set("tint", Channels(material.outlineColor.WithAlpha(1)));
        // Drawing only the far faces puts the line behind the body, where a solid body's depth
        // hides all but the rim.
        glCullFace(GL_FRONT);
        model.DrawTriangles(localToClip, reach, view.paintedOver);
    }
    ResetGlState();
}

Bitmap DrawPortrait(Model& model, Vec3 angles, int width, int height) {
    const Quat turn = FromEuler(angles);
    const float aspect = static_cast<float>(width) / height;
    const MeshView view{
        .worldToClip = FrameModel(model.GetMesh(), turn, aspect), .lighting = kPortraitLighting, .aspect = aspect};
    Material material = model.DefaultMaterial();
    // Sway and caustics hang on the time, which would make portraits of one model differ. Swimming
    // is already still, as a MeshInstance has strength 0 unless told otherwise.
    material.sway = 0;
    material.caustics = 0;

    GLint outerFramebuffer = 0;
    std::array<GLint, 4> outerViewport{};
    // A portrait can be asked for in the middle of another drawing, so that drawing's target and
    // viewport are kept to be put back at the end.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &outerFramebuffer);
    glGetIntegerv(GL_VIEWPORT, outerViewport.data());

    const PortraitSurfaces& surfaces = PortraitSurfacesFor(width * kPortraitFineness, height * kPortraitFineness);
    const Mat4 turned = glm::mat4_cast(turn);
    Material flat = material;
    // Without the picture, the silhouette is the shape of the mesh itself, whatever holes the
    // picture's alpha makes.
    flat.picture = nullptr;
    BeginPortrait(*surfaces.silhouette);
    DrawLitModel(model, flat, {.localToWorld = turned}, view);
    BeginPortrait(*surfaces.portrait);
    // The line goes first and the model over it, so that a solid body covers all but the part
    // outside it.
    DrawPortraitLine(*surfaces.silhouette);
    DrawLitModel(model, material, {.localToWorld = turned}, view);
    const Bitmap portrait = Halved(surfaces.portrait->Read());

    glBindFramebuffer(GL_FRAMEBUFFER, outerFramebuffer);
    glViewport(outerViewport[0], outerViewport[1], outerViewport[2], outerViewport[3]);
    return portrait;
}

}  // namespace marlune
