// Cameras, pictures, models and particles as the game's logic sees them, with no graphics context.

#include "engine/reflect/JsonFields.h"
#include "engine/render/Camera.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

using SpaceTest = EngineTest;

// Only a ContentError becomes text; any other exception passes through and fails the test. The
// fallback text contains none of the expected fragments, so a missing error fails too.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no error";
}

// Negative when the faces are turned inward.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](int offset) { return mesh.vertices[mesh.indices[first + offset]].position; };
        // Each triangle spans a tetrahedron with the origin, whose signed volume is this product
        // over 6. In a closed mesh the parts outside the shape cancel out, so the sum does not
        // depend on where the shape lies.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(SpaceTest, ScreenPointsRaysAndTheProjectionAgree) {
    for (const std::string lens : {R"("fieldOfView": 50)", R"("orthographic": true, "size": 30)"}) {
        Camera& camera =
            Build(R"({"position": [1, 9, -3], "rotation": [12, 20, 0], "Camera": {)" + lens + "}}").Require<Camera>();
        // The third number is the depth along the camera's forward axis and not the distance along
        // the ray, which is longer for a point off the centre. The next check relies on this.
        const Vec3 point = camera.ScreenToWorld({270, 1440, 90});
        EXPECT_NEAR(glm::dot(point - camera.Object().Position(), camera.Object().Forward()), 90, 1e-3);
        EXPECT_LT(glm::distance(camera.WorldToScreen(point), Vec3(270, 1440, 90)), 0.01f);

        const Vec4 clip = camera.WorldToClip() * Vec4(point, 1);
        // Screen x = 270 is a quarter of a width of 1080 and y = 1440 three quarters of a height
        // of 1920 counted upward. On the clip range from -1 to 1 that makes -0.5 and 0.5.
        EXPECT_LT(glm::distance(Vec2(clip) / clip.w, Vec2(-0.5f, 0.5f)), 1e-4f);
        const Ray ray = camera.ScreenToRay({270, 1440});
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.01f);
    }
}

