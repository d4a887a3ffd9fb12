/*
 * Builds a GL program from one source text when it is first needed, and sets its uniforms. Use
 * links if there is no program yet and makes it current. The setters look names up in this
 * shader's program but write to the current one, so Use must come first. Locations are kept by
 * name until the next link.
 */
#include "engine/render/Shader.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/render/Gl.h"

namespace marlune {
namespace {

using CompilerLog = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum stage, const std::string& source, const std::string& name) {
    // GLSL wants the version before anything else, so it leads the first piece. The define lets
    // one `varying` line serve both stages, as an output of the vertex stage and an input of the
    // fragment stage.
    const char* header = stage == GL_VERTEX_SHADER ? "#version 300 es\n#define VERTEX\n#define varying out\n"
                                                   : "#version 300 es\n#define FRAGMENT\n#define varying in\n";
    const std::array<const char*, 3> pieces{header, "precision highp float;\nprecision highp sampler2D;\n",
                                            source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    CompilerLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL keeps an attached shader until its program goes, so it can be let go here, before a
    // failure throws.
    glDeleteShader(shader);
    if (!isCompiled) {
        throw std::runtime_error(fmt::format("shader {}: {}", name, log.data()));
    }
}

}  // namespace

Shader::Shader(std::string name, std::string source, std::string defines)
    : m_Name(std::move(name)), m_Source(std::move(source)), m_Defines(std::move(defines)) {}

void Shader::Use() {
    if (!m_Program) {
        Link();
    }
    glUseProgram(m_Program.Id());
}

void Shader::Link() {
    // Held locally until it has linked: after a throw m_Program is still empty, and the next Use
    // tries again.
    GpuObject program(GpuObject::Kind::Program);
    // The #line makes the compiler count from the top of m_Source, whatever the headers and
    // defines add in front.
    const std::string source = m_Defines + "\n#line 1\n" + m_Source;
    AttachStage(program.Id(), GL_VERTEX_SHADER, source, m_Name);
    AttachStage(program.Id(), GL_FRAGMENT_SHADER, source, m_Name);
    glLinkProgram(program.Id());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        CompilerLog log{};
        glGetProgramInfoLog(program.Id(), log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("shader {}: {}", m_Name, log.data()));
    }
    m_Program = std::move(program);
    m_Locations.clear();
}

int Shader::Locate(std::string_view uniform) {
    auto found = m_Locations.find(uniform);
    if (found == m_Locations.end()) {
        const std::string name(uniform);
        // An absent uniform gives -1, which is kept like any other location and which glUniform
        // calls ignore.
        found = m_Locations.emplace(name, glGetUniformLocation(m_Program.Id(), name.c_str())).first;
    }
    return found->second;
}

void Shader::Set(std::string_view uniform, float value) {
    glUniform1f(Locate(uniform), value);
}

void Shader::Set(std::string_view uniform, const Vec3& value) {
    glUniform3fv(Locate(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const Vec4& value) {
    glUniform4fv(Locate(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Shader::SetTexture(std::string_view uniform, int unit, unsigned texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Unit 0 is made active again, so that a later bind that selects no unit does not replace this
    // texture on a higher one.
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(Locate(uniform), unit);
}

}  // namespace marlune
