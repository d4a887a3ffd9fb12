/*
 * Checks the life of scene objects, from building out of JSON through lookup, cloning and scene
 * switches to shutdown. Most tests attach a probe component whose hooks append to one string, run
 * some frames and compare the whole string, so a missing, extra or misplaced hook fails alike.
 * Reading that string also empties it, so each comparison covers just the hooks since the last
 * reading. Prefabs come from inline JSON, while scenes and includes are first written to a
 * temporary data folder that the fixture has added to the resources.
 */
#include "engine/base/Event.h"
#include "engine/base/Layers.h"
#include "engine/reflect/JsonFields.h"
#include "engine/resource/Files.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

// Kept outside the fixture because hooks also run while the engine is torn down, and the engine
// belongs to the base fixture, which outlives the members of a derived one.
std::string trace;

// Writes each hook into the trace, as the object's name and a letter.
class Probe : public Component {
public:
    // The names listed here are the keys that a prefab may set under "Probe"; any other key is
    // refused as an unknown field.
    void ListFields(FieldList& fields) override {
        fields.Add("number", number);
        fields.Add("links", links);
    }

    int number = 0;
    std::vector<Ref<Probe>> links;
    bool foundItself = false;
    std::function<void()> onFrame;

protected:
    void OnCreated() override {
        // Looks itself up from inside its own creation hook, which works only if the component is
        // registered with the world before the hook is called.
        foundItself = static_cast<bool>(World::FindComponent<Probe>());
        Note('c');
    }
    void OnActivated() override { Note('a'); }
    void OnStarted() override { Note('s'); }
    void OnFrame() override {
        Note('f');
        if (onFrame) {
            onFrame();
        }
    }
    void OnLateFrame() override { Note('l'); }
    void OnDeactivated() override { Note('d'); }
    void OnQuit() override { Note('q'); }
    void OnDestroyed() override { Note('x'); }

private:
    // Only the first letter of the name is kept, so objects in one test need different initials.
    // An object made by Build is called "Test(Clone)" and shows up as T.
    void Note(char hook) { trace += Object().Name().substr(0, 1) + hook + " "; }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        RegisterComponent<Probe>("Probe");
        Resources::AddFolder(dataFolder.Path());
        // Drops what the teardown of an earlier test may have written.
        trace.clear();
    }

    static std::string Trace() { return std::exchange(trace, {}); }
    void WriteScene(const std::string& name, const std::string& json) {
        WriteFile(dataFolder.Path() / "Scenes" / (name + ".json"), json);
    }
};

TEST_F(SceneTest, HooksRunChildrenFirstAndInPhases) {
    SceneObject& root = Build(R"({"Probe": {}, "children": [
        {"name": "A", "Probe": {}}, {"name": "Hidden", "active": false, "Probe": {}}]})");
    // The inactive child gets no hook at all, not even the one for creation, until it is first
    // switched on.
    EXPECT_EQ(Trace(), "Ac Tc Aa Ta ");
    RunFrames(2);
    EXPECT_EQ(Trace(), "As Ts Af Tf Al Tl Af Tf Al Tl ");

    root.Child("Hidden").SetActive(true);
    // It is disabled before any frame has run, so its start hook is never reached and no "Hs"
    // appears.
    root.Child("Hidden").Require<Probe>().SetEnabled(false);
    EXPECT_EQ(Trace(), "Hc Ha Hd ");
    root.SetActive(false);
    root.SetActive(true);
    RunFrames();
    EXPECT_EQ(Trace(), "Ad Td Aa Ta Af Tf Al Tl ") << "a start runs once ever, and never while disabled";
}

TEST_F(SceneTest, AnAddedComponentStartsAtOnceAndCanBeFoundWhileItIsCreated) {
    EXPECT_TRUE(SceneObject::Create("A").AddComponent<Probe>().foundItself);
    EXPECT_EQ(Trace(), "Ac Aa ");
}

