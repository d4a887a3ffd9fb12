// Owns one object on the graphics card. Pictures and meshes are cached for longer than a window lives, so the object
// remembers the context it was made in: once that has closed it reads as empty, and its owner makes it anew.
#pragma once

namespace marlune {

class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    explicit operator bool() const;
    unsigned Id() const { return m_Id; }

    // Forgets every object made so far. The window calls it as it closes its context.
    static void OnContextClosed();

private:
    Kind m_Kind = Kind::Texture;
    unsigned m_Id = 0;
    int m_Context = 0;
};

}  // namespace marlune
