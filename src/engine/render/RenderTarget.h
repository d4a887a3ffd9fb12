// A surface to draw into, with depth and stencil, whose result can be used as a texture.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuObject.h"

namespace marlune {

class RenderTarget {
public:
    // `samples` above 1 smooths the edges of meshes, which a software renderer pays for dearly.
    RenderTarget(int width, int height, int samples = 1);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int Samples() const { return m_Samples; }
    // False once the window it was made under has closed.
    bool IsAlive() const { return static_cast<bool>(m_Color); }

    // Sends the drawing that follows here.
    void Bind() const;
    // Brings the textures up to date with what was drawn, and selects them as the source of a copy.
    void Resolve(bool withDepth = false) const;
    unsigned ColorTexture() const { return m_Color.Id(); }
    unsigned DepthTexture() const { return m_Depth.Id(); }
    // The colours as they are stored: multiplied by their alpha.
    Bitmap Read() const;

private:
    int m_Width;
    int m_Height;
    int m_Samples;
    GpuObject m_Color;
    GpuObject m_Depth;
    GpuObject m_Framebuffer;
    GpuObject m_SampledColor;
    GpuObject m_SampledDepth;
    GpuObject m_SampledFramebuffer;
};

// Makes a texture with clamped edges and leaves it bound. `format` and `filter` are GL constants.
GpuObject MakeTexture(int width, int height, unsigned format, int filter, int levels = 1);

}  // namespace marlune