TEST_F(SpaceTest, AShareOfTheViewHalvesAtTwiceTheDistanceAndWhatFitsUnderACoverIsPaintedOver) {
    const Mat4 worldToClip = Build(R"({"Camera": {"fieldOfView": 60}})").Require<Camera>().WorldToClip();
    const auto shareOf = [&](float size, float distance) {
        return ShareOfView({Vec3(0, 0, distance), Vec3(size, size, 0.01f)}, worldToClip);
    };
    EXPECT_GT(shareOf(1, 10), 0.01f);
    EXPECT_NEAR(shareOf(1, 20), shareOf(1, 10) / 2, 1e-3f);
    // The share is a length and not an area: twice the size gives twice the share, not four times.
    EXPECT_NEAR(shareOf(2, 10), shareOf(1, 10) * 2, 1e-3f);
    // A box larger than the view may exceed 1, whereas one that surrounds the camera, and so has
    // no usable projection, counts as exactly 1.
    EXPECT_GT(shareOf(5, 1), 1);
    EXPECT_EQ(ShareOfView({Vec3(0), Vec3(1)}, worldToClip), 1);

    // Clip space itself, and a cover over the middle of it.
    const Rect cover{Vec2(-0.5f), Vec2(0.5f)};
    const auto isPaintedOver = [&](Vec2 centre, float reach) {
        // The identity matrix makes the box's coordinates clip coordinates, so the numbers below
        // can be compared with the cover directly.
        return IsPaintedOver({Vec3(centre, 0), Vec3(0.2f)}, reach, Mat4(1), std::span(&cover, 1));
    };
    // The box reaches 0.1 to each side: from 0.35 it ends at 0.45, inside the cover's edge at 0.5,
    // while from 0.45 it ends at 0.55 and sticks out. A reach of 0.1 widens the first box to 0.55
    // as well.
    EXPECT_TRUE(isPaintedOver({0.35f, -0.35f}, 0));
    EXPECT_FALSE(isPaintedOver({0.45f, 0}, 0));
    EXPECT_FALSE(isPaintedOver({-0.45f, 0}, 0));
    EXPECT_FALSE(isPaintedOver({0.35f, 0}, 0.1f));
    EXPECT_FALSE(IsPaintedOver({Vec3(0, 0, 10), Vec3(0.2f)}, 0, Mat4(1), {}));

    // Covers that only together hide the box: side by side, in pieces round a cross, and round a hole.
    const auto isHiddenBy = [](std::vector<Rect> covers) {
        // The box spans -0.5 to 0.5 both ways, and no single cover in the hidden cases below
        // contains it, so their union has to be tested.
        return IsPaintedOver({Vec3(0), Vec3(1, 1, 0.1f)}, 0, Mat4(1), covers);
    };
    EXPECT_TRUE(isHiddenBy({{{-1, -1}, {0, 1}}, {{0, -1}, {1, 1}}}));
    // Covers that share an edge leave nothing open, but a slit of 0.01 is enough for the box to be
    // seen.
    EXPECT_FALSE(isHiddenBy({{{-1, -1}, {-0.01f, 1}}, {{0, -1}, {1, 1}}}));
    std::vector<Rect> cross = {{{-0.6f, -0.2f}, {0.6f, 0.2f}},
                               {{-0.2f, -0.6f}, {0.2f, 0.6f}},
                               {{-0.6f, -0.6f}, {0, 0}},
                               {{0, -0.6f}, {0.6f, 0}}};
    cross.push_back({{-0.6f, 0}, {0, 0.6f}});
    // The two bars reach only 0.2 from the axes, so the square from 0.2 to 0.5 in x and y is still
    // open until the last cover is added.
    EXPECT_FALSE(isHiddenBy(cross)) << "the top right is seen";
    cross.push_back({{0, 0}, {0.6f, 0.6f}});
    EXPECT_TRUE(isHiddenBy(cross));
    const std::vector<Rect> ring = {
        {{-1, -1}, {1, -0.1f}}, {{-1, 0.1f}, {1, 1}}, {{-1, -1}, {-0.1f, 1}}, {{0.1f, -1}, {1, 1}}};
    // The box's outline is covered all round and only a hole of 0.2 by 0.2 in the middle is open,
    // so testing edges or corners alone would give the wrong answer.
    EXPECT_FALSE(isHiddenBy(ring));
    // This box surrounds the camera, so its projection has no dependable outline and no cover may
    // claim to hide it.
    EXPECT_FALSE(IsPaintedOver({Vec3(0), Vec3(1)}, 0, worldToClip, std::span(&cover, 1)));
}

TEST_F(SpaceTest, HalvingABitmapAveragesWhatEachTexelStandsFor) {
    Bitmap even(4, 2, {0, 100, 0, 100});
    even.At(0, 0) = even.At(1, 0) = {255, 0, 0, 255};
    even.At(0, 1) = even.At(1, 1) = {0, 0, 0, 0};
    const Bitmap half = Halved(even);
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    // Two red and two transparent pixels average to 510 / 4 = 127.5, rounded up to 128. Colour is
    // averaged just like alpha, so a half-covered red texel holds 128 in both.
    EXPECT_EQ(half.At(0, 0), (Pixel{128, 0, 0, 128}));
    EXPECT_EQ(half.At(1, 0), (Pixel{0, 100, 0, 100}));

    Bitmap odd(3, 3, {90, 90, 90, 90});
    // The bright pixel lies in the odd last row and column, which have no share in the single
    // remaining texel. An average over all nine pixels would give about 108.
    odd.At(2, 2) = {255, 255, 255, 255};
    const Bitmap small = Halved(odd);
    ASSERT_EQ(small.Width(), 1);
    EXPECT_EQ(small.At(0, 0), (Pixel{90, 90, 90, 90}));
}

TEST_F(SpaceTest, AHiddenSpriteKnowsItsBoundsWithoutBeingDrawn) {
    // The huge z scale would magnify the slightest thickness, so the depth of exactly 0 below
    // shows that a sprite's bounds are flat.
    SpriteRenderer& sprite =
        Build(R"({"active": false, "position": [10, 0, 0], "scale": [2, 2, 1e7], "SpriteRenderer": {}})")
            .Require<SpriteRenderer>();
    sprite.picture = Picture::FromSvg("Flag", "<svg viewBox='0 0 64 32' data-ppu='32' data-pivot='0 0.5'/>");
    // 64 by 32 at 32 pixels per unit is 2 by 1, and the scale of 2 makes it 4 by 2. The pivot is
    // on the left edge, so the picture starts at x = 10 and its centre is at 12.
    EXPECT_EQ(sprite.WorldBounds().center, Vec3(12, 0, 0));
    EXPECT_EQ(sprite.WorldBounds().size, Vec3(4, 2, 0));
}

