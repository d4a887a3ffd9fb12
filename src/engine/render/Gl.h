// The drawing code's private door to OpenGL ES 3. Include it from the engine's .cpp files only.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>

#include "engine/render/GpuObject.h"

namespace marlune {

inline void SetGlSwitch(GLenum feature, bool isOn) {
    (isOn ? glEnable : glDisable)(feature);
}

// Whoever draws finds, and leaves, every test and blending off and every buffer writable.
inline void ResetGlState() {
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE}) {
        glDisable(feature);
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Bytes are read as fractions of 255.
inline void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace marlune
