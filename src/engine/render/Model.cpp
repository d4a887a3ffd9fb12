/*
 * Loads a model, meshes it on demand and draws the parts of it that can be seen. GetMesh is the
 * centre: it builds the full mesh and any distant one under a lock, and the bounds, the sway and
 * the drawing all start from it. PrepareMesh runs it in the background ahead of the first draw.
 * DrawTriangles then picks the near or distant mesh, uploads it once, and skips runs of triangles
 * that lie out of view or under areas painted later. Where a visibility test cannot decide, the
 * run is drawn.
 */
#include "engine/render/Model.h"

#include <cstddef>

#include "engine/reflect/JsonText.h"
#include "engine/render/Gl.h"
#include "engine/render/ModelPart.h"
#include "engine/render/Preparation.h"
#include "engine/resource/JsonAsset.h"

namespace marlune {
namespace {

// A model's parts lie one after another in its mesh, so a short run of triangles covers a small place.
constexpr std::size_t kIndicesPerRun = 3 * 128;
// Below this share of the view a coarser mesh looks the same, and a software renderer pays for every triangle.
constexpr float kDistantShare = 0.25f;

// Splitting an area round each cover it meets may go on for long under many small covers; past this many pieces the
// area counts as seen.
constexpr int kMostCoverPieces = 64;

// Takes away the first cover that overlaps the area, and asks the same of what is left, at most four pieces, with the
// covers after it: those before it do not overlap the area, so they do not overlap its pieces either.
bool IsCovered(const Rect& area, std::span<const Rect> covers, int& piecesLeft) {
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) {
        return true;
    }
    // The count is shared by the whole recursion, so it limits the total work and not the depth.
    // Running out answers false, which costs some drawing but leaves no hole.
    if (--piecesLeft < 0) {
        return false;
    }
    const auto overlaps = [&](const Rect& cover) {
        return cover.min.x < area.max.x && cover.max.x > area.min.x && cover.min.y < area.max.y &&
               cover.max.y > area.min.y;
    };
    const auto cover = std::ranges::find_if(covers, overlaps);
    if (cover == covers.end()) {
        return false;
    }
    const std::span<const Rect> rest(cover + 1, covers.end());
    // An area from 0 to 10 each way with a cover from 4 to 6 leaves full-height strips at 0 to 4
    // and 6 to 10, and two pieces between them, below and above the cover. Where the cover reaches
    // past an edge, that piece is empty and counts as covered.
    const float left = std::max(area.min.x, cover->min.x);
    const float right = std::min(area.max.x, cover->max.x);
    return IsCovered({area.min, {left, area.max.y}}, rest, piecesLeft) &&
           IsCovered({{right, area.min.y}, area.max}, rest, piecesLeft) &&
           IsCovered({{left, area.min.y}, {right, cover->min.y}}, rest, piecesLeft) &&
           IsCovered({{left, cover->max.y}, {right, area.max.y}}, rest, piecesLeft);
}

std::vector<Bounds> MeasureRuns(const Mesh& mesh) {
    std::vector<Bounds> runs;
    // A run is 384 indices, or 128 triangles, and the last may be shorter. Draw turns a run's
    // place in this list back into its first index, so the order and the step must stay the same
    // in both.
    for (std::size_t first = 0; first < mesh.indices.size(); first += kIndicesPerRun) {
        Vec3 min(INFINITY);
        Vec3 max(-INFINITY);
        for (std::size_t index = first; index < std::min(first + kIndicesPerRun, mesh.indices.size()); ++index) {
            const Vec3& position = mesh.vertices[mesh.indices[index]].position;
            min = glm::min(min, position);
            max = glm::max(max, position);
        }
        runs.push_back({(min + max) / 2.0f, max - min});
    }
    return runs;
}

}  // namespace

