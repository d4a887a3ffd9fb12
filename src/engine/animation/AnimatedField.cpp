/*
 * Turns a track's field name into a value that can be read and written as a Vec4. Binding looks in
 * the pose table first and then among the fields of a named component. Read and Write then go
 * through ReadWhole and WriteWhole, which use either the pose's functions or the field's own
 * memory, and a lane narrows them to one number. Texts, assets and enums skip the numbers and are
 * set with WriteText.
 */
#include "engine/animation/AnimatedField.h"

#include <fmt/core.h>

#include <cmath>
#include <cstring>

#include "engine/reflect/JsonText.h"
#include "engine/scene/Lifecycle.h"

namespace marlune {

// Pairs a name with the functions that widen that part of the pose to a Vec4 and cut it back. A
// position, for example, reads with w at 0 and drops w when written.
struct AnimatedField::Pose {
    std::string_view name;
    Vec4 (*read)(const SceneObject&);
    void (*write)(SceneObject&, Vec4);
};

namespace {

constexpr AnimatedField::Pose kPoses[] = {
    {"position", [](const SceneObject& object) { return Vec4(object.LocalPosition(), 0); },
     [](SceneObject& object, Vec4 value) { object.SetLocalPosition(value); }},
    {"rotation", [](const SceneObject& object) { return Vec4(object.LocalEulerAngles(), 0); },
     [](SceneObject& object, Vec4 value) { object.SetLocalEulerAngles(value); }},
    {"scale", [](const SceneObject& object) { return Vec4(object.LocalScale(), 0); },
     [](SceneObject& object, Vec4 value) { object.SetLocalScale(value); }},
    {"anchoredPosition", [](const SceneObject& object) { return Vec4(object.AnchoredPosition(), 0, 0); },
     [](SceneObject& object, Vec4 value) { object.SetAnchoredPosition(value); }},
    {"size", [](const SceneObject& object) { return Vec4(object.SizeDelta(), 0, 0); },
     [](SceneObject& object, Vec4 value) { object.SetSizeDelta(value); }},
    {"active", [](const SceneObject& object) { return Vec4(object.IsActiveSelf() ? 1 : 0); },
     [](SceneObject& object, Vec4 value) { object.SetActive(value.x != 0); }},
};

// Compares factories and returns the first match, so of two components of one type only the first
// can be driven.
Component* ComponentNamed(const SceneObject& object, std::string_view name) {
    const Component::Factory factory = Lifecycle::FindFactory(name);
    for (const auto& component : object.Components()) {
        if (Lifecycle::FactoryOf(*component) == factory) {
            return component.get();
        }
    }
    return nullptr;
}

// How many floats a field of this kind is made of; 0 when it is not made of floats.
int FloatCount(FieldKind kind) {
    switch (kind) {
        case FieldKind::Float:
            return 1;
        case FieldKind::Vector2:
            return 2;
        case FieldKind::Vector3:
            return 3;
        case FieldKind::Vector4:
        case FieldKind::Colour:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

AnimatedField::AnimatedField(SceneObject& object, std::string_view field) : m_Object(object) {
    // A trailing lane letter is cut off before the name is looked up: "position.y" becomes
    // "position" with lane 1. Colour letters follow the coordinates in the search string, so "g"
    // is found at 5, and 5 % 4 is lane 1 too. The length test keeps the index from wrapping on a
    // very short name.
    if (field.size() > 2 && field[field.size() - 2] == '.') {
        if (const std::size_t lane = std::string_view("xyzwrgba").find(field.back()); lane != field.npos) {
            m_Lane = static_cast<int>(lane % 4);
            field.remove_suffix(2);
        }
    }
    for (const Pose& pose : kPoses) {
        if (pose.name == field) {
            m_Pose = &pose;
            return;
        }
    }
    BindComponentField(object, field);
}

void AnimatedField::BindComponentField(SceneObject& object, std::string_view field) {
    const std::size_t dot = field.find('.');
    // A name without a dot has no component, so the field list stays empty and the lookup below
    // throws.
    m_Component = dot == field.npos ? nullptr : ComponentNamed(object, field.substr(0, dot));
    FieldList fields;
    if (m_Component) {
        m_Component->ListFields(fields);
    }
    const Field* found = fields.FindByJsonName(field.substr(dot + 1));
    if (!found) {
        throw ContentError(fmt::format("{} has no \"{}\" for a clip to drive", object.Path(), field));
    }
    // The Field is copied because the list ends with this function. Its value pointer leads into
    // the component, so it may be used only while IsAlive holds.
    m_Field = *found;
    if (!Glides() && !TakesText() && m_Field.type->kind != FieldKind::Bool) {
        throw ContentError(fmt::format("a clip cannot drive \"{}\" of {}", field, object.Path()));
    }
}

bool AnimatedField::Glides() const {
    // Active and Bool values jump from key to key. An Int32 glides and is rounded when written.
    return m_Pose ? m_Pose->name != "active"
                  : FloatCount(m_Field.type->kind) > 0 || m_Field.type->kind == FieldKind::Int32;
}

bool AnimatedField::TakesText() const {
    // A pose leaves m_Field unbound, so its type must not be read; Float stands in and gives
    // false.
    const FieldKind kind = m_Pose ? FieldKind::Float : m_Field.type->kind;
    return kind == FieldKind::Text || kind == FieldKind::Asset || kind == FieldKind::Enum;
}

bool AnimatedField::IsScale() const {
    return m_Pose && m_Pose->name == "scale";
}

bool AnimatedField::IsRotation() const {
    return m_Pose && m_Pose->name == "rotation";
}

Vec4 AnimatedField::Read() const {
    if (!IsAlive()) {
        return Vec4(0);
    }
    // A single lane is repeated in all four numbers, so callers find it in x, where Write also
    // expects it.
    return m_Lane < 0 ? ReadWhole() : Vec4(ReadWhole()[m_Lane]);
}

void AnimatedField::Write(Vec4 value) {
    if (!IsAlive()) {
        return;
    }
    Vec4 whole = value;
    if (m_Lane >= 0) {
        // The other lanes are read back first so that they keep their values: writing 5 to lane 1
        // of (1, 2, 3) gives (1, 5, 3).
        whole = ReadWhole();
        whole[m_Lane] = value.x;
    }
    WriteWhole(whole);
}

void AnimatedField::WriteText(const std::string& text) {
    if (IsAlive()) {
        ReadJsonValue(Json(text), m_Field.value, *m_Field.type, m_Object->Path());
    }
}

Vec4 AnimatedField::ReadWhole() const {
    if (m_Pose) {
        return m_Pose->read(*m_Object);
    }
    Vec4 value(0);
    if (m_Field.type->kind == FieldKind::Bool) {
        value.x = *static_cast<const bool*>(m_Field.value) ? 1 : 0;
    } else if (m_Field.type->kind == FieldKind::Int32) {
        value.x = static_cast<float>(*static_cast<const std::int32_t*>(m_Field.value));
    } else {
        // Copies only as many floats as the field has: a Vector2 fills x and y, and z and w stay
        // 0.
        std::memcpy(&value.x, m_Field.value, FloatCount(m_Field.type->kind) * sizeof(float));
    }
    return value;
}

void AnimatedField::WriteWhole(Vec4 value) {
    if (m_Pose) {
        m_Pose->write(*m_Object, value);
    } else if (m_Field.type->kind == FieldKind::Bool) {
        *static_cast<bool*>(m_Field.value) = value.x != 0;
    } else if (m_Field.type->kind == FieldKind::Int32) {
        *static_cast<std::int32_t*>(m_Field.value) = static_cast<std::int32_t>(std::lround(value.x));
    } else {
        // The count also limits the write: a Vector3 takes 12 bytes, and a fourth float would
        // overwrite whatever lies behind it.
        std::memcpy(m_Field.value, &value.x, FloatCount(m_Field.type->kind) * sizeof(float));
    }
}

}  // namespace marlune
