/*
 * Reads one model part from JSON and turns it into a painted, placed mesh. The constructor picks a
 * shape, another model or a list of child parts by the part's kind. Build takes that bare mesh
 * through one stage after another, and the finished mesh of a child becomes part of the bare mesh
 * of its group. Building leaves the part's settings as they are, so it can be built again at
 * another detail. A std::invalid_argument thrown on the way gains the part's place in the JSON.
 */
#include "engine/render/ModelPart.h"

#include <fmt/core.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/JsonText.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Noise.h"
#include "engine/render/Spline.h"
#include "engine/render/fish/FishShape.h"

namespace marlune {
namespace {

constexpr std::size_t kMostVertices = 1'000'000;
constexpr float kPatternSoftness = 0.12f;
// Keeps a flat part from dividing by zero: with no height, its share along y is 0 / 1e-6, which is
// 0.
constexpr float kLeastExtent = 1e-6f;

template <class Shape>
std::unique_ptr<MeshShape> MakeShape() {
    return std::make_unique<Shape>();
}

Mat4 PoseMatrix(Vec3 position, Vec3 degrees, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(degrees)), scale);
}

void AppendWithinLimit(Mesh& mesh, const Mesh& more) {
    if (mesh.vertices.size() + more.vertices.size() > kMostVertices) {
        throw std::invalid_argument("it has too many vertices");
    }
    mesh.Append(more);
}

// From 0 at one end of the part to 1 at the other.
float ShareAlong(PaintAxis axis, const MeshVertex& vertex, const Bounds& bounds) {
    if (axis == PaintAxis::u || axis == PaintAxis::v) {
        return axis == PaintAxis::u ? vertex.uv.x : vertex.uv.y;
    }
    const Vec3 share = (vertex.position - bounds.Min()) / glm::max(bounds.size, kLeastExtent);
    // Radial maps x and z to -1..1 about the middle: 0 on the axis, 1 at the middle of a side,
    // about 1.41 in a corner of the bounds. The other case needs x, y and z to have the values 0,
    // 1 and 2.
    return axis == PaintAxis::radial ? glm::length(Vec2(share.x, share.z) * 2.0f - 1.0f)
                                     : share[static_cast<int>(axis)];
}

// Below `cover` where the pattern shows, and about evenly spread from 0 to 1.
float PatternLevel(const PartPattern& pattern, const MeshVertex& vertex, const Bounds& bounds) {
    // The longest side sets the scale for all three axes, so cells are not stretched. On a part 2
    // units long, a count of 4 makes cells of half a unit.
    const float extent = std::max({bounds.size.x, bounds.size.y, bounds.size.z, kLeastExtent});
    const Vec3 place = vertex.position * pattern.count / extent;
    switch (pattern.kind) {
        case PatternKind::stripes:
            // A zigzag, 0 in the middle of a band and 1 at its borders: with a count of 4, share
            // 0.125 gives 0 and share 0.25 gives 1.
            return std::abs(glm::fract(ShareAlong(pattern.axis, vertex, bounds) * pattern.count) * 2 - 1);
        case PatternKind::spots:
            return CellDistances(place, pattern.seed).x * 1.3f;
        case PatternKind::noise:
            return 0.5f + 0.7f * SmoothNoise(place, pattern.seed);
        case PatternKind::top:
            // 0 facing up, 0.5 sideways and 1 facing down, with noise to fray the border. Up is
            // the part's own y, as paint comes before the pose.
            return 0.5f - 0.5f * vertex.normal.y + 0.15f * SmoothNoise(place, pattern.seed);
    }
    return 1;
}

}  // namespace

void PartGradient::ListFields(FieldList& fields) {
    fields.Add("axis", axis);
    fields.Add("colors", colors);
}

void PartPattern::ListFields(FieldList& fields) {
    fields.Add("kind", kind);
    fields.Add("color", color);
    fields.Add("axis", axis);
    fields.Add("count", count);
    fields.Add("cover", cover);
    fields.Add("glow", glow);
    fields.Add("seed", seed);
}

void PartRepeat::ListFields(FieldList& fields) {
    fields.Add("count", count);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
}

void PartScatter::ListFields(FieldList& fields) {
    fields.Add("count", count);
    fields.Add("area", area);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
    fields.Add("colors", colors);
    fields.Add("seed", seed);
}

