/*
 * Turns a fish's sketch into one mesh, and into a material whose picture fits it. Build samples
 * the slices into a Hull; the body is made from it, and the eyes and flared fins ask it how far
 * out the skin lies. The pieces stay in the sheet's units, which FishSkin needs to place them on
 * the picture, until the joined mesh is turned, centred and scaled at the end.
 */
#include "engine/render/fish/FishShape.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshShapes.h"
#include "engine/render/Spline.h"
#include "engine/render/fish/FishSkin.h"

namespace marlune {
namespace {

constexpr float kTailCapLength = 4;
constexpr float kFinThickness = 2.6f;
constexpr float kEyeDepth = 0.5f;  // as a share of its width
constexpr float kEyeGlow = 0.65f;
constexpr float kFinGlow = 0.2f;  // light shines through them
// A fish that swims a little way off, a tenth of the view or so, keeps its look with a sixth of its triangles: its
// marks are painted on, and not made of them.
constexpr float kDistantDetail = 0.3f;

// Pieces are built for the side that faces +z, and the twin across the sheet makes the other.
Mesh WithMirrorImage(Mesh mesh) {
    Mesh twin = mesh;
    twin.Transform(glm::scale(Mat4(1), Vec3(1, 1, -1)));
    mesh.Append(twin);
    return mesh;
}

// The body as a row of close slices, with a rounded cap at each end.
class Hull {
public:
    Hull(const FishSketch& sketch, float detail) : m_Boxiness(sketch.boxiness) {
        const Vec4 last = sketch.body.back();
        const float tailY = (last.y + last.z) / 2;
        // A slice turned inside out beyond each end makes the curve leave that end sideways.
        const auto insideOut = [](Vec4 slice) { return Vec4(slice.x, slice.z, slice.y, -slice.w); };
        // The first and last points only steer the curve and are not sampled. Four body slices
        // make 8 points and 7 stretches; at 3 steps each, the loop below takes steps 3 to 18 of
        // 21, from the nose to the tail cap.
        std::vector<Vec4> curve{insideOut(sketch.body.front()), {sketch.nose, sketch.nose.y, 0}};
        curve.insert(curve.end(), sketch.body.begin(), sketch.body.end());
        curve.insert(curve.end(), {{last.x + kTailCapLength, tailY, tailY, 0}, insideOut(last)});

        const int steps = CellCount(3 * detail);
        const int allSteps = static_cast<int>(curve.size() - 1) * steps;
        for (int step = steps; step <= allSteps - steps; ++step) {
            m_Slices.push_back(SampleSmoothly(curve, static_cast<float>(step) / allSteps));
        }
    }

    Mesh Build(float detail) const {
        // A power of 2 / boxiness bends a circle into the slice's shape. At boxiness 4 the cosine
        // of 45 degrees, 0.71, becomes 0.84, which pushes the corner outwards; at 2 nothing
        // changes.
        const auto squared = [&](float value) {
            return std::copysign(std::pow(std::abs(value), 2 / m_Boxiness), value);
        };
        // The even number of columns puts one on the back (u = 0) and one on the belly (u = 0.5).
        // Each row is one slice, so rounding finds its index, and fract gives u = 1 the angle of u
        // = 0, which closes the seam.
        return Mesh::Grid(2 * CellCount(7 * detail, 3), m_Slices.size() - 1, [&](float u, float v) {
            const Vec4 slice = m_Slices[std::lround(v * (m_Slices.size() - 1))];
            const float angle = glm::fract(u) * 2 * kPi;
            return Vec3(slice.x, Lerp(slice.z, slice.y, 0.5f + 0.5f * squared(std::cos(angle))),
                        slice.w * squared(std::sin(angle)));
        });
    }

    // How far the skin stands out of the sheet at a point; 0 off the body.
    float HalfWidthAt(Vec2 point) const {
        const auto after = std::ranges::find_if(m_Slices, [&](const Vec4& slice) { return slice.x > point.x; });
        if (after == m_Slices.begin() || after == m_Slices.end()) {
            return 0;
        }
        const Vec4 slice = glm::mix(after[-1], *after, (point.x - after[-1].x) / (after->x - after[-1].x));
        const float offCenter = std::abs(2 * point.y - slice.y - slice.z) / (slice.y - slice.z);
        // Solves the outline that Build draws for its z. With the back at 20, the belly at -20, a
        // half width of 10 and boxiness 2, a point at y = 12 is 0.6 off centre, and the skin
        // stands out by 8. Where back and belly meet, the division gives infinity or NaN; neither
        // is below 1, so the answer is 0.
        return offCenter < 1 ? slice.w * std::pow(1 - std::pow(offCenter, m_Boxiness), 1 / m_Boxiness) : 0;
    }