TEST_F(SceneTest, DestroyingWaitsForTheEndOfTheFrameAndEmptiesRefs) {
    const Ref<Probe> probe = SceneObject::Create("A").AddComponent<Probe>();
    // The destruction is asked for in the frame hook, yet "Al" still follows: the object lives
    // through the late hooks of that frame and goes after them.
    probe->onFrame = [&] { probe->Object().Destroy(); };
    Trace();
    RunFrames();
    EXPECT_EQ(Trace(), "As Af Al Ad Ax ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->number = 1, std::logic_error);

    const Ref<SceneObject> later = SceneObject::Create("B");
    later->Destroy(0.5f);
    // Half a second is 30 frames, so the object is still there after 29 and gone after one more.
    RunFrames(29);
    EXPECT_TRUE(later);
    RunFrames();
    EXPECT_FALSE(later);
}

TEST_F(SceneTest, AComponentMayDestroyItsOwnObjectOrThrowInsideAHook) {
    Probe& first = SceneObject::Create("A").AddComponent<Probe>();
    Probe& second = SceneObject::Create("B").AddComponent<Probe>();
    SceneObject::Create("C").AddComponent<Probe>();
    first.onFrame = [&] {
        first.Object().DestroyNow();
        // The hook goes on using its component after destroying it, so the component's memory,
        // with the function now running inside it, must last until the hook returns.
        first.number = 7;
    };
    second.onFrame = [] { throw std::runtime_error("broken"); };
    Trace();
    RunFrames();
    // A loses its late hook because DestroyNow took effect within the frame hook. B keeps its own
    // although it threw, and C is not affected by either.
    EXPECT_EQ(Trace(), "As Bs Cs Af Ad Ax Bf Cf Bl Cl ");
    EXPECT_EQ(errors.Take("broken"), 1);
}

TEST_F(SceneTest, ACloneCopiesLiveStateAndRedirectsOnlyInnerLinks) {
    SceneObject& root = Build(R"({"children": [{"name": "Outside", "Probe": {}},
        {"name": "Cell", "Probe": {"links": ["Inner", "../Outside"]}, "children": [{"name": "Inner", "Probe": {}}]}]})");
    // Set after the build, so a clone made afresh from the prefab would show 0 here and not 42.
    root.Require<Probe>("Cell").number = 42;
    const SceneObject& clone = root.Child("Cell").Clone(root);

    EXPECT_EQ(clone.Path(), "Test(Clone)/Cell(Clone)");
    const Probe& probe = clone.Require<Probe>();
    EXPECT_EQ(probe.number, 42);
    // "Inner" lies within the cloned subtree, so the link moves to the clone's own Inner. Outside
    // is not part of what was cloned, so that link still leads to the original object.
    EXPECT_EQ(probe.links.at(0).Get(), &clone.Require<Probe>("Inner"));
    EXPECT_EQ(probe.links.at(1).Get(), &root.Require<Probe>("Outside"));
}

TEST_F(SceneTest, LookupsGoDepthFirstAndComponentsKeepTheirOrder) {
    const SceneObject& root = Build(R"({"children": [
        {"name": "A", "children": [{"name": "Deep", "tag": "Mark", "layer": "LY_FISH", "Probe": {"number": 1}}]},
        {"name": "Deep", "tag": "Mark", "Probe": {"number": 2}, "Probe#2": {"number": 3}},
        {"name": "Off", "active": false, "tag": "Mark", "Probe": {"number": 4}}]})");
    const auto numbers = [](const std::vector<Ref<Probe>>& probes) {
        std::string text;
        for (const Ref<Probe>& probe : probes) {
            text += std::to_string(probe->number);
        }
        return text;
    };

    EXPECT_EQ(World::Find("Deep")->Path(), "Test(Clone)/A/Deep");
    EXPECT_EQ(World::Find("Test(Clone)/Deep")->Path(), "Test(Clone)/Deep");
    EXPECT_FALSE(World::Find("Off")) << "the world sees active objects only";
    EXPECT_EQ(root.Find("Off")->Path(), "Test(Clone)/Off") << "a path below an object sees inactive ones too";
    EXPECT_EQ(root.FindDescendant("Deep")->Path(), "Test(Clone)/A/Deep");
    EXPECT_EQ(World::FindAllWithTag("Mark").size(), 2);
    EXPECT_EQ(World::FindComponent<Probe>()->number, 1);
    EXPECT_EQ(numbers(World::FindComponents<Probe>()), "123");
    EXPECT_EQ(numbers(root.Child("Deep").GetComponents<Probe>()), "23");
    EXPECT_EQ(numbers(root.GetComponentsInChildren<Probe>(Search::IncludeInactive)), "1234");
    EXPECT_EQ(root.Child("A/Deep").Layer(), Layers::Number("LY_FISH"));
    EXPECT_EQ(root.Child("Deep").Layer(), Layers::Number("Default")) << "a layer is inherited from the parent";
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPose) {
    SceneObject& parent = Build(R"({"position": [5, 1, 0], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject& child = Build(R"({"position": [1, 2, 3], "rotation": [20, 30, 40]})");
    child.SetParent(parent, KeepPose::World);
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 2, 3)), 1e-4);
    EXPECT_LT(glm::distance(child.EulerAngles(), Vec3(20, 30, 40)), 1e-2);
    // The parent's scale of 2 has to be undone for the world size to stay 1, hence a local scale
    // of 0.5.
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));
    // The child already hangs below this parent, so the move would close a loop.
    EXPECT_THROW(parent.SetParent(child, KeepPose::Local), std::logic_error);
}

