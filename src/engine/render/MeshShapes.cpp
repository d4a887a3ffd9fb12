/*
 * Turns a model part's fields into triangles. Build mostly hands Mesh::Grid two cell counts and a
 * function that maps u and v, each from 0 to 1, to a point, so a shape is largely a formula for
 * its surface; a branch instead appends one tube for each twig. ListFields ties the names used in
 * a part's JSON to the members that Build then reads. `detail` scales the cell counts, which
 * CellCount keeps in range, and RequireOfShape refuses values that make no shape before any
 * meshing starts.
 */
#include "engine/render/MeshShapes.h"

#include <cmath>
#include <stdexcept>

#include "engine/reflect/FieldList.h"
#include "engine/render/Noise.h"
#include "engine/render/Spline.h"

namespace marlune {
namespace {

constexpr int kMostCells = 400;
constexpr int kMostBranches = 2000;
constexpr float kTangentStep = 0.01f;

// Round about the y axis, starting at +z.
Vec3 AroundY(float turns, float radius, float y) {
    return {std::sin(turns * 2 * kPi) * radius, y, std::cos(turns * 2 * kPi) * radius};
}

Vec3 OnUnitSphere(float u, float v) {
    return AroundY(u, std::sin(v * kPi), -std::cos(v * kPi));
}

// From 0 in a groove to 1 on the crest of a rib.
float Rib(float share, int ribs) {
    return std::abs(std::sin(share * ribs * kPi));
}

// A central difference: the curve a little after the share, less the curve a little before it. At
// the ends one of the samples is asked for just outside the range, at -0.01 or 1.01.
Vec3 TangentAt(const std::vector<Vec3>& points, float share) {
    return Normalized(SampleSmoothly(points, share + kTangentStep) - SampleSmoothly(points, share - kTangentStep));
}

// The lines that cut one side of a box: close together round the bevels, and evenly between them.
std::vector<float> BoxLines(float half, float bevel, float detail) {
    // A half of 1 with a bevel of 0.2 gives the lines -1, -0.8, 0.8 and 1 at detail 1, and just -1
    // and 1 without a bevel. A bevel stays one cell wide at any detail, while the middle has 4
    // cells at detail 2.
    const int bevelCells = bevel > 0 ? 1 : 0;
    const int middleCells = CellCount(detail * detail);
    std::vector<float> lines(bevelCells, -half);
    for (int line = 0; line <= middleCells; ++line) {
        lines.push_back((half - bevel) * (2.0f * line / middleCells - 1));
    }
    lines.insert(lines.end(), bevelCells, half);
    return lines;
}

struct Twig {
    Vec3 start{0};
    Vec3 heading = kUp;
    float scale = 1;
    int level = 1;
};

// Adds one twig as a tube, then calls itself for each fork at the twig's end. The whole branch
// shares the dice, and no draw depends on `detail`, so a seed grows the same twigs in a coarse
// mesh as in a fine one. Adding or reordering a draw changes the branches of existing seeds.
void Grow(const BranchShape& shape, const Twig& twig, float detail, Dice& dice, Mesh& mesh) {
    const Vec3 squash(1, 1, 1 - shape.flatten * 0.9f);
    const float length = shape.length * twig.scale * dice.In({0.8f, 1.2f});
    // Each twig bends up towards the light.
    const Vec3 lastHeading = Normalized(twig.heading + kUp * 0.35f + dice.InCube() * squash * 0.15f);
    const Vec3 middle = twig.start + twig.heading * length / 2.0f;
    const Vec3 end = middle + lastHeading * length / 2.0f;

    TubeShape tube;
    tube.points = {twig.start, middle, end};
    // A twig ends as thick as its forks begin, since their scale is this one's times shrink: with
    // the defaults the trunk thins from 0.3 to 0.234, and the next level starts at 0.234.
    tube.radii = {shape.radius * twig.scale, shape.radius * twig.scale * shape.shrink};
    tube.sides = 10;
    mesh.Append(tube.Build(detail / 2));
    if (twig.level >= shape.levels) {
        return;
    }
    const Vec3 side = Normalized(glm::cross(lastHeading, kForward));
    // With flatten at 1 this is 0, so two forks leave at 0 and 180 degrees from `side`, both
    // square to kForward, and the branch spreads like a fan.
    const float firstTurn = dice.Signed() * 90 * (1 - shape.flatten);
    for (int fork = 0; fork < shape.forks; ++fork) {
        const Vec3 outward = AngleAxis(firstTurn + 360.0f * fork / shape.forks, lastHeading) * side;
        const float angle = glm::radians(shape.spread * dice.In({0.7f, 1.3f}));
        const Vec3 heading = Normalized((lastHeading * std::cos(angle) + outward * std::sin(angle)) * squash);
        Grow(shape, {end, heading, twig.scale * shape.shrink, twig.level + 1}, detail, dice, mesh);
    }
}

// Positive when the outline runs anticlockwise around the root.
float SweptArea(const std::vector<Vec2>& outline, Vec2 root) {
    // Adds up twice the signed area of the triangles between the root and each stretch of outline;
    // the fin needs just the sign. Seen from a root at (0, 0), the outline (1, 0), (0, 1) gives
    // +1.
    float area = 0;
    for (std::size_t index = 1; index < outline.size(); ++index) {
        area += glm::cross(Vec3(outline[index - 1] - root, 0), Vec3(outline[index] - root, 0)).z;
    }
    return area;
}

}  // namespace

void RequireOfShape(bool holds, const char* need) {
    if (!holds) {
        throw std::invalid_argument(need);
    }
}

int CellCount(float count, int least) {
    // Clamped before it is rounded, so that a huge count cannot overflow the int. At detail 0.25
    // an ellipsoid asks for 3.5 by 2.25 cells and gets 4 by 3.
    return static_cast<int>(std::lround(std::clamp<float>(count, least, kMostCells)));
}

void EllipsoidShape::ListFields(FieldList& fields) {
    fields.Add("size", size);
}

Mesh EllipsoidShape::Build(float detail) const {
    return Mesh::Grid(CellCount(14 * detail, 4), CellCount(9 * detail, 3),
                      [&](float u, float v) { return OnUnitSphere(u, v) * size / 2.0f; });
}

void RockShape::ListFields(FieldList& fields) {
    fields.Add("size", size);
    fields.Add("roughness", roughness);
    fields.Add("seed", seed);
}

Mesh RockShape::Build(float detail) const {
    return Mesh::Grid(CellCount(16 * detail, 5), CellCount(10 * detail, 3), [&](float u, float v) {
        const Vec3 direction = OnUnitSphere(u, v);
        // The noise is looked up by direction and not by u and v, so the surface closes where u
        // comes round from 1 to 0, and at the poles, where one point belongs to every u.
        const float lumps = SmoothNoise(direction * 1.3f, seed) + 0.4f * SmoothNoise(direction * 3.1f, seed + 1);
        const Vec3 point = direction * (1 + roughness * lumps);
        // Flattens the underside without a step: the two heights agree at y = -0.571, and below
        // that the second is the higher, so that -1 rises to -0.7.
        return Vec3(point.x, std::max(point.y, point.y * 0.3f - 0.4f), point.z) * size / 2.0f;
    });
}

void BoxShape::ListFields(FieldList& fields) {
    fields.Add("size", size);
    fields.Add("bevel", bevel);
}

Mesh BoxShape::Build(float detail) const {
    const Vec3 half = glm::abs(size) / 2.0f;
    // With a bevel beyond the shortest half side, the low end of the clamp to the core below would
    // pass its high end.
    const float round = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    Mesh mesh;
    for (int face = 0; face < 6; ++face) {
        // Faces 0 to 2 are the positive sides of x, y and z, and 3 to 5 the negative ones. Taking
        // the axes in cyclic order makes the cross product of `across` and `along` point outwards;
        // on a negative side `across` is mirrored, which turns the winding round with the face.
        const int axis = face % 3;
        const float side = face < 3 ? 1 : -1;
        const int across = (axis + 1) % 3;
        const int along = (axis + 2) % 3;
        const std::vector<float> columns = BoxLines(half[across], round, detail);
        const std::vector<float> rows = BoxLines(half[along], round, detail);
        Mesh sheet = Mesh::Grid(columns.size() - 1, rows.size() - 1, [&](float u, float v) {
            Vec3 point;
            point[axis] = half[axis] * side;
            point[across] = SampleEvenly(columns, u) * side;
            point[along] = SampleEvenly(rows, v);
            return point;
        });
        for (MeshVertex& vertex : sheet.vertices) {
            if (round > 0) {
                // The core is the box shrunk by the bevel, and each vertex is set at the bevel's
                // distance from its nearest point there. With half 1 and round 0.2, (1, 1, 0.8)
                // has the core (0.8, 0.8, 0.8) and moves to about (0.94, 0.94, 0.8). Without a
                // bevel the vertex would be its own core, and there would be no direction to
                // normalize.
                const Vec3 core = glm::clamp(vertex.position, round - half, half - round);
                vertex.normal = Normalized(vertex.position - core);
                vertex.position = core + vertex.normal * round;
            }
        }
        mesh.Append(sheet);
    }
    return mesh;
}

void LatheShape::ListFields(FieldList& fields) {
    fields.Add("profile", profile);
    fields.Add("smooth", smooth);
    fields.Add("sides", sides);
    fields.Add("arc", arc);
    fields.Add("ribs", ribs);
    fields.Add("ribDepth", ribDepth);
}

Mesh LatheShape::Build(float detail) const {
    RequireOfShape(profile.size() >= 2, "a lathe needs two profile points or more");
    // Ribs set the columns in place of `sides`: 8 ribs at detail 1 take 8 * 4 = 32. Each rib gets
    // two cells or more, since with one all the vertices would lie in the grooves and no rib would
    // show.
    const int columns = ribs > 0 ? CellCount(ribs * CellCount(4 * detail, 2), 3) : CellCount(sides * detail, 3);
    const auto turn = [&](const std::vector<Vec2>& points, int rows) {
        return Mesh::Grid(columns, rows, [&](float u, float v) {
            const Vec2 point = SampleSmoothly(points, v);
            const float groove = ribs > 0 ? ribDepth * (1 - Rib(u, ribs)) : 0;
            // A smooth curve may overshoot past the axis between two points, and a negative radius
            // would turn the surface inside out there.
            return AroundY(u * arc / 360, std::max(point.x, 0.0f) * (1 - groove), point.y);
        });
    };
    if (smooth) {
        return turn(profile, CellCount((profile.size() - 1) * CellCount(3 * detail)));
    }
    Mesh mesh;
    // Each stretch is a grid of its own, so neighbours share no vertices, nor normals, at the
    // point where they meet.
    for (std::size_t index = 1; index < profile.size(); ++index) {
        mesh.Append(turn({profile[index - 1], profile[index]}, CellCount(detail * detail)));
    }
    return mesh;
}

void TubeShape::ListFields(FieldList& fields) {
    fields.Add("points", points);
    fields.Add("radii", radii);
    fields.Add("sides", sides);
}

Mesh TubeShape::Build(float detail) const {
    RequireOfShape(points.size() >= 2 && !radii.empty(), "a tube needs two points or more, and a radius");
    const int stretches = CellCount((std::max(points.size(), radii.size()) - 1) * 3 * detail);
    // Each ring is turned as little as possible from the last, so that the tube does not twist.
    std::vector<Vec3> ringSides;
    // The first side must not run along the tangent, or nothing would be left of it once the
    // tangent's part is taken away below.
    Vec3 side = std::abs(TangentAt(points, 0).x) < 0.9f ? kRight : kUp;
    for (int ring = 0; ring <= stretches; ++ring) {
        const Vec3 tangent = TangentAt(points, static_cast<float>(ring) / stretches);
        side = Normalized(side - tangent * glm::dot(side, tangent));
        ringSides.push_back(side);
    }
    const int capRings = detail < 0.45f ? 1 : 2;
    const int rows = stretches + 2 * capRings;
    return Mesh::Grid(CellCount(sides * detail, 3), rows, [&](float u, float v) {
        // Rows before 0 and after `stretches` belong to the round ends, which reuse the first or
        // last ring. With 6 stretches and 2 cap rings there are 10 rows: v = 0.1 is row -1 on ring
        // 0, with a cap angle of -45 degrees, and v = 0 is at -90, where the ring closes to a
        // point. Rounding matters, as v * rows may fall just short of a whole number.
        const int row = static_cast<int>(std::lround(v * rows)) - capRings;
        const int ring = std::clamp(row, 0, stretches);
        const float share = static_cast<float>(ring) / stretches;
        const float capAngle = kPi / 2 * (row - ring) / capRings;
        const Vec3 tangent = TangentAt(points, share);
        const Vec3 outward = AngleAxis(u * 360, tangent) * ringSides[ring];
        return SampleSmoothly(points, share) +
               (outward * std::cos(capAngle) + tangent * std::sin(capAngle)) * SampleEvenly(radii, share);
    });
}

void BranchShape::ListFields(FieldList& fields) {
    fields.Add("length", length);
    fields.Add("radius", radius);
    fields.Add("levels", levels);
    fields.Add("forks", forks);
    fields.Add("spread", spread);
    fields.Add("shrink", shrink);
    fields.Add("flatten", flatten);
    fields.Add("seed", seed);
}

Mesh BranchShape::Build(float detail) const {
    // Checked first because the recursion multiplies: 6 forks at 4 levels give 1296 and pass, 7
    // give 2401 and throw. The limit on levels also bounds a branch with a single fork, whose
    // power stays 1.
    RequireOfShape(levels <= 8 && std::pow(forks, levels) <= kMostBranches, "a branch has too many twigs");
    Dice dice(seed);
    Mesh mesh;
    Grow(*this, {}, detail, dice, mesh);
    return mesh;
}

void FinShape::ListFields(FieldList& fields) {
    fields.Add("outline", outline);
    fields.Add("root", root);
    fields.Add("smooth", smooth);
    fields.Add("thickness", thickness);
    fields.Add("curl", curl);
    fields.Add("ribs", ribs);
    fields.Add("ribDepth", ribDepth);
}

Mesh FinShape::Build(float detail) const {
    RequireOfShape(outline.size() >= 2, "a fin needs two outline points or more");
    const int stretches = static_cast<int>(outline.size()) - 1;
    // A whole number of columns for each stretch puts a column on every outline point, which keeps
    // the corners when it is not smooth. Five points with 8 ribs give 4 * 8 = 32 columns at detail
    // 1, four to a rib.
    const int columns = stretches * CellCount(std::max(smooth ? 3.0f : 1.0f, 4.0f * ribs / stretches) * detail);
    const bool isAnticlockwise = SweptArea(outline, root) > 0;
    Mesh mesh;
    for (const float side : {-1.0f, 1.0f}) {
        // The two faces cover the same points but must wind opposite ways, so one of them follows
        // the outline backwards; which one depends on the way the outline runs.
        const bool isReversed = isAnticlockwise == (side > 0);
        Mesh face = Mesh::Grid(columns, CellCount(4 * detail), [&](float u, float v) {
            const float share = isReversed ? 1 - u : u;
            const float reach = std::sin(v * kPi / 2);
            const Vec2 rim = smooth ? SampleSmoothly(outline, share) : SampleEvenly(outline, share);
            const Vec2 point = Lerp(root, rim, reach);
            const float ripple = ribs > 0 ? ribDepth * reach * Rib(share, ribs) : 0;
            // The bulge fades to 0 at the rim, where the two faces meet. The ripple has the same
            // sign on both, so ribs wave the fin and do not thicken it.
            const float bulge = side * thickness / 2 * std::cos(v * kPi / 2);
            return Vec3(point, glm::dot(curl, point * point) + bulge - ripple);
        });
        for (MeshVertex& vertex : face.vertices) {
            // Puts uv.x back to following the outline, so that a point has the same uv on both
            // faces.
            vertex.uv.x = isReversed ? 1 - vertex.uv.x : vertex.uv.x;
        }
        mesh.Append(face);
    }
    return mesh;
}

void BladeShape::ListFields(FieldList& fields) {
    fields.Add("points", points);
    fields.Add("widths", widths);
    fields.Add("twist", twist);
}

Mesh BladeShape::Build(float detail) const {
    RequireOfShape(points.size() >= 2 && widths.size() >= 2, "a blade needs two points and two widths or more");
    const int rows = CellCount((std::max(points.size(), widths.size()) - 1) * 3 * detail);
    // Two columns give three vertices to a row: the left edge, the midrib and the right edge. A
    // width of 0.3 puts the edges 0.15 from the midrib.
    Mesh mesh = Mesh::Grid(2, rows, [&](float u, float v) {
        const Vec3 tangent = TangentAt(points, v);
        const Vec3 side = AngleAxis(twist * v, tangent) * Normalized(glm::cross(tangent, kForward));
        const float offset = (u - 0.5f) * std::max(SampleSmoothly(widths, v), 0.0f);
        // Folded a little along its midrib, so that it catches the light and never vanishes edge-on.
        return SampleSmoothly(points, v) + side * offset + glm::cross(tangent, side) * std::abs(offset) * 0.35f;
    });
    mesh.AddBackFaces();
    return mesh;
}

void GroundShape::ListFields(FieldList& fields) {
    fields.Add("size", size);
    fields.Add("cells", cells);
    fields.Add("height", height);
    fields.Add("duneSize", duneSize);
    fields.Add("heights", heights);
    fields.Add("seed", seed);
}

Mesh GroundShape::Build(float detail) const {
    const auto isShort = [](const auto& list) { return list.size() < 2; };
    RequireOfShape(heights.empty() || !(isShort(heights) || std::ranges::any_of(heights, isShort)),
                   "a ground's heights need two rows of two or more");
    RequireOfShape(duneSize > 0, "a ground's duneSize must be above 0");
    return Mesh::Grid(CellCount(cells.x * detail), CellCount(cells.y * detail), [&](float u, float v) {
        // v runs from +z to -z, which makes the sheet face up. The heights are therefore read at 1
        // - v below, and their first row lies at -size.y / 2.
        const Vec3 point((u - 0.5f) * size.x, 0, (0.5f - v) * size.y);
        const Vec3 dune = point / duneSize;
        float y = height * (SmoothNoise(dune, seed) + 0.35f * SmoothNoise(dune * 2.7f, seed + 1));
        if (!heights.empty()) {
            // Each row is sampled at u, and the column of results is then sampled along z, which
            // makes the heights smooth both ways.
            std::vector<float> column;
            for (const std::vector<float>& row : heights) {
                column.push_back(SampleSmoothly(row, u));
            }
            y += SampleSmoothly(column, 1 - v);
        }
        return point + kUp * y;
    });
}

}  // namespace marlune
