// The forms that the engine's vectors take in stored records.
#pragma once

#include "engine/reflect/FieldList.h"

namespace marlune {

struct Vector2IntSerializer {
    static constexpr std::string_view kTypeName = "Vector2IntSerializer";

    int x = 0;
    int y = 0;

    Vector2IntSerializer() = default;
    Vector2IntSerializer(int x1, int y1) : x(x1), y(y1) {}

    void Fill(glm::ivec2 vector) { Fill(vector.x, vector.y); }
    void Fill(int x1, int y1) { *this = {x1, y1}; }
    glm::ivec2 V2Int() const { return {x, y}; }
    Vec2 V2() const { return {x, y}; }

    bool operator==(const Vector2IntSerializer&) const = default;
    void ListFields(FieldList& fields);
};

struct Vector3Serializer {
    static constexpr std::string_view kTypeName = "Vector3Serializer";

    float x = 0;
    float y = 0;
    float z = 0;

    void Fill(Vec3 vector) { Fill(vector.x, vector.y, vector.z); }
    void Fill(float x1, float y1, float z1) { *this = {x1, y1, z1}; }
    Vec3 V3() const { return {x, y, z}; }

    void ListFields(FieldList& fields);
};

}  // namespace marlune
