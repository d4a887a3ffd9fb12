// One entry of a model's "parts": a shape, a group of parts or another model, and what is then done to it.
// In order: lumps, paint, facets, pose, repeat, scatter, mirror.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/JsonFields.h"
#include "engine/render/Model.h"

namespace marlune {

// The way across a part that paint follows: an axis, outward from its y axis, or its surface's own u or v.
MARLUNE_ENUM(PaintAxis, x, y, z, radial, u, v);
MARLUNE_ENUM(PatternKind, stripes, spots, noise, top);

struct PartGradient {
    void ListFields(FieldList& fields);

    PaintAxis axis = PaintAxis::y;
    std::vector<Color> colors;
};

struct PartPattern {
    void ListFields(FieldList& fields);

    PatternKind kind = PatternKind::stripes;
    Color color;
    PaintAxis axis = PaintAxis::y;  // of stripes
    float count = 4;                // across the part
    float cover = 0.5f;
    float glow = 0;
    int seed = 0;
};

// Each copy is the one before it, moved once more by this step about the parent's origin.
struct PartRepeat {
    void ListFields(FieldList& fields);

    int count = 1;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
};

struct PartScatter {
    void ListFields(FieldList& fields);

    int count = 1;
    Vec3 area{0};
    Vec3 rotation{0, 180, 0};  // at most this far each way
    Vec2 scale{1};
    std::vector<Color> colors;  // each copy is tinted by one
    int seed = 0;
};

class ModelPart {
public:
    static std::map<std::string, MeshShape::Factory, std::less<>>& Shapes();

    // A part without a kind is a group. Throws a ContentError that starts with `where`.
    ModelPart(const Json& json, std::string where);

    Mesh Build(float detail) const;
    // Null unless its shape brings one.
    std::shared_ptr<Material> OwnMaterial() const;
    // The detail of the coarser mesh that a model shows when small on the screen; 0, for none, unless the part or its
    // shape asks for one. Asked of a model's outermost part.
    float DistantDetail() const;

private:
    void ListFields(FieldList& fields);
    Mesh BuildBare(float detail) const;
    void AddLumps(Mesh& mesh) const;
    void Paint(Mesh& mesh) const;
    Mesh Repeated(Mesh mesh) const;
    Mesh Scattered(const Mesh& mesh) const;
    void Mirror(Mesh& mesh) const;

    std::string m_Where;
    std::string m_Kind = "group";
    std::unique_ptr<MeshShape> m_Shape;
    std::shared_ptr<Model> m_Model;
    std::vector<ModelPart> m_Parts;

    Vec3 m_Position{0};
    Vec3 m_Rotation{0};
    Vec3 m_Scale{1};
    float m_Detail = 1;
    float m_DistantDetail = 0;
    float m_Lumps = 0;
    float m_LumpSize = 1;
    bool m_IsFaceted = false;
    Color m_Color;
    PartGradient m_Gradient;
    std::vector<PartPattern> m_Patterns;
    float m_Glow = 0;
    float m_Sway = 0;
    std::optional<PartRepeat> m_Repeat;
    std::optional<PartScatter> m_Scatter;
    std::string m_Mirror;
};

}  // namespace marlune
