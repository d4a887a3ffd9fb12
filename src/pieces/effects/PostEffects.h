// Passes over a camera's finished image. Each sits on the camera's object.
#pragma once

#include "core/SingletonComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/PostRender.h"

namespace marlune {

namespace AllEnum {
enum PostRenderProcessType { PRPT_ScreenBroken = 1 };
}  // namespace AllEnum

// A pass that can be switched on and off, such as "Shaders/ScreenBroken".
class PostRenderProcessManager : public SingletonComponent<PostRenderProcessManager>, public PostRenderHandler {
public:
    void OpenPostRenderProcess(int PRPType) { m_CurPRPType |= PRPType; }
    void ClosePostRenderProcess(int PRPType) { m_CurPRPType &= ~PRPType; }

    bool WantsPostRender() const override { return (m_CurPRPType & AllEnum::PRPT_ScreenBroken) != 0; }
    void OnPostRender(const RenderTarget& source, const RenderTarget& destination) override;
    void ListFields(FieldList& fields) override;

    std::shared_ptr<ScreenMaterial> mat;

private:
    int m_CurPRPType = 0;
};

class PostEffectBase : public Component, public PostRenderHandler {
public:
    // Made from the shader on first use; null without one.
    ScreenMaterial* _Material();

    bool WantsPostRender() const override { return !shader.empty(); }
    void ListFields(FieldList& fields) override;

    // A resource key.
    std::string shader;

private:
    std::shared_ptr<ScreenMaterial> _material;
};

// Blurs what is nearer or farther than the focus. Its shader is "Shaders/DepthOfField".
class DepthOfFiled : public PostEffectBase {
public:
    // A distance in front of the camera, as a share of its clip range.
    float FocalDistance01(float distance) const;

    void OnPostRender(const RenderTarget& source, const RenderTarget& destination) override;
    void ListFields(FieldList& fields) override;

    float focalDistance = 10;
    float nearBlurScale = 0;
    float farBlurScale = 50;
    // The blurred copy is halved this many times.
    int downSample = 1;
    int samplerScale = 1;

protected:
    void OnActivated() override { MainCam().depthTexture = true; }
    void OnDeactivated() override { MainCam().depthTexture = false; }

private:
    // Looked up on first use.
    Camera& MainCam() const {
        if (!_mainCam) {
            _mainCam = Object().Require<Camera>();
        }
        return *_mainCam;
    }

    mutable Ref<Camera> _mainCam;
};

}  // namespace marlune