// Callers can add kinds to this table. The names "group" and "model" are tested before it, so
// entries under them are not reached.
std::map<std::string, MeshShape::Factory, std::less<>>& ModelPart::Shapes() {
    static std::map<std::string, MeshShape::Factory, std::less<>> shapes{
        {"blade", MakeShape<BladeShape>},         {"box", MakeShape<BoxShape>},   {"branch", MakeShape<BranchShape>},
        {"ellipsoid", MakeShape<EllipsoidShape>}, {"fin", MakeShape<FinShape>},   {"ground", MakeShape<GroundShape>},
        {"lathe", MakeShape<LatheShape>},         {"rock", MakeShape<RockShape>}, {"tube", MakeShape<TubeShape>},
        {"fish", MakeShape<FishShape>},
    };
    return shapes;
}

ModelPart::ModelPart(const Json& json, std::string where) : m_Where(std::move(where)) {
    // The kind is read ahead of the rest because it decides which further fields are listed below.
    if (json.contains("kind")) {
        ReadJsonValue(json["kind"], &m_Kind, FieldTypeOf<std::string>(), m_Where + ".kind");
    }
    FieldList fields;
    ListFields(fields);
    std::vector<RawJson> parts;
    if (m_Kind == "group") {
        fields.Add("parts", parts);
    } else if (m_Kind == "model") {
        fields.Add("model", m_Model);
    } else if (const auto shape = Shapes().find(m_Kind); shape != Shapes().end()) {
        m_Shape = shape->second();
        m_Shape->ListFields(fields);
    } else {
        throw ContentError(fmt::format("{}: there is no kind of part named \"{}\"", m_Where, m_Kind));
    }
    ReadJsonFields(json, fields, m_Where);
    // The raw entries serve here just for their count. A child reads its own JSON, and its path
    // grows with the depth, as in "tree.parts[0].parts[2]".
    for (std::size_t index = 0; index < parts.size(); ++index) {
        m_Parts.emplace_back(json["parts"][index], fmt::format("{}.parts[{}]", m_Where, index));
    }
    // Mirror turns these letters into an index, so others must stop here. An empty text passes and
    // mirrors nothing.
    if (m_Mirror.find_first_not_of("xyz") != std::string::npos) {
        throw ContentError(m_Where + ".mirror: expected axes, such as \"x\" or \"xz\"");
    }
}

void ModelPart::ListFields(FieldList& fields) {
    fields.Add("kind", m_Kind);
    fields.Add("position", m_Position);
    fields.Add("rotation", m_Rotation);
    fields.Add("scale", m_Scale);
    fields.Add("detail", m_Detail);
    fields.Add("distantDetail", m_DistantDetail);
    fields.Add("lumps", m_Lumps);
    fields.Add("lumpSize", m_LumpSize);
    fields.Add("faceted", m_IsFaceted);
    fields.Add("color", m_Color);
    fields.Add("gradient", m_Gradient);
    fields.Add("patterns", m_Patterns);
    fields.Add("glow", m_Glow);
    fields.Add("sway", m_Sway);
    fields.Add("repeat", m_Repeat);
    fields.Add("scatter", m_Scatter);
    fields.Add("mirror", m_Mirror);
}

Mesh ModelPart::Build(float detail) const {
    try {
        // Detail multiplies down the tree: 0.5 on a group and 0.5 on its child build the child at
        // a quarter.
        Mesh mesh = BuildBare(detail * m_Detail);
        AddLumps(mesh);
        Paint(mesh);
        if (m_IsFaceted) {
            mesh.Facet();
        }
        mesh.Transform(PoseMatrix(m_Position, m_Rotation, m_Scale));
        if (m_Repeat) {
            mesh = Repeated(std::move(mesh));
        }
        // Copies multiply from stage to stage: 3 repeats, scattered 5 times and mirrored on x,
        // make 30.
        if (m_Scatter) {
            mesh = Scattered(mesh);
        }
        Mirror(mesh);
        return mesh;
    } catch (const std::invalid_argument& error) {
        throw ContentError(fmt::format("{}: {}", m_Where, error.what()));
    }
}

float ModelPart::DistantDetail() const {
    if (m_DistantDetail > 0) {
        return m_DistantDetail;
    }
    return m_Shape ? m_Shape->DistantDetail() : 0;
}

std::shared_ptr<Material> ModelPart::OwnMaterial() const {
    try {
        return m_Shape ? m_Shape->OwnMaterial() : nullptr;
    } catch (const std::invalid_argument& error) {
        throw ContentError(fmt::format("{}: {}", m_Where, error.what()));
    }
}

