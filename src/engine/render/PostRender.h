// Passes over a camera's finished image. A component on the camera's object inherits PostRenderHandler and copies the
// source to the destination, through a ScreenMaterial if it likes.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/RenderTarget.h"

namespace marlune {

class Shader;

class PostRenderHandler {
public:
    // While this is false the pass is left out, and costs nothing.
    virtual bool WantsPostRender() const { return true; }
    virtual void OnPostRender(const RenderTarget& source, const RenderTarget& destination) = 0;

protected:
    ~PostRenderHandler() = default;
};

// A full-screen shader with its settings. Its key names a .glsl file that defines `vec4 Shade(vec2 uv)` and tells its
// passes apart by `#if PASS == 0`. It can read the source as `_MainTex`, the size of one of its texels as `_TexelSize`
// and, when the camera has `depthTexture` on, call `Depth01(uv)`. "Shaders/DepthOfField" is an example.
class ScreenMaterial {
public:
    // A new material each time. Throws when the file is missing.
    static std::shared_ptr<ScreenMaterial> Load(const std::string& key);

    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    void SetVector(const std::string& name, Vec4 value) { m_Vectors[name] = value; }
    // Holds for the passes drawn before the target is let go of.
    void SetTexture(const std::string& name, const RenderTarget& target);

    void Use(int pass, const RenderTarget& source);

private:
    std::string m_Key;
    std::string m_Source;
    std::map<int, std::shared_ptr<Shader>> m_Passes;
    std::map<std::string, float> m_Floats;
    std::map<std::string, Vec4> m_Vectors;
    std::map<std::string, unsigned> m_Textures;
};

// These are for use inside OnPostRender.
class PostRender {
public:
    // Stretches the source over the destination, unchanged when there is no material.
    static void Blit(const RenderTarget& source, const RenderTarget& destination, ScreenMaterial* material = nullptr,
                     int pass = 0);
    // Goes back to a pool when the last pointer to it is dropped.
    static std::shared_ptr<RenderTarget> TemporaryTarget(int width, int height);

    // For the render system: runs the handlers of a camera that has just drawn into `image`.
    static void Run(const class Camera& camera, const RenderTarget& image);
    // Whether the camera has a handler that will pass over its image.
    static bool IsWanted(const class Camera& camera);
};

}  // namespace marlune