bool IsOutOfView(const Bounds& bounds, float reach, const Mat4& localToClip) {
    // The rows of the matrix give the sides of the view: the last row plus or minus row x, y or z
    // is negative beyond that side. glm stores columns, hence the transpose.
    const Mat4 rows = glm::transpose(localToClip);
    const Vec3 half = bounds.size / 2.0f + reach;
    const auto isBeyond = [&](const Vec4& plane) {
        // The greatest value that any point of the box reaches against this side; if even that is
        // negative, the whole box lies beyond it. A box that straddles two sides may be out of
        // view and still pass as in view.
        return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), half) < 0;
    };
    for (int axis = 0; axis < 3; ++axis) {
        if (isBeyond(rows[3] + rows[axis]) || isBeyond(rows[3] - rows[axis])) {
            return true;
        }
    }
    return false;
}

std::optional<Rect> AreaInView(const Bounds& bounds, float reach, const Mat4& localToClip) {
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner's number choose the signs, so corner 5 is +x, -y, +z.
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec4 clip = localToClip * Vec4(bounds.center + side * (bounds.size / 2.0f + reach), 1);
        // At or behind the eye, dividing by w would fail or mirror the point, so there is no area
        // to give.
        if (clip.w <= 0) {
            return std::nullopt;
        }
        area.min = glm::min(area.min, Vec2(clip) / clip.w);
        area.max = glm::max(area.max, Vec2(clip) / clip.w);
    }
    return area;
}

float ShareOfView(const Bounds& bounds, const Mat4& localToClip) {
    const std::optional<Rect> area = AreaInView(bounds, 0, localToClip);
    // The view runs from -1 to 1 either way.
    return area ? std::max(area->Size().x, area->Size().y) / 2 : 1;
}

bool IsPaintedOver(const Bounds& bounds, float reach, const Mat4& localToClip, std::span<const Rect> paintedOver) {
    if (paintedOver.empty()) {
        return false;
    }
    const std::optional<Rect> area = AreaInView(bounds, reach, localToClip);
    int piecesLeft = kMostCoverPieces;
    // Tests the rectangle around the box on the screen, which is larger than the box's own
    // outline. A box that reaches behind the eye has no rectangle and counts as seen.
    return area && IsCovered(*area, paintedOver, piecesLeft);
}

std::shared_ptr<Model> Model::Load(const std::string& key) {
    return LoadJsonAsset<Model>(key, [](Model& model, const JsonSource& source) {
        Json json = ParseJson(source.text, source.where);
        if (json.contains("material")) {
            const FieldType& type = FieldTypeOf<std::shared_ptr<Material>>();
            ReadJsonValue(json["material"], &model.m_Material, type, source.where + ".material");
            // The rest of the JSON becomes the root part, so the material is taken out before that
            // part is read.
            json.erase("material");
        }
        model.m_Root = std::make_shared<ModelPart>(json, source.where);
        if (!model.m_Material) {
            model.m_Material = model.m_Root->OwnMaterial();
        }
    });
}

std::shared_ptr<Model> Model::FromMesh(Mesh mesh, std::shared_ptr<Material> material) {
    auto model = std::make_shared<Model>();
    model->m_Mesh = std::move(mesh);
    model->m_Material = std::move(material);
    return model;
}

void Model::RegisterShape(std::string_view kind, MeshShape::Factory factory) {
    ModelPart::Shapes()[std::string(kind)] = factory;
}

const Mesh& Model::GetMesh() {
    // Held through the whole build, so a second caller waits for the mesh and does not build it
    // again. m_Mesh is set after the distant mesh because its presence marks both as done. If a
    // Build throws, m_Mesh stays empty and the next call tries again.
    const std::lock_guard guard(m_MeshLock);
    if (!m_Mesh) {
        const float distantDetail = m_Root ? m_Root->DistantDetail() : 0;
        if (distantDetail > 0) {
            m_DistantMesh = m_Root->Build(distantDetail);
            m_DistantMesh->DropEmptyTriangles();
        }
        m_Mesh = m_Root ? m_Root->Build(1) : Mesh();
        m_Mesh->DropEmptyTriangles();
    }
    return *m_Mesh;
}

Mesh Model::BuildMesh(float detail) {
    if (detail == 1 || !m_Root) {
        // Returns a copy of the kept mesh; other details are built afresh and not kept.
        return GetMesh();
    }
    Mesh mesh = m_Root->Build(detail);
    mesh.DropEmptyTriangles();
    return mesh;
}

