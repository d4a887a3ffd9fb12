/*
 * Creates, hands over and deletes OpenGL objects, each stamped with the number of the context it
 * was made in. Closing a context raises the shared number, so older objects read as empty and
 * their destructors leave OpenGL alone. Creating or destroying a live object needs its context to
 * be current.
 */
#include "engine/render/GpuObject.h"

#include <utility>

#include "engine/render/Gl.h"

namespace marlune {
namespace {

// Starts above the 0 of a default-made object, which therefore never matches a context.
int currentContext = 1;

}  // namespace

GpuObject::GpuObject(Kind kind) : m_Kind(kind), m_Context(currentContext) {
    switch (kind) {
        case Kind::Texture:
            glGenTextures(1, &m_Id);
            break;
        case Kind::Buffer:
            glGenBuffers(1, &m_Id);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &m_Id);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &m_Id);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &m_Id);
            break;
        case Kind::Program:
            m_Id = glCreateProgram();
            break;
    }
}

GpuObject::GpuObject(GpuObject&& other) noexcept {
    *this = std::move(other);
}

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    // Swapping passes what this object held to `other`, whose destructor then deletes it. A move
    // from a temporary thus frees the old object at the end of the statement.
    std::swap(m_Kind, other.m_Kind);
    std::swap(m_Id, other.m_Id);
    std::swap(m_Context, other.m_Context);
    return *this;
}

GpuObject::~GpuObject() {
    // An id from a closed context may have been given out again in the new one, so deleting it
    // could destroy another owner's object.
    if (!*this) {
        return;
    }
    switch (m_Kind) {
        case Kind::Texture:
            glDeleteTextures(1, &m_Id);
            break;
        case Kind::Buffer:
            glDeleteBuffers(1, &m_Id);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &m_Id);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &m_Id);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &m_Id);
            break;
        case Kind::Program:
            glDeleteProgram(m_Id);
            break;
    }
}

GpuObject::operator bool() const {
    // Id() still returns the old number when this is false, so owners test the object before using
    // its id.
    return m_Id != 0 && m_Context == currentContext;
}

void GpuObject::OnContextClosed() {
    ++currentContext;
}

}  // namespace marlune
