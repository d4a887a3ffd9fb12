// Triangles with smooth normals and vertex colours. Mesh builders make them; a Model draws them.
// A triangle (a, b, c) faces the way of cross(b - a, c - a), and its back is not drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Math.h"

namespace marlune {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color{1, 1, 1, 1};
    Vec2 uv{0};
    float glow = 0;  // 1 shows the colour as it is, whatever the light
    float sway = 0;  // how much of the material's sway moves this vertex: 0 at a root, 1 at a tip
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // A surface of columns x rows cells, with `place(u, v)` for u and v from 0 to 1, and those as its uv. It faces the
    // way of cross(along u, along v). Its normals are already smoothed.
    static Mesh Grid(int columns, int rows, const std::function<Vec3(float u, float v)>& place);

    void Append(const Mesh& other);
    // A mirroring matrix keeps the faces turned outward.
    void Transform(const Mat4& matrix);
    // Averages the faces around each place, so that seams and poles do not show.
    void SmoothNormals();
    // Gives each triangle its own vertices and normal, for crystals and chipped stone.
    void Facet();
    // Adds a copy that faces the other way, for fins and leaves.
    void AddBackFaces();
    // A grid leaves triangles with no area wherever it closes to a point, and they cost time to draw.
    void DropEmptyTriangles();
    Bounds LocalBounds() const;
};

}  // namespace marlune