const Mesh* Model::DistantMesh() {
    // Called for its effect: the distant mesh is made along with the full one.
    GetMesh();
    return m_DistantMesh ? &*m_DistantMesh : nullptr;
}

const Bounds& Model::LocalBounds() {
    if (!m_Bounds) {
        // Kept without the lock that guards the mesh, so callers on several threads must not share
        // this. Once set, it also tells PrepareMesh that the meshing is over.
        m_Bounds = GetMesh().LocalBounds();
    }
    return *m_Bounds;
}

float Model::GreatestSway() {
    if (!m_GreatestSway) {
        float greatest = 0;
        for (const MeshVertex& vertex : GetMesh().vertices) {
            greatest = std::max(greatest, std::abs(vertex.sway));
        }
        m_GreatestSway = greatest;
    }
    return *m_GreatestSway;
}

const Material& Model::DefaultMaterial() const {
    return m_Material ? *m_Material : Material::Plain();
}

// A faulty model counts as ready: whoever asks for its mesh next gets the error.
bool Model::PrepareMesh() {
    // The bounds are known only once it has been meshed, and a model without parts was given its mesh.
    if (m_Bounds || !m_Root) {
        return true;
    }
    if (!m_Meshing) {
        // The job holds a shared pointer, so the model outlives its meshing even if its last user
        // lets go. m_Meshing stays set, so later frames ask about this job and start no other.
        m_Meshing.emplace([model = shared_from_this()] { model->GetMesh(); });
    }
    return Preparation::CanUse(*m_Meshing);
}

void Model::DrawTriangles(const Mat4& localToClip, float reach, std::span<const Rect> paintedOver) {
    const Mesh* distant = DistantMesh();
    // A box 0.4 wide in clip space, and no taller, has a share of 0.2 and gets the distant mesh.
    // One that reaches behind the eye has a share of 1 and gets the full one.
    const bool isSmall = distant && ShareOfView(LocalBounds(), localToClip) < kDistantShare;
    Uploaded& uploaded = isSmall ? m_Distant : m_Near;
    // Each mesh is uploaded when it is first drawn, so a model that stays near never uploads its
    // distant one.
    if (!uploaded.layout) {
        uploaded.Upload(isSmall ? *distant : GetMesh());
    }
    uploaded.Draw(localToClip, reach, paintedOver);
}

void Model::Uploaded::Upload(const Mesh& mesh) {
    runBounds = MeasureRuns(mesh);
    indexCount = mesh.indices.size();
    layout = GpuObject(GpuObject::Kind::VertexArray);
    vertices = GpuObject(GpuObject::Kind::Buffer);
    indices = GpuObject(GpuObject::Kind::Buffer);
    // The vertex array must be bound first: it records the index buffer bound below, and each
    // attribute takes its data from the array buffer bound at the time.
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(MeshVertex), mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(std::uint32_t), mesh.indices.data(),
                 GL_STATIC_DRAW);
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    DescribeAttribute(2, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, color));
    // The uv, the glow and the sway travel as one attribute.
    DescribeAttribute(3, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
}

void Model::Uploaded::Draw(const Mat4& localToClip, float reach, std::span<const Rect> paintedOver) const {
    glBindVertexArray(layout.Id());
    const auto isHidden = [&](const Bounds& run) {
        return IsOutOfView(run, reach, localToClip) || IsPaintedOver(run, reach, localToClip, paintedOver);
    };
    const auto firstIndexOf = [&](auto run) {
        return std::min(static_cast<std::size_t>(run - runBounds.begin()) * kIndicesPerRun, indexCount);
    };
    const auto end = runBounds.end();
    // Neighbouring runs that can be seen share one draw call. With 1300 indices in 4 runs of which
    // the third is hidden, this draws 0 to 768 and then 1152 to 1300, where indexCount cuts the
    // last run short.
    for (auto run = runBounds.begin(); (run = std::find_if_not(run, end, isHidden)) != end;) {
        const std::size_t first = firstIndexOf(run);
        run = std::find_if(run, end, isHidden);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(firstIndexOf(run) - first), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    }
    // Unbound so that index buffers bound later do not end up in this model's layout.
    glBindVertexArray(0);
}

}  // namespace marlune
