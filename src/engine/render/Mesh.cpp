/*
 * Builds indexed triangle meshes and reworks them in place. Winding decides which way a face
 * looks, so a step that turns a surface over also swaps corners. Normals come from cross products
 * of the corners, either summed by place or kept for each triangle. The loops take indices three
 * at a time, so their count has to be a multiple of three.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <unordered_map>

namespace marlune {
namespace {

// Places are rounded to 1/2048 of a unit: 0.5 and 0.5001 both give step 1024 and weld, while
// 0.5003 gives 1025 and does not.
constexpr float kWeldStepsPerUnit = 2048;
constexpr float kLeastAreaShare = 1e-8f;  // of the square on the diagonal of the mesh

// Equal for vertices that lie in the same place.
std::uint64_t PlaceKey(const Vec3& position) {
    std::uint64_t key = 0;
    for (const float coordinate : {position.x, position.y, position.z}) {
        key = key * 0x9E3779B97F4A7C15 + static_cast<std::uint64_t>(std::llround(coordinate * kWeldStepsPerUnit));
    }
    return key;
}

// As long as twice the triangle's area, so that slivers count for little.
Vec3 FaceNormal(const Mesh& mesh, std::size_t firstIndex) {
    const Vec3& a = mesh.vertices[mesh.indices[firstIndex]].position;
    const Vec3& b = mesh.vertices[mesh.indices[firstIndex + 1]].position;
    const Vec3& c = mesh.vertices[mesh.indices[firstIndex + 2]].position;
    return glm::cross(b - a, c - a);
}

Vec3 UnitOrUp(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3(0, 1, 0);
}

void ReverseWinding(Mesh& mesh) {
    for (std::size_t index = 0; index < mesh.indices.size(); index += 3) {
        std::swap(mesh.indices[index + 1], mesh.indices[index + 2]);
    }
}

}  // namespace

Mesh Mesh::Grid(int columns, int rows, const std::function<Vec3(float u, float v)>& place) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
            mesh.vertices.push_back({.position = place(uv.x, uv.y), .uv = uv});
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t low = row * (columns + 1) + column;
            // In a grid of 2 x 1 cells, the cell at column 1 has low 1 and high 4, so its
            // triangles are (1, 2, 5) and (1, 5, 4).
            const std::uint32_t high = low + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {low, low + 1, high + 1, low, high + 1, high});
        }
    }
    mesh.SmoothNormals();
    return mesh;
}

void Mesh::Append(const Mesh& other) {
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) {
        indices.push_back(index + offset);
    }
}

void Mesh::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals at right angles to the surface when the axes scale
    // unevenly.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (MeshVertex& vertex : vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = UnitOrUp(forNormals * vertex.normal);
    }
    if (glm::determinant(linear) < 0) {
        ReverseWinding(*this);
    }
}

void Mesh::SmoothNormals() {
    std::unordered_map<std::uint64_t, Vec3> sums;
    std::vector<Vec3*> sumOfVertex;
    for (const MeshVertex& vertex : vertices) {
        // An unordered_map keeps its elements in place when it grows, so these pointers stay good
        // while more sums are added.
        sumOfVertex.push_back(&sums.try_emplace(PlaceKey(vertex.position), 0.0f).first->second);
    }
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Vec3 normal = FaceNormal(*this, first);
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            *sumOfVertex[indices[corner]] += normal;
        }
    }
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        vertices[index].normal = UnitOrUp(*sumOfVertex[index]);
    }
}

void Mesh::Facet() {
    Mesh faceted;
    for (std::size_t index = 0; index < indices.size(); ++index) {
        MeshVertex vertex = vertices[indices[index]];
        // Index 7 belongs to the triangle that starts at 7 - 1 = 6. The old mesh is read until the
        // loop ends, so it is replaced only then.
        vertex.normal = UnitOrUp(FaceNormal(*this, index - index % 3));
        faceted.vertices.push_back(vertex);
        faceted.indices.push_back(index);
    }
    *this = std::move(faceted);
}

// The back needs its own vertices because its normals differ. Smooth before this and not after:
// both sides share their places, so their sums would cancel and the normals fall back to up.
void Mesh::AddBackFaces() {
    Mesh back = *this;
    for (MeshVertex& vertex : back.vertices) {
        vertex.normal = -vertex.normal;
    }
    ReverseWinding(back);
    Append(back);
}

void Mesh::DropEmptyTriangles() {
    const Vec3 extent = LocalBounds().size;
    const float leastArea = glm::dot(extent, extent) * kLeastAreaShare;
    std::vector<std::uint32_t> kept;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        // FaceNormal is twice the area long, so that is what is compared. The vertices all stay,
        // so the indices kept remain right.
        if (glm::length(FaceNormal(*this, first)) > leastArea) {
            kept.insert(kept.end(), &indices[first], &indices[first] + 3);
        }
    }
    indices = std::move(kept);
}

Bounds Mesh::LocalBounds() const {
    // Starts from a vertex and not from zero, or a mesh away from the origin would have bounds
    // that stretch to it.
    Vec3 low = vertices.empty() ? Vec3(0) : vertices.front().position;
    Vec3 high = low;
    for (const MeshVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {(low + high) / 2.0f, high - low};
}

}  // namespace marlune
