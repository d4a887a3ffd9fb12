// A mesh written as a list of simple parts, in a .json file or in place. MeshShapes.h has the kinds of part, and
// ModelPart.h what all parts share: pose, paint, lumps, mirror, repeat and scatter.
//
//     {"material": {"sway": 0.4, "caustics": 0.3},
//      "parts": [
//        {"kind": "rock", "size": [6, 2.5, 5], "color": "#7C8CA8"},
//        {"kind": "tube", "points": [[0, 0, 0], [1, 3, 0], [2.5, 6, 0]], "radii": [0.6, 0.35], "sway": 1,
//         "gradient": {"colors": ["#E0457B", "#FFC2A8"]}, "repeat": {"count": 6, "rotation": [0, 60, 0]}}
//      ]}
//
// The file is checked when it is loaded, and meshed when it is first drawn or measured.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/BackgroundJob.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace marlune {

class ModelPart;

// One kind of part. Its fields are read from the part's JSON, beside those that all parts have.
class MeshShape {
public:
    using Factory = std::unique_ptr<MeshShape> (*)();

    virtual ~MeshShape() = default;
    virtual void ListFields(FieldList& fields) = 0;
    // In the part's own space. `detail` is 1 unless the part asks for more or fewer triangles, or the model is being
    // meshed coarsely for the distance. The part's paint multiplies the colours given here. Throws
    // std::invalid_argument for values that make no shape.
    virtual Mesh Build(float detail) const = 0;
    // For a shape that is a whole model: the material to use when the file gives none. Throws as Build does.
    virtual std::shared_ptr<Material> OwnMaterial() const { return nullptr; }
    // For a shape that is a whole model: the detail of a coarser mesh to draw while the model is small in the view,
    // or 0 to have none.
    virtual float DistantDetail() const { return 0; }
};

// True when all of the box, grown by `reach` on every side, lies beyond one side of the view.
bool IsOutOfView(const Bounds& bounds, float reach, const Mat4& localToClip);
// Where the box, grown by `reach` on every side, falls on the view, in clip space from -1 to 1; none once it reaches
// behind the eye.
std::optional<Rect> AreaInView(const Bounds& bounds, float reach, const Mat4& localToClip);
// The larger of the box's width and height on the screen, as shares of the view's; 1 or more once it reaches behind
// the eye.
float ShareOfView(const Bounds& bounds, const Mat4& localToClip);
// True when the areas together, which are in clip space, hide all of the box grown by `reach`.
bool IsPaintedOver(const Bounds& bounds, float reach, const Mat4& localToClip, std::span<const Rect> paintedOver);

class Model : public std::enable_shared_from_this<Model> {
public:
    // Shared by all who ask. Throws, naming the file and the place in it, when it is missing or malformed.
    static std::shared_ptr<Model> Load(const std::string& key);
    static std::shared_ptr<Model> FromMesh(Mesh mesh, std::shared_ptr<Material> material = nullptr);

    // Adds a kind of part, such as a fish's body.
    template <class Shape>
    static void RegisterShape(std::string_view kind) {
        RegisterShape(kind, []() -> std::unique_ptr<MeshShape> { return std::make_unique<Shape>(); });
    }
    static void RegisterShape(std::string_view kind, MeshShape::Factory factory);

    // Safe on any thread.
    const Mesh& GetMesh();
    // The mesh at another detail, made anew; for a model that was given its mesh, that mesh.
    Mesh BuildMesh(float detail);
    // The coarser mesh drawn while the model is small in the view, or null for a model that has none.
    const Mesh* DistantMesh();
    const Bounds& LocalBounds();
    // Of any vertex.
    float GreatestSway();
    // The file's own, or a plain one.
    const Material& DefaultMaterial() const;

    // For the drawing code: has it meshed in the background, and tells whether it can be drawn in this frame.
    bool PrepareMesh();
    // Draws, with the shader in use, the triangles that can be in view if it moves none further than `reach`, and
    // that lie not wholly within an area that is painted over later.
    void DrawTriangles(const Mat4& localToClip, float reach, std::span<const Rect> paintedOver = {});

private:
    // A mesh as the graphics card holds it.
    struct Uploaded {
        void Upload(const Mesh& mesh);
        void Draw(const Mat4& localToClip, float reach, std::span<const Rect> paintedOver) const;

        // Of each run of triangles, in their order.
        std::vector<Bounds> runBounds;
        std::size_t indexCount = 0;
        GpuObject vertices;
        GpuObject indices;
        GpuObject layout;
    };

    std::shared_ptr<const ModelPart> m_Root;
    std::shared_ptr<Material> m_Material;
    std::mutex m_MeshLock;
    std::optional<BackgroundJob> m_Meshing;
    std::optional<Mesh> m_Mesh;
    std::optional<Mesh> m_DistantMesh;
    std::optional<Bounds> m_Bounds;
    std::optional<float> m_GreatestSway;
    Uploaded m_Near;
    Uploaded m_Distant;
};

}  // namespace marlune
