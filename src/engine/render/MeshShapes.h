// The kinds of model part that the engine brings. Other shapes may build on them.
#pragma once

#include <vector>

#include "engine/render/Model.h"

namespace marlune {

// Throws std::invalid_argument, which says what is needed, unless it holds.
void RequireOfShape(bool holds, const char* need);
// A number of grid cells, rounded and kept within reason.
int CellCount(float count, int least = 1);

// "ellipsoid": centred on the origin.
struct EllipsoidShape : MeshShape {
    void ListFields(FieldList& fields) override;
    Mesh Build(float detail) const override;

    Vec3 size{1};
};

// "rock": a lumpy stone, centred on the origin, with a flatter underside.
struct RockShape : MeshShape {
    void ListFields(FieldList& fields) override;
    Mesh Build(float detail) const override;

    Vec3 size{1};
    float roughness = 0.3f;
    int seed = 0;
};

// "box": centred on the origin, with edges rounded by `bevel`.
struct BoxShape : MeshShape {
    void ListFields(FieldList& fields) override;
    Mesh Build(float detail) const override;

    Vec3 size{1};
    float bevel = 0;
};

// "lathe": a profile of [radius, y] points, listed from the bottom up the outside, turned about the y axis.
struct LatheShape : MeshShape {
    void ListFields(FieldList& fields) override;
    Mesh Build(float detail) const override;

    std::vector<Vec2> profile;
    bool smooth = true;  // false keeps a crease at each point
    int sides = 14;
    float arc = 360;
    int ribs = 0;
    float ribDepth = 0.08f;  // as a share of the radius
};

// "tube": a round-ended tube, smoothly through the points, with the radii spread evenly along it.
struct TubeShape : MeshShape {
    void ListFields(FieldList& fields) override;
    Mesh Build(float detail) const override;

    std::vector<Vec3> points;
    std::vector<float> radii{0.25f};
    int sides = 7;
};

// "branch": a trunk up the y axis that forks again and again, as coral does.
struct BranchShape : MeshShape {
    void ListFields(FieldList& fields) override;
    Mesh Build(float detail) const override;

    float length = 2;  // these two are the trunk's
    float radius = 0.3f;
    int levels = 3;
    int forks = 2;
    float spread = 35;     // degrees
    float shrink = 0.78f;  // from each level to the next
    float flatten = 0;     // 1 keeps it in the xy plane, as a sea fan
    int seed = 0;
};

// "fin": a thin blade in the xy plane, filled from `root` out to an outline, all of which the root must see.
struct FinShape : MeshShape {
    void ListFields(FieldList& fields) override;
    Mesh Build(float detail) const override;

    std::vector<Vec2> outline;
    Vec2 root{0};
    bool smooth = true;
    float thickness = 0.04f;  // at the root
    Vec2 curl{0};             // pushes z by curl.x * x * x + curl.y * y * y
    int ribs = 0;
    float ribDepth = 0.05f;
};

// "blade": a long leaf, smoothly through the points and facing along z, with the widths spread evenly along it.
struct BladeShape : MeshShape {
    void ListFields(FieldList& fields) override;
    Mesh Build(float detail) const override;

    std::vector<Vec3> points;
    std::vector<float> widths{0.3f, 1, 0.8f, 0};
    float twist = 0;  // degrees from root to tip
};

// "ground": a height field on the xz plane, centred on the origin.
struct GroundShape : MeshShape {
    void ListFields(FieldList& fields) override;
    Mesh Build(float detail) const override;

    Vec2 size{10};
    Vec2 cells{32};
    float height = 1;  // of the dunes
    float duneSize = 8;
    // Heights to add, smoothly: rows from near to far, each from left to right. At least two by two, or none.
    std::vector<std::vector<float>> heights;
    int seed = 0;
};

}  // namespace marlune
