/*
 * Checks ray and sphere casts against hand-computed distances, and moving bodies against the
 * formulas for falling, sliding and gliding. Scenes are built from JSON; a cast is then asked for
 * at once, while bodies are first given time to run. Toucher hears the contacts of the object it
 * is added to.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

using PhysicsTest = EngineTest;

class Toucher : public Component, public ContactHandler {
public:
    void OnContactStay(SceneObject& other) override { touching = other.Name(); }
    // Names are appended, so a second exit would show as a longer text, while touching just keeps
    // the latest name.
    void OnContactExit(SceneObject& other) override { left += other.Name(); }

    std::string touching;
    std::string left;
};

TEST_F(PhysicsTest, RaysFindActiveCollidersOnTheirLayersNearestFirst) {
    SceneObject& boxes = Build(R"({"children": [
        {"name": "Far", "position": [0, 0, 20], "layer": "UI", "scale": [1, 1, 4], "BoxCollider": {}},
        {"name": "Turned", "position": [0, 0, 10], "rotation": [0, 90, 0], "BoxCollider": {"size": [6, 1, 1], "center": [1, 0, 0]}},
        {"name": "Hidden", "position": [0, 0, 3], "active": false, "BoxCollider": {}},
        {"name": "Around", "BoxCollider": {}},
        {"name": "Behind", "position": [0, 0, -5], "BoxCollider": {}}]})");
    const Ray ray{Vec3(0), {0, 0, 7}};
    // The length 7 of the direction must not scale distances. Turned is 6 long and centred 1 off;
    // its turn lays it along z from 6 to 12, so it is met at 6. Far spans 18 to 22. Hidden is
    // inactive, Behind is never reached, and the ray starts inside Around.
    const std::vector<CastHit> hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 6, 1e-4);
    EXPECT_NEAR(hits[1].point.z, 18, 1e-4);
    EXPECT_EQ(Physics::Raycast(ray, kUnlimited, LayerMask::Of({"UI"}))->object->Name(), "Far");
    EXPECT_FALSE(Physics::Raycast(ray, 5.9f));
    EXPECT_FALSE(Physics::Raycast({Vec3(0), Vec3(0)}));

    boxes.Child("Turned").SetPosition({9, 0, 10});
    EXPECT_EQ(Physics::Raycast(ray)->object->Name(), "Far");
}

TEST_F(PhysicsTest, SpheresMeetFacesAndRoundEdgesButNotWhatTheyStartIn) {
    Build(R"({"BoxCollider": {"size": 2}})");
    // The box ends at 1 and -1 stands for a miss. At x 1.6 the centre is 0.6 past the edge, so it
    // stops sqrt(1 - 0.36) = 0.8 before the face: 10 - 1.8 = 8.2. Diagonally past the corner, 0.8
    // each way is 1.13, more than the radius.
    const std::pair<Vec3, float> cases[] = {
        {{0, 0, -10}, 8},    {{1.6f, 0, -10}, 8.2f}, {{1.8f, 1.8f, -10}, -1},
        {{0, 0, -1.5f}, -1}, {{0, 0, -30}, -1},      {{1.8f, 0, -1.8f}, 0.2f},
    };
    for (const auto& [origin, distance] : cases) {
        const std::optional<CastHit> hit = Physics::SphereCast({origin, kForward}, 1, 20);
        EXPECT_NEAR(hit ? hit->distance : -1, distance, 0.01f) << origin.x << " " << origin.z;
        EXPECT_EQ(SphereProbe(origin, 1, 20, LayerMask::All()).Hits(kForward), distance > 0);
    }
}

TEST_F(PhysicsTest, ABodyFallsRestsSlidesToAStopAndHearsItsContacts) {
    Build(R"({"children": [{"name": "Floor", "position": [0, -1, 0], "BoxCollider": {"size": [100, 2, 100]}},
                           {"position": [0, 3, 0], "BoxCollider": {"size": [9, 1, 9], "solid": false}}]})");
    SceneObject& crate = Build(R"({"position": [0, 6, 0], "BoxCollider": {"size": 2}, "RigidBody": {"mass": 100}})");
    RigidBody& body = crate.Require<RigidBody>();
    Toucher& toucher = crate.AddComponent<Toucher>();
    RunSeconds(0.5);
    EXPECT_NEAR(crate.Position().y, 4.75f, 0.1f);
    RunSeconds(2);
    EXPECT_NEAR(crate.Position().y, 1, 1e-3);
    EXPECT_EQ(toucher.touching, "Floor");

    body.velocity.x = 6;
    RunSeconds(2);
    // From speed 6 to rest in 3 units is a deceleration of 36 / (2 * 3) = 6, so it stops after a
    // second.
    EXPECT_NEAR(crate.Position().x, 3, 0.2f);
    EXPECT_EQ(body.velocity.x, 0);
    EXPECT_EQ(toucher.left, "");

    body.SetKinematic(true);
    crate.SetPosition({20, 5, 0});
    RunSeconds(1);
    EXPECT_EQ(crate.Position().y, 5);
    EXPECT_EQ(toucher.left, "Floor");
}

TEST_F(PhysicsTest, AForceLastsOneStepAndDragEndsTheGlide) {
    SceneObject& flat = Build(R"({"RigidBody2D": {"mass": 2, "drag": 1}})");
    SceneObject& deep = Build(R"({"RigidBody": {"mass": 2, "useGravity": false}})");
    // 240 on mass 2 for a sixtieth of a second gives speed 2. With drag 1 the glide ends after 2 /
    // 1 units; without drag ten seconds cover 20.
    flat.Require<RigidBody2D>().AddForce({240, 0});
    deep.Require<RigidBody>().AddForce({0, 0, 240});
    RunSeconds(10);
    EXPECT_NEAR(flat.Position().x, 2, 0.01f);
    EXPECT_EQ(flat.Position().y, 0);
    EXPECT_NEAR(deep.Position().z, 20, 0.01f);
}

}  // namespace
}  // namespace marlune
