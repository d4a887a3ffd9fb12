// The one value in the scene that a track drives: part of an object's pose, or a field of one of its components.
// Every value is handled as up to four numbers. Once its object or component is gone, it reads 0 and ignores writes.
#pragma once

#include <string>

#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class AnimatedField {
public:
    AnimatedField() = default;
    // Throws when `field` names nothing that a clip can drive on the object.
    AnimatedField(SceneObject& object, std::string_view field);

    bool IsAlive() const { return m_Pose ? static_cast<bool>(m_Object) : static_cast<bool>(m_Component); }
    // Whether it passes through the values between keys.
    bool Glides() const;
    // Whether it is a text, a picture or the like, which is set with WriteText.
    bool TakesText() const;
    bool IsScale() const;
    bool IsRotation() const;

    Vec4 Read() const;
    void Write(Vec4 value);
    void WriteText(const std::string& text);

    struct Pose;

private:
    void BindComponentField(SceneObject& object, std::string_view field);
    Vec4 ReadWhole() const;
    void WriteWhole(Vec4 value);

    Ref<SceneObject> m_Object;
    const Pose* m_Pose = nullptr;
    Ref<Component> m_Component;
    Field m_Field;
    int m_Lane = -1;  // the one coordinate or colour channel that is driven, or -1 for all
};

}  // namespace marlune
