// A GLSL ES 3 program, compiled the first time it is used.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/GpuObject.h"

namespace marlune {

class Shader {
public:
    // Both stages come from one source, which tells them apart by VERTEX and FRAGMENT. `defines` goes in front of it.
    Shader(std::string name, std::string source, std::string defines = {});

    // Throws, with the compiler's words, when the source is faulty.
    void Use();

    // These set a uniform of the shader in use, and do nothing when it has none of that name.
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const Vec3& value);
    void Set(std::string_view uniform, const Vec4& value);
    void Set(std::string_view uniform, const Mat4& value);
    void SetTexture(std::string_view uniform, int unit, unsigned texture);

private:
    void Link();
    int Locate(std::string_view uniform);

    std::string m_Name;
    std::string m_Source;
    std::string m_Defines;
    GpuObject m_Program;
    std::map<std::string, int, std::less<>> m_Locations;
};

}  // namespace marlune
