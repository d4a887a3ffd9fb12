// The 3D content, held against what the game's code expects of it.

#include <set>

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/JsonFields.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Prefab.h"
#include "support/GameRootTest.h"

namespace marlune {
namespace {

// Loads models and prefabs by key and holds their triangle counts, bounds, clips and fog to fixed
// limits. The two numbered families are walked from id 1 up to the counts here, so a gap in the
// numbering fails at its id. Make turns a family and an id into a live object, which DrawnBounds
// and ExpectColliderFits then measure in world space. The last test feeds the loader sketches
// written in place, which must throw.
constexpr int kFishKinds = 36;
constexpr int kAccessoryKinds = 40;

using ModelsTest = GameRootTest;

// The key repeats the family: "Fish" and 7 give Prefabs/Model/Fish/Fish_7. No test here destroys
// what it makes.
SceneObject& Make(const std::string& family, int id) {
    return Prefab::Require("Prefabs/Model/" + family + "/" + family + "_" + std::to_string(id))->Instantiate();
}

// Measures the first renderer only; at(0) throws when the object has none.
Bounds DrawnBounds(SceneObject& object) {
    return object.GetComponentsInChildren<MeshRenderer>().at(0)->WorldBounds();
}

// Comparing both corners catches a wrong size as well as a wrong place. The slack is a straight
// distance: with a slack of 1, a corner that is off by 0.6 on all three axes is about 1.04 away
// and fails.
void ExpectColliderFits(SceneObject& object, float slack) {
    const Bounds drawn = DrawnBounds(object);
    const Bounds box = object.Require<BoxCollider>().WorldBounds();
    EXPECT_LT(glm::distance(drawn.Min(), box.Min()), slack);
    EXPECT_LT(glm::distance(drawn.Max(), box.Max()), slack);
}

TEST_F(ModelsTest, EveryModelIsMeshedWithinTheSoftwareRenderersBudget) {
    const std::vector<std::string> keys = Resources::List("Models", ".json");
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        const Mesh& mesh = Model::Load(key)->GetMesh();
        const bool isOneOfMany = key.starts_with("Models/Fish/") || key.starts_with("Models/Accessory/");
        const std::size_t mostTriangles = key.starts_with("Models/SmallFish/") ? 150 : isOneOfMany ? 2500 : 30'000;
        EXPECT_LE(mesh.indices.size() / 3, mostTriangles) << key;
        // A NaN or an infinity in any of the six numbers makes the dot product not finite, so one
        // test covers position and normal.
        EXPECT_TRUE(std::ranges::all_of(mesh.vertices, [](const MeshVertex& vertex) {
            return std::isfinite(glm::dot(vertex.position, vertex.normal));
        })) << key;
    }
}

TEST_F(ModelsTest, FishAndAccessoriesHaveACoarserMeshOfAboutTheSameSizeForWhenTheyAreSmall) {
    struct Family {
        std::string folder;
        int kinds;
        float mostShare;  // of the triangles of the whole mesh
        float centreSlack;
    };
    // Some accessories are made of shapes that are already as coarse as they can be, so they gain less. The conch's
    // spiral shows every facet taken from it, and the palace's roofs sink, so those two have none.
    const std::set<std::string> keptWhole = {"Models/Accessory/9", "Models/Accessory/39"};
    for (const auto& [folder, kinds, mostShare, centreSlack] :
         {Family{"Models/Fish/", kFishKinds, 0.5f, 0.02f},
          Family{"Models/Accessory/", kAccessoryKinds, 0.95f, 0.03f}}) {
        for (int id = 1; id <= kinds; ++id) {
            const std::string key = folder + std::to_string(id);
            const std::shared_ptr<Model> model = Model::Load(key);
            const Mesh* distant = model->DistantMesh();
            // These must have no distant mesh at all, so giving one of them a coarser mesh means
            // taking its key out of the set.
            if (keptWhole.contains(key)) {
                EXPECT_FALSE(distant) << key;
                continue;
            }
            ASSERT_TRUE(distant) << key;
            // Index counts stand in for triangle counts, both being three to a triangle: at a
            // share of 0.5, 6000 indices allow 3000.
            EXPECT_LE(distant->indices.size(), model->GetMesh().indices.size() * mostShare) << key;
            const Bounds near = model->LocalBounds();
            const float size = glm::length(near.size);
            // Slack grows with the diagonal of the whole mesh: for a diagonal of 40, the sizes may
            // differ by 2 and a fish's centres by 0.8.
            EXPECT_LT(glm::distance(distant->LocalBounds().size, near.size), 0.05f * size) << key;
            EXPECT_LT(glm::distance(distant->LocalBounds().center, near.center), centreSlack * size) << key;
        }
    }
}

TEST_F(ModelsTest, EveryFishFitsItsColliderAndPlaysItsClips) {
    for (int id = 1; id <= kFishKinds; ++id) {
        SCOPED_TRACE(id);
        SceneObject& fish = Make("Fish", id);
        ExpectColliderFits(fish, 1);
        // Holds only if the mesh itself is one unit long in z, so that the child's scale is the
        // drawn length.
        EXPECT_NEAR(DrawnBounds(fish).size.z, fish.ChildAt(0).LocalScale().z, 0.01f);
        EXPECT_GT(fish.Find("HealthPos")->Position().y, DrawnBounds(fish).Max().y);
        EXPECT_TRUE(Picture::Load("Images/FishTankScene/Fish/" + std::to_string(id)));

        ClipPlayer& player = fish.Require<ClipPlayer>();
        // Asked before the first Play, because it concerns the clip the prefab starts with.
        EXPECT_TRUE(player.IsPlaying("swim"));
        for (const char* clip : {"swim_fast", "beHit", "attack_1", "Illustration", "special_Ill", "die_1"}) {
            player.Play(clip);
            RunFrames();
        }
    }
}

TEST_F(ModelsTest, EveryAccessoryFitsItsColliderAndStandsOnTheFloor) {
    for (int id = 1; id <= kAccessoryKinds; ++id) {
        SCOPED_TRACE(id);
        SceneObject& accessory = Make("Accessory", id);
        // Its foot may sink a little into the sand.
        ExpectColliderFits(accessory, 3);
        // The floor is at height 0. The box must stand on it almost exactly; the wide slack above
        // is for the mesh.
        EXPECT_NEAR(accessory.Require<BoxCollider>().WorldBounds().Min().y, 0, 0.01f);
        EXPECT_TRUE(Picture::Load("Images/FishTankScene/Accessory/" + std::to_string(id)));
    }
}

TEST_F(ModelsTest, SceneryBringsItsWaterToTheMainCamera) {
    SceneObject& mount = SceneObject::Create("Camera");
    mount.SetTag("MainCamera");
    const Camera& camera = mount.AddComponent<Camera>();
    Make("FishTankBG", 2);
    RunFrames();
    EXPECT_GT(camera.lighting.fogRange.y, 0);
    // With the background in the fog's colour, what fades out in the distance leaves no edge
    // against it.
    EXPECT_EQ(camera.background, camera.lighting.fog);
}

TEST_F(ModelsTest, AFishThatMakesNoShapeIsRefused) {
    // The text goes in where other tests pass a key. The last three share one body, so each
    // differs only in its bad part: an outline of one point, a line without points, a spacing of
    // zero.
    for (const char* sketch : {
             R"({"kind": "fish"})",
             R"({"kind": "fish", "body": [[30, 20, -20, 9]], "fins": [{"outline": [[0, 0]]}]})",
             R"({"kind": "fish", "body": [[30, 20, -20, 9]], "marks": [{"kind": "line"}]})",
             R"({"kind": "fish", "body": [[30, 20, -20, 9]], "marks": [{"points": [[0, 0]], "spacing": 0}]})",
         }) {
        EXPECT_THROW(Model::Load(sketch), ContentError) << sketch;
    }
}

}  // namespace
}  // namespace marlune