TEST_F(SceneTest, AnchorsFollowTheParentsRectangleAtOnce) {
    SceneObject& panel = Build(R"({"size": [400, 200], "children": [
        {"name": "Corner", "anchor": "top-right", "at": [-10, -10]},
        {"name": "Fill", "anchor": "stretch", "margin": [10, 20, 30, 40]}]})");
    // Positions count from the panel's centre with y upward: its top right corner is at (200,
    // 100), and the offset of -10 each way gives (190, 90).
    EXPECT_EQ(panel.Child("Corner").Position(), Vec3(190, 90, 0));
    panel.SetSize({600, 200});
    // No frame is run between the new size and this line, so the layout may not wait for the next
    // frame. The corner is now at x = 300, less 10.
    EXPECT_EQ(panel.Child("Corner").Position(), Vec3(290, 90, 0));
    // The margins run left, bottom, right, top. The width is 600 - 10 - 30 = 560 and the height
    // 200 - 20 - 40 = 140; the centre shifts by half the difference of opposite margins, (10 - 30)
    // / 2 and (20 - 40) / 2.
    EXPECT_EQ(panel.Child("Fill").Size(), Vec2(560, 140));
    EXPECT_EQ(panel.Child("Fill").Position(), Vec3(-10, -10, 0));
}

TEST_F(SceneTest, IncludesTakeParametersAndMergeChildrenByName) {
    WriteFile(dataFolder.Path() / "Cell.json", R"({"params": {"value": 1}, "children": [
        {"name": "Icon", "tag": "icon${value}", "Probe": {"number": "$value"}}]})");
    // With "each", n counts from 1 and i from 0, so this makes Cell1 with the value 0 and Cell2
    // with the value 1. A string that is just "$value" yields a number, while "${value}" is put
    // into the text around it.
    const SceneObject& root = Build(R"({"children": [{"name": "Cell${n}", "each": 2, "include": "Cell",
        "with": {"value": "$i"}, "children": [{"name": "Icon", "at": [5, 0]}]}]})");
    // One child and not two: the Icon given here is merged into the included Icon of the same
    // name, adding a position and keeping its tag and probe.
    EXPECT_EQ(root.Child("Cell2").ChildCount(), 1);
    EXPECT_EQ(root.Require<Probe>("Cell2/Icon").number, 1);
    EXPECT_EQ(root.Child("Cell1/Icon").Tag(), "icon0");
    EXPECT_EQ(root.Child("Cell1/Icon").Position().x, 5);
}