    Vec3 NormalAt(Vec2 point) const {
        const auto drop = [&](Vec2 step) { return HalfWidthAt(point - step) - HalfWidthAt(point + step); };
        return Normalized(Vec3(drop({0.5f, 0}), drop({0, 0.5f}), 1));
    }

private:
    float m_Boxiness;
    // HalfWidthAt counts on x rising from slice to slice, so a body has to be listed from head to
    // tail.
    std::vector<Vec4> m_Slices;
};

Mesh BuildBody(const Hull& hull, const FishSketch& sketch, float detail) {
    Mesh mesh = hull.Build(detail);
    for (MeshVertex& vertex : mesh.vertices) {
        const Vec3 place = vertex.position;
        // The picture is laid on straight from the side, so both flanks show the same marks.
        vertex.uv = FishSkin::SheetUv({place.x, sketch.paintedFromAbove ? place.z : place.y});
    }
    return mesh;
}

// A cushion stretched between the fin's root, which joins the ends of its outline, and the outline itself.
Mesh BuildFlatFin(const FishFin& fin, int tile, float detail) {
    const float cellsBetweenPoints = fin.flare > 0 ? 2 : 3;
    const int columns = static_cast<int>(fin.outline.size() - 1) * CellCount(cellsBetweenPoints * detail);
    Mesh mesh = Mesh::Grid(columns, CellCount(2 * detail), [&](float u, float v) {
        const Vec2 root = Lerp(fin.outline.front(), fin.outline.back(), u);
        return Vec3(Lerp(root, SampleSmoothly(fin.outline, u), v), 0);
    });
    // Each triangle is turned to face +z, since an outline may run either way round, and may double back.
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](int index) { return mesh.vertices[mesh.indices[first + index]].position; };
        if (glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z < 0) {
            std::swap(mesh.indices[first + 1], mesh.indices[first + 2]);
        }
    }
    for (MeshVertex& vertex : mesh.vertices) {
        const Vec2 share = vertex.uv;
        // Thickest in the middle of the root, 2.6 * 2 * 0.25 = 1.3 on each side, and nothing along
        // the outline, where the mirrored side has to meet this one.
        vertex.position.z = kFinThickness * (1 - share.y * share.y) * 2 * share.x * (1 - share.x);
        vertex.normal = Normalized(Vec3(0, 0.3f, 1));
        vertex.uv = fin.colors.empty() ? FishSkin::SheetUv(vertex.position) : FishSkin::TileUv(tile, share);
        vertex.glow = kFinGlow * share.y;
        vertex.sway = fin.flare > 0 ? share.y : 0;
    }
    return WithMirrorImage(std::move(mesh));
}

Mesh BuildFin(const Hull& hull, const FishFin& fin, int tile, float detail) {
    Mesh mesh = BuildFlatFin(fin, tile, detail);
    if (fin.flare <= 0) {
        return mesh;
    }
    const Vec3 hinge((fin.outline.front() + fin.outline.back()) / 2.0f, 0);
    // The fin is mirrored already and lies evenly about the sheet, so this axis lies in the sheet,
    // and a positive flare swings the fin outwards.
    const Vec3 axis = Normalized(glm::cross(mesh.LocalBounds().center - hinge, kForward));
    const Mat4 onSkin = glm::translate(Mat4(1), hinge + kForward * hull.HalfWidthAt(hinge));
    // Read from the right: the hinge goes to the origin, the fin turns, and the hinge returns,
    // raised to the skin.
    mesh.Transform(glm::translate(onSkin * glm::mat4_cast(AngleAxis(fin.flare, axis)), -hinge));
    return WithMirrorImage(std::move(mesh));
}