Mesh ModelPart::BuildBare(float detail) const {
    if (m_Shape) {
        return m_Shape->Build(detail);
    }
    Mesh mesh = m_Model ? m_Model->BuildMesh(detail) : Mesh();
    for (const ModelPart& part : m_Parts) {
        AppendWithinLimit(mesh, part.Build(detail));
    }
    return mesh;
}

// Vertices move by where they are and not along their normals, so that seams stay closed.
void ModelPart::AddLumps(Mesh& mesh) const {
    if (m_Lumps == 0 || m_LumpSize <= 0) {
        return;
    }
    for (MeshVertex& vertex : mesh.vertices) {
        // The part's position is added so that equal shapes in different places get different
        // lumps. The three seeds move x, y and z independently, by up to m_Lumps each way.
        const Vec3 place = (vertex.position + m_Position) / m_LumpSize;
        vertex.position += m_Lumps * Vec3(SmoothNoise(place, 1), SmoothNoise(place, 2), SmoothNoise(place, 3));
    }
    mesh.SmoothNormals();
}

void ModelPart::Paint(Mesh& mesh) const {
    const Bounds bounds = mesh.LocalBounds();
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.color = vertex.color * m_Color;
        if (!m_Gradient.colors.empty()) {
            vertex.color = vertex.color * SampleEvenly(m_Gradient.colors, ShareAlong(m_Gradient.axis, vertex, bounds));
        }
        vertex.glow = std::max(vertex.glow, m_Glow);
        for (const PartPattern& pattern : m_Patterns) {
            const float level = PatternLevel(pattern, vertex, bounds) - pattern.cover;
            const float strength = (1 - glm::smoothstep(-kPatternSoftness, kPatternSoftness, level)) * pattern.color.a;
            // The pattern's alpha is already in the strength, so the vertex keeps its own alpha.
            // Later patterns cover earlier ones.
            vertex.color = Lerp(vertex.color, pattern.color.WithAlpha(vertex.color.a), strength);
            vertex.glow = std::max(vertex.glow, pattern.glow * strength);
        }
        const float height = ShareAlong(PaintAxis::y, vertex, bounds);
        // Squared, so that the foot stays still and the top bends most: at half height a sway of
        // 0.4 adds 0.1.
        vertex.sway += m_Sway * height * height;
    }
}

Mesh ModelPart::Repeated(Mesh mesh) const {
    // The steps compound, scale included. Moving 1 along x at scale 0.5 puts the part's origin, if
    // it starts at 0, at 0, 1, 1.5 and then 1.75. A count of 0 gives an empty mesh.
    const Mat4 step = PoseMatrix(m_Repeat->position, m_Repeat->rotation, m_Repeat->scale);
    Mesh copies;
    for (int copy = 0; copy < m_Repeat->count; ++copy) {
        AppendWithinLimit(copies, mesh);
        mesh.Transform(step);
    }
    return copies;
}

Mesh ModelPart::Scattered(const Mesh& mesh) const {
    const PartScatter& scatter = *m_Scatter;
    // A copy takes seven numbers from the dice, in a fixed order, so raising the count leaves the
    // earlier copies where they were.
    Dice dice(scatter.seed);
    Mesh copies;
    for (int index = 0; index < scatter.count; ++index) {
        const Vec3 place = m_Position + dice.InCube() * scatter.area / 2.0f;
        const Vec3 turn = dice.InCube() * scatter.rotation;
        Mesh copy = mesh;
        // The mesh already stands at m_Position. It is first moved back to the origin, so that the
        // turn and scale act about the part's own place and not its parent's.
        copy.Transform(glm::translate(PoseMatrix(place, turn, Vec3(dice.In(scatter.scale))), -m_Position));
        if (!scatter.colors.empty()) {
            for (MeshVertex& vertex : copy.vertices) {
                vertex.color = vertex.color * scatter.colors[index % scatter.colors.size()];
            }
        }
        AppendWithinLimit(copies, copy);
    }
    return copies;
}

void ModelPart::Mirror(Mesh& mesh) const {
    // An axis doubles all that is there so far, so "xz" gives four copies, flipped about the
    // parent's origin.
    for (const char axis : m_Mirror) {
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        Mesh twin = mesh;
        twin.Transform(glm::scale(Mat4(1), flip));
        AppendWithinLimit(mesh, twin);
    }
}

}  // namespace marlune