TEST_F(SpaceTest, FaultyPicturesAndModelsSayWhere) {
    const auto svg = [](const char* text) { return ErrorOf([&] { Picture::FromSvg("Art/Bad", text); }); };
    const auto part = [](const std::string& json) {
        // GetMesh is called inside the guarded action, so an error is caught whether it arises
        // while the JSON is read or while the mesh is built.
        return ErrorOf([&] { Model::Load(R"({"parts": [)" + json + "]}")->GetMesh(); });
    };
    const std::pair<std::string, const char*> cases[] = {
        {ErrorOf([] { Picture::Load("Art/Nowhere"); }), "Art/Nowhere.svg"},
        {svg("<svg width='4' height='4'>\n<g></svg>"), "Art/Bad.svg: line 2"},
        {svg("<svg/>"), "Art/Bad.svg: its root"},
        {svg("<svg width='4' height='4' data-slice='1 2'/>"), "data-slice"},
        {svg("<svg width='4' height='4'><g id='a'><use href='#a'/></g></svg>"), "contains itself"},
        {part(R"({"kind": "teapot"})"), "parts[0]: there is no kind"},
        {part(R"({"parts": [{"kind": "box", "radius": 1}]})"), "parts[0].parts[0]"},
        {part(R"({"kind": "rock", "repeat": {"count": 2000000000}})"), "too many vertices"},
    };
    for (const auto& [error, expected] : cases) {
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

TEST_F(SpaceTest, ClosedShapesFaceOutwardAndHaveTheirSize) {
    // The tube's 32.4 is a cylinder of 9π plus about one ball of radius 1, so its ends are
    // rounded. The fin is listed with its outline running both ways round, and both must face
    // outward. Mirroring turns a shape inside out unless its triangles are reversed: the four
    // boxes would then add up to 1 - 1 - 1 + 1 = 0, not 4. The repeat doubles the second box,
    // giving 1 + 8 = 9.
    const std::pair<std::string, float> cases[] = {
        {R"("kind": "ellipsoid", "size": 2)", 4.19f},
        {R"("kind": "rock", "size": 2, "roughness": 0)", 3.9f},
        {R"("kind": "box", "size": [1, 2, 3])", 6},
        {R"("kind": "box", "size": 2, "bevel": 0.1)", 7.9f},
        {R"("kind": "lathe", "smooth": false, "profile": [[0, 0], [1, 0], [1, 2], [0, 2]])", 6.28f},
        {R"("kind": "tube", "points": [[0, 0, 0], [9, 0, 0]], "radii": [1])", 32.4f},
        {R"("kind": "fin", "smooth": false, "thickness": 1, "outline": [[1, 0], [0, 1], [-1, 0], [0, -1], [1, 0]])",
         1.33f},
        {R"("kind": "fin", "smooth": false, "thickness": 1, "outline": [[1, 0], [0, -1], [-1, 0], [0, 1], [1, 0]])",
         1.33f},
        {R"("kind": "box", "position": [2, 0, 2], "mirror": "xz")", 4},
        {R"("kind": "box", "repeat": {"count": 2, "position": [5, 0, 0], "scale": 2})", 9},
        {R"("kind": "box", "scatter": {"count": 3, "area": 20})", 3},
    };
    for (const auto& [part, volume] : cases) {
        // The raised detail brings the facets of curved shapes close enough to the exact volume
        // for the 5% allowed below.
        const auto model = Model::Load(R"({"detail": 3, "parts": [{)" + part + "}]}");
        EXPECT_NEAR(Volume(model->GetMesh()), volume, volume * 0.05f) << part;
    }
}

TEST_F(SpaceTest, DetailAndTheDistantDetailReachIntoTheModelsThatAModelIsMadeOf) {
    // The ellipsoid sits in a model inside the model under test, so a detail that stopped at the
    // outer level would leave the triangle count unchanged.
    const std::string ball = R"([{"kind": "model", "model": {"parts": [{"kind": "ellipsoid", "size": 2}]}}])";
    const auto trianglesOf = [](const Mesh& mesh) { return mesh.indices.size() / 3; };
    const std::size_t whole = trianglesOf(Model::Load(R"({"parts": )" + ball + "}")->GetMesh());
    EXPECT_LT(trianglesOf(Model::Load(R"({"detail": 0.5, "parts": )" + ball + "}")->GetMesh()), whole / 2);

    const auto model = Model::Load(R"({"distantDetail": 0.5, "parts": )" + ball + "}");
    // Asking for a distant version must leave the near mesh at full detail.
    EXPECT_EQ(trianglesOf(model->GetMesh()), whole);
    ASSERT_TRUE(model->DistantMesh());
    EXPECT_LT(trianglesOf(*model->DistantMesh()), whole / 2);
}

struct DoubleBox : MeshShape {
    void ListFields(FieldList& fields) override { fields.Add("of", of); }
    Mesh Build(float) const override {
        // Works on a copy, so the inner model, which is shared, keeps its own size.
        Mesh mesh = of->GetMesh();
        mesh.Transform(Mat4(glm::mat3(2)));
        return mesh;
    }

    std::shared_ptr<Model> of;
};

TEST_F(SpaceTest, ARegisteredShapeIsPaintedAndPlacedLikeAnyOther) {
    // Has to come before the load, which looks the kind up by this name.
    Model::RegisterShape<DoubleBox>("double");
    const auto model = Model::Load(R"({"parts": [{"kind": "double", "of": {"kind": "box"}, "position": [0, 5, 0],
                                                  "sway": 1, "gradient": {"colors": ["#FF0000", "#0000FF"]}}]})");
    // The unit box doubled reaches 1 from its centre, and the placing at y = 5 comes on top, so
    // the shape spans 4 to 6 in y.
    EXPECT_EQ(model->LocalBounds().Max(), Vec3(1, 6, 1));
    for (const MeshVertex& vertex : model->GetMesh().vertices) {
        // A box has vertices only at its bottom and top, where the gradient and the sway take
        // their end values, so there is nothing in between to check.
        EXPECT_EQ(vertex.color, vertex.position.y > 5 ? kBlue : kRed);
        EXPECT_EQ(vertex.sway, vertex.position.y > 5 ? 1 : 0);
    }
}