Mesh BuildEyes(const Hull& hull, const FishEye& eye, float detail) {
    // The front of a ball, and enough of its back to reach into the head.
    constexpr float kLastAngle = 0.75f * kPi;
    Mesh mesh = Mesh::Grid(CellCount(14 * detail, 5), 3, [&](float u, float v) {
        const float angle = (1 - v) * kLastAngle;
        return Vec3(Vec2(std::cos(u * 2 * kPi), std::sin(u * 2 * kPi)) * std::sin(angle), std::cos(angle));
    });
    for (MeshVertex& vertex : mesh.vertices) {
        const Vec2 flat(vertex.position);
        // The rings lie 135, 90, 45 and 0 degrees from the front. The first, behind the widest,
        // would show the iris again, so it is pushed out to the tile's rim. This reads the ball's
        // own positions, so it must come before the Transform below.
        vertex.uv = FishSkin::TileUv(FishSkin::kEyeTile, 0.5f + 0.5f * (vertex.uv.y > 0 ? flat : Normalized(flat)));
        vertex.glow = kEyeGlow;
    }
    const Vec3 outward = Normalized(hull.NormalAt(eye.at) + eye.turn);
    const Vec3 backward = Normalized(glm::cross(kUp, outward));
    // A size of 13 gives a radius of 6.5 across and 3.25 outwards. The picture's x runs towards
    // the tail.
    const Mat4 facing(glm::mat3(backward, glm::cross(outward, backward), outward * kEyeDepth) * (eye.size / 2));
    mesh.Transform(glm::translate(Mat4(1), Vec3(eye.at, hull.HalfWidthAt(eye.at))) * facing);
    return WithMirrorImage(std::move(mesh));
}

Mesh BuildExtras(Model& extras, float detail) {
    Mesh mesh = extras.BuildMesh(detail);
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.uv = FishSkin::TileUv(FishSkin::kWhiteTile, Vec2(0.5f));
    }
    return mesh;
}

}  // namespace

FishShape::FishShape() {
    m_Material.glow = 0.3f;
    m_Material.shine = 0.45f;
    m_Material.rim = 0.3f;
    m_Material.fog = 0.5f;
    m_Material.swim = 0.085f;
    m_Material.sway = 0.022f;
    m_Material.swayRate = 1.4f;
}

void FishShape::ListFields(FieldList& fields) {
    m_Sketch.ListFields(fields);
    fields.Add("swim", m_Material.swim);
    fields.Add("swimRate", m_Material.swimRate);
    fields.Add("swimWaves", m_Material.swimWaves);
    fields.Add("swimLift", m_Material.swimLift);
}

void FishShape::Check() const {
    RequireOfShape(!m_Sketch.body.empty() && !m_Sketch.colors.empty() && m_Sketch.boxiness > 0,
                   "a fish needs a slice of body, a colour and a boxiness above 0");
    // Ten fins and the two tiles before them fill two rows of six; the tile of an eleventh would
    // start at y = -60, on the sheet itself.
    RequireOfShape(std::ssize(m_Sketch.fins) <= FishSkin::kMostFins, "a fish has too many fins");
    for (const FishFin& fin : m_Sketch.fins) {
        RequireOfShape(fin.outline.size() >= 3, "a fish's fin needs three outline points or more");
    }
    for (const FishMark& mark : m_Sketch.marks) {
        // SmoothPath reads the first point unasked, and a spacing of 0 would keep the loops in
        // Lattice from ending.
        RequireOfShape(!mark.points.empty() && mark.spacing >= 1,
                       "a fish's mark needs a point, and a spacing of 1 or more");
    }
}

Mesh FishShape::Build(float detail) const {
    Check();
    const Hull hull(m_Sketch, detail);
    Mesh mesh = BuildBody(hull, m_Sketch, detail);
    mesh.Append(BuildEyes(hull, m_Sketch.eye, detail));
    for (int index = 0; index < std::ssize(m_Sketch.fins); ++index) {
        mesh.Append(BuildFin(hull, m_Sketch.fins[index], FishSkin::kFirstFinTile + index, detail));
    }
    if (m_Sketch.extras) {
        mesh.Append(BuildExtras(*m_Sketch.extras, detail));
    }
    const Bounds bounds = mesh.LocalBounds();
    const Mat4 noseForward = glm::mat4_cast(AngleAxis(90, kUp));
    // Read from the right: centre, shrink, turn the nose from -x to +z. The length counts fins and
    // extras too, so a fish that spans 110 units is scaled by 1/110.
    mesh.Transform(glm::translate(glm::scale(noseForward, Vec3(1 / bounds.size.x)), -bounds.center));
    return mesh;
}

float FishShape::DistantDetail() const {
    return kDistantDetail;
}

std::shared_ptr<Material> FishShape::OwnMaterial() const {
    Check();
    // A copy, so the picture is not kept in the shape's own material.
    auto material = std::make_shared<Material>(m_Material);
    material->picture = Picture::FromSvg("a fish's skin", FishSkin::Draw(m_Sketch));
    return material;
}

}  // namespace marlune