TEST_F(SceneTest, ABadPrefabNamesThePlaceAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Nothing": {})", "unknown component"},         {R"("Probe": {"colour": 1})", "unknown field"},
        {R"("Probe": {"number": "one"})", "whole number"}, {R"("Probe": {"links": ["Gone"]})", "no object"},
        {R"("Image": {"picture": "No/Such"})", "No/Such"}, {R"("style": "Nothing")", "unknown style"},
        {R"("layer": "Nothing")", "unknown layer"},
    };
    for (const auto& [member, complaint] : cases) {
        try {
            Build(std::string(R"({"children": [{"name": "Bad", )") + member + "}]}");
            // Reached only when the build did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << member;
        } catch (const ContentError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, "Test.json/Bad", error.what());
            EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, error.what());
        }
    }
    EXPECT_THROW(Build("{ not json"), ContentError);
    // Counts after all the failed builds together, so a single object left over from a half-built
    // prefab would show.
    EXPECT_EQ(World::ObjectCount(), 0);
}

TEST_F(SceneTest, ALoadWaitsAtNineTenthsAndSparesSurvivors) {
    WriteScene("Waiting", R"({"children": [{"name": "A", "Probe": {}}, {"name": "B", "Probe": {}}]})");
    const Ref<SceneObject> old = SceneObject::Create("Old");
    const Ref<SceneObject> survivor = SceneObject::Create("Survivor");
    survivor->SurviveSceneSwitch();

    const auto load = Scenes::LoadAsync("Waiting");
    load->allowActivation = false;
    RunSeconds(1);
    // With activation held back, the progress stops at 0.9 and the old scene stays, however many
    // frames pass.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::ActiveName(), "Waiting");
    // One frame does the whole switch: all objects are created before the first is activated, and
    // they start and run in that same frame.
    EXPECT_EQ(Trace(), "Ac Bc Aa Ba As Bs Af Bf Al Bl ");
    EXPECT_FALSE(old);
    EXPECT_TRUE(survivor);
}

TEST_F(SceneTest, TheLastOfOverlappingLoadsWinsAndABadOneChangesNothing) {
    WriteScene("First", R"({"children": [{"name": "First"}]})");
    WriteScene("Second", R"({"children": [{"name": "Second"}]})");
    const auto first = Scenes::LoadAsync("First");
    first->allowActivation = false;
    Scenes::LoadAsync("Second");
    const auto missing = Scenes::LoadAsync("Missing");
    RunSeconds(1);
    // Releasing the older load now must not bring its scene back over the newer one; it merely
    // counts as done.
    first->allowActivation = true;
    RunSeconds(1);

    EXPECT_TRUE(first->isDone && missing->isDone);
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    EXPECT_EQ(errors.Take("Scenes/Missing.json"), 1);
}

TEST_F(SceneTest, QuittingRunsEveryHookBeforeAnythingGoes) {
    SceneObject::Create("A").AddComponent<Probe>().Object().SurviveSceneSwitch();
    SceneObject::Create("B").AddComponent<Probe>();
    Engine::AtShutdown([] { trace += Engine::IsQuitting() ? "end" : "?"; });
    Trace();
    engine.reset();
    // Each phase covers all objects before the next begins, so a quit hook can still reach the
    // others. Shutdown callbacks come last, with IsQuitting still true.
    EXPECT_EQ(Trace(), "Aq Bq Ad Bd Ax Bx end");
}

TEST_F(SceneTest, ListenersMayChangeDuringARaiseAndEndWithTheirOwner) {
    Event<> event;
    SceneObject& owner = SceneObject::Create("Owner");
    ListenerId second = 0;
    // Captures second by reference, since the id is only assigned after this listener has been
    // added.
    event.Add(&owner, [&] {
        trace += "1";
        event.Remove(second);
        event.Add([] { trace += "n"; });
    });
    second = event.Add([] { trace += "2"; });
    event.Add([] { throw std::runtime_error("broken"); });
    event.Add([] { trace += "4"; });

    event.Raise();
    owner.DestroyNow();
    event.Raise();
    // The first raise gives "14": 2 is removed before its turn, and n, added during the raise, has
    // to wait for the next. The second gives "4n", as listener 1 went with its owner. The throwing
    // listener stops nobody after it in either raise.
    EXPECT_EQ(Trace(), "144n");
    EXPECT_EQ(errors.Take("broken"), 2);
}

}  // namespace
}  // namespace marlune
