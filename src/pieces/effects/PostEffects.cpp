/*
 * Both passes draw the camera's image from source to destination through a material. The manager's
 * pass is a single copy, while the depth of field first makes a small blurred image and then lets
 * its shader combine that with the sharp one by distance.
 */
#include "pieces/effects/PostEffects.h"

#include "engine/reflect/FieldList.h"

namespace marlune {
namespace {

constexpr int kBlurPass = 0;
constexpr int kCompositePass = 1;

}  // namespace

void PostRenderProcessManager::ListFields(FieldList& fields) {
    fields.Add("mat", mat);
}

void PostRenderProcessManager::OnPostRender(const RenderTarget& source, const RenderTarget& destination) {
    PostRender::Blit(source, destination, mat.get());
}

void PostEffectBase::ListFields(FieldList& fields) {
    fields.Add("shader", shader);
}

ScreenMaterial* PostEffectBase::_Material() {
    // The material is kept once it is loaded, so a later change of the shader key has no effect.
    if (!_material && !shader.empty()) {
        _material = ScreenMaterial::Load(shader);
    }
    return _material.get();
}

void DepthOfFiled::ListFields(FieldList& fields) {
    PostEffectBase::ListFields(fields);
    fields.Add("focalDistance", focalDistance);
    fields.Add("nearBlurScale", nearBlurScale);
    fields.Add("farBlurScale", farBlurScale);
    fields.Add("downSample", downSample);
    fields.Add("samplerScale", samplerScale);
}

// Puts a point on the line of sight and scales its depth to the clip range. With a near clip of 1,
// a far clip of 101 and a distance of 11, the point lies 10 ahead and the result is 0.1.
float DepthOfFiled::FocalDistance01(float distance) const {
    const Camera& camera = MainCam();
    const Vec3 focus = Object().Position() + Object().Forward() * (distance - camera.nearClip);
    return camera.WorldToViewport(focus).z / (camera.farClip - camera.nearClip);
}

void DepthOfFiled::OnPostRender(const RenderTarget& source, const RenderTarget& destination) {
    // Needs a shader, which WantsPostRender checks.
    ScreenMaterial& material = *_Material();
    // A width of 1920 with a downSample of 1 becomes 960. The lower bound keeps a small image from
    // shrinking to 0.
    const int width = std::max(source.Width() >> downSample, 1);
    const int height = std::max(source.Height() >> downSample, 1);
    const std::shared_ptr<RenderTarget> blurred = PostRender::TemporaryTarget(width, height);
    const std::shared_ptr<RenderTarget> halfway = PostRender::TemporaryTarget(width, height);

    PostRender::Blit(source, *blurred);
    material.SetVector("_offsets", {0, samplerScale, 0, 0});
    // The blur goes one axis at a time, and the second target is there so that no pass reads the
    // image it writes.
    PostRender::Blit(*blurred, *halfway, &material, kBlurPass);
    material.SetVector("_offsets", {samplerScale, 0, 0, 0});
    PostRender::Blit(*halfway, *blurred, &material, kBlurPass);

    material.SetTexture("_BlurTex", *blurred);
    material.SetFloat("_focalDistance", FocalDistance01(focalDistance));
    material.SetFloat("_nearBlurScale", nearBlurScale);
    material.SetFloat("_farBlurScale", farBlurScale);
    PostRender::Blit(source, destination, &material, kCompositePass);
}

}  // namespace marlune
