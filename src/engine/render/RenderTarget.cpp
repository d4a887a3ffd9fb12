/*
 * Makes and reads the surfaces that cameras and passes draw into. A target has a colour and a
 * depth texture; with more than one sample it also has a second framebuffer of multisampled
 * buffers, which Bind then prefers. What is drawn there reaches the textures only through Resolve,
 * so that has to come before sampling them, while Read resolves by itself. With one sample,
 * drawing goes straight into the textures.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Gl.h"

namespace marlune {
namespace {

// Attaches to whichever framebuffer is bound, so the caller binds its own first. The caller also
// has to keep the returned object for as long as that framebuffer is used.
GpuObject AttachSampledBuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GpuObject buffer(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

}  // namespace

GpuObject MakeTexture(int width, int height, unsigned format, int filter, int levels) {
    GpuObject texture(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    // This storage is immutable: size, format and level count are fixed, and the contents are
    // undefined until something is written.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// A side of zero or less becomes 1, so 0 by 50 makes a target of 1 by 50. The textures are made
// from the clamped members, not from the arguments. The constructor leaves its framebuffer bound.
RenderTarget::RenderTarget(int width, int height, int samples)
    : m_Width(std::max(width, 1)),
      m_Height(std::max(height, 1)),
      m_Samples(samples),
      m_Color(MakeTexture(m_Width, m_Height, GL_RGBA8, GL_LINEAR)),
      m_Depth(MakeTexture(m_Width, m_Height, GL_DEPTH24_STENCIL8, GL_NEAREST)),
      m_Framebuffer(GpuObject::Kind::Framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Color.Id(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, m_Depth.Id(), 0);
    if (samples > 1) {
        m_SampledFramebuffer = GpuObject(GpuObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_SampledFramebuffer.Id());
        m_SampledColor = AttachSampledBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, m_Width, m_Height, samples);
        m_SampledDepth =
            AttachSampledBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, m_Width, m_Height, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver refused to make a drawing surface");
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_SampledFramebuffer ? m_SampledFramebuffer.Id() : m_Framebuffer.Id());
    glViewport(0, 0, m_Width, m_Height);
}

void RenderTarget::Resolve(bool withDepth) const {
    if (m_SampledFramebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_SampledFramebuffer.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer.Id());
        const GLbitfield buffers = GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0);
        // Depth can only be copied with GL_NEAREST, and the rectangles are equal because samples
        // are merged without scaling.
        glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, buffers, GL_NEAREST);
    }
    // Read takes its pixels from this binding. After a multisampled resolve the plain framebuffer
    // is also bound for drawing, so call Bind before drawing on.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.Id());
}

Bitmap RenderTarget::Read() const {
    Resolve();
    Bitmap bitmap(m_Width, m_Height);
    // Rows arrive bottom first. At four bytes a pixel they need no padding under GL's default
    // alignment.
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    return bitmap;
}

}  // namespace marlune