TEST_F(SpaceTest, ParticlesStartStopAndDieOnTime) {
    SceneObject& effect =
        Build(R"({"ParticleSystem": {"playOnActivate": false, "burst": 5, "duration": 0.1, "lifetime": 0.5},
        "children": [{"name": "Stream", "ParticleSystem": {"playOnActivate": false, "loop": true, "rate": 30, "lifetime": 1}}]})");
    ParticleSystem& burst = effect.Require<ParticleSystem>();
    ParticleSystem& stream = effect.Require<ParticleSystem>("Stream");
    EXPECT_TRUE(burst.IsStopped());

    // Play reaches the child system too: Stream is never started by itself, yet it is full further
    // down.
    burst.Play();
    RunSeconds(0.3);
    EXPECT_EQ(burst.ParticleCount(), 5);
    // Emission ended after 0.1 s, but the five particles live for 0.5 s, and a system counts as
    // playing while they last.
    EXPECT_TRUE(burst.IsPlaying());
    RunSeconds(2);
    EXPECT_TRUE(burst.IsStopped());
    // At 30 a second, each living one second, about 30 are alive at a time; one more or less
    // depends on where the frames fall.
    EXPECT_NEAR(stream.ParticleCount(), 30, 1);

    stream.Stop();
    RunSeconds(0.5);
    // After Stop a system counts as stopped even with particles left. No new ones came for half a
    // lifetime, so about half of the 30 remain.
    EXPECT_TRUE(stream.IsStopped());
    EXPECT_NEAR(stream.ParticleCount(), 15, 1);
    effect.SetActive(false);
    // Switching the parent off clears the child's particles at once, without a frame in between.
    EXPECT_EQ(stream.ParticleCount(), 0);
}

}  // namespace
}  // namespace marlune
