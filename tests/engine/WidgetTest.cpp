/*
 * Builds widgets from JSON under one canvas, feeds pointer and key input, and checks what the
 * widgets report. Input goes into InputFeed and is handled when frames run, so a gesture has no
 * effect until RunFrames, which Swipe and Tap call themselves. Button and toggle callbacks append
 * to a shared trace, whose text shows both which of them fired and in what order.
 */
#include "engine/device/Display.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

// Writes down the touches it hears in order, so one string comparison covers both the kind and the
// sequence of events.
class Toucher : public Component, public TouchHandler {
public:
    void OnPointerPress() override { heard += "press "; }
    void OnPointerTap() override { heard += "tap "; }
    void OnPointerRelease() override { heard += "release "; }

    std::string heard;
};

class WidgetTest : public EngineTest {
protected:
    SceneObject& Add(const std::string& json) { return Build(json, canvas); }
    static Vec2 CentreOf(const SceneObject& widget) { return WidgetToScreen(widget, widget.LocalRect().Center()); }

    // Feeds the whole gesture before any frame runs, as a window does after a slow frame.
    void Swipe(Vec2 from, Vec2 to) {
        InputFeed::PressPointer(from);
        InputFeed::ReleasePointer(to);
        RunFrames(3);
    }
    // A tap is a swipe that ends where it began, so press and release are both queued before a
    // frame runs.
    void Tap(Vec2 point) { Swipe(point, point); }
    void Tap(const SceneObject& widget) { Tap(CentreOf(widget)); }
    void NoteClicks(SceneObject& button, std::string note) {
        // The note is copied into the callback, which outlives this call.
        button.Require<Button>().onClick.Add([this, note] { trace += note; });
    }

    // The camera stands 100 units back and the canvas 100 in front of it, which puts the canvas in
    // the plane z = 0. At 100 pixels per unit, a widget of 100 is one world unit wide.
    SceneObject& canvas = Build(R"({"children": [
        {"name": "Camera", "position": [0, 0, -100], "Camera": {"orthographic": true, "pixelsPerUnit": 100}},
        {"name": "Canvas", "Canvas": {"camera": "../Camera", "distance": 100}}]})")
                              .Child("Canvas");
    std::string trace;
};

TEST_F(WidgetTest, TheCanvasFillsTheScreenInBothOrientations) {
    const SceneObject& corner = Add(R"({"anchor": "top-right"})");
    // Half of 1080 by 1920 pixels is 5.4 by 9.6 units; landscape swaps the two.
    EXPECT_LT(glm::distance(corner.Position(), Vec3(5.4, 9.6, 0)), 1e-3);
    Display::SetOrientation(Orientation::Landscape);
    EXPECT_LT(glm::distance(corner.Position(), Vec3(9.6, 5.4, 0)), 1e-3);
}

TEST_F(WidgetTest, OnlyUprightUnmaskedOpaquePaintCoversWhatIsBehind) {
    Add(R"({"size": [540, 960], "Image": {}})");
    for (const std::string widget : {R"("Image": {"color": "#FFFFFF80"})", R"("Image": {"blend": "Add"})",
                                     R"("rotation": [0, 0, 10], "Image": {})", R"("Image": {"filled": true})",
                                     R"("Mask": {}, "children": [{"size": [100, 100], "Image": {}}])"}) {
        // The fragments leave the JSON object open, and the brace added here closes it.
        Add(R"({"size": [200, 200], "at": [300, 600], )" + widget + "}");
    }
    RunFrames(1);
    std::vector<Rect> covers;
    canvas.Require<Canvas>().CollectCover(covers);
    ASSERT_EQ(covers.size(), 1);
    // A few screen units inside the edge, which filtering blurs.
    const Vec2 inset = 6.0f / Vec2(1080, 1920);
    EXPECT_LT(glm::distance(covers[0].min, Vec2(-0.5f) + inset), 1e-4f);
    EXPECT_LT(glm::distance(covers[0].max, Vec2(0.5f) - inset), 1e-4f);
}

TEST_F(WidgetTest, AClickGoesToTheInnermostButtonOnRelease) {
    // The inner button has no picture of its own. The touch lands on its child's image and is
    // passed up to the nearest button.
    SceneObject& outer = Add(R"({"size": [600, 600], "Image": {}, "Button": {}, "children": [
        {"name": "Inner", "size": [100, 100], "Button": {}, "children": [{"size": [100, 100], "Image": {}}]}]})");
    SceneObject& inner = outer.Child("Inner");
    NoteClicks(outer, "outer ");
    NoteClicks(inner, "inner ");

    InputFeed::PressPointer(CentreOf(inner));
    RunFrames();
    // Selection happens on the press, while the click waits for the release.
    EXPECT_EQ(EventSystem::CurrentSelected().Get(), &inner);
    EXPECT_EQ(trace, "");
    InputFeed::ReleasePointer(CentreOf(inner));
    RunFrames();
    // 200 to the side is outside the inner button, which reaches 50 from its centre, but inside
    // the outer one, which reaches 300.
    Tap(CentreOf(inner) + Vec2(200));
    Swipe(CentreOf(inner), Vec2(10));
    // A disabled button still takes the touch: the last tap adds nothing to the trace, not even
    // for the outer button behind it.
    inner.Require<Button>().SetInteractable(false);
    Tap(inner);
    EXPECT_EQ(trace, "inner outer ");
}

TEST_F(WidgetTest, ANestedCanvasRisesAboveLaterSiblings) {
    SceneObject& button = Add(R"({"size": [100, 100], "Image": {}, "Button": {}})");
    // Even a fully transparent image catches touches, and as the later sibling it lies over the
    // button.
    Add(R"({"anchor": "stretch", "Image": {"color": "clear"}})");
    NoteClicks(button, "click ");
    Tap(button);
    EXPECT_EQ(trace, "");
    button.AddComponent<Canvas>().sortingOrder = 1;
    Tap(button);
    EXPECT_EQ(trace, "click ");
}

TEST_F(WidgetTest, CanvasesThatTieAreDrawnInTheOrderOfTheTreeWhateverWokeThemLast) {
    SceneObject& first = Add(R"({"name": "First", "Canvas": {"sortingOrder": 5}})");
    SceneObject& second = Add(R"({"name": "Second", "Canvas": {"sortingOrder": 5}})");
    SceneObject& inner = Build(R"({"name": "Inner", "Canvas": {"sortingOrder": 5}})", first);
    SceneObject& above = Add(R"({"name": "Above", "Canvas": {"sortingOrder": 6}})");
    // Switching a canvas off and on must not move it behind its equals. Ties follow the tree,
    // parent before child, so Inner comes between First and Second.
    first.SetActive(false);
    first.SetActive(true);
    second.Require<Canvas>().SetEnabled(false);
    second.Require<Canvas>().SetEnabled(true);
    std::vector<const SceneObject*> order;
    for (const Ref<Canvas>& each : Canvas::InDrawOrder()) {
        order.push_back(&each->Object());
    }
    EXPECT_EQ(order, (std::vector<const SceneObject*>{&canvas, &first, &inner, &second, &above}));

    above.SetActive(false);
    EXPECT_EQ(&Canvas::InDrawOrder().back()->Object(), &second);
}

TEST_F(WidgetTest, ARotatedMaskKeepsTouchesOut) {
    Add(R"({"size": [200, 200], "rotation": [0, 0, 45], "Mask": {}, "children": [{"size": [900, 900], "Image": {}}]})");
    // Turned by 45 degrees, the mask reaches 141 along the axes but only 100 across its sides. The
    // point (130, 0) is thus inside, and (90, 90), 127 out, is not. An upright box would give the
    // opposite answers.
    EXPECT_EQ(EventSystem::WidgetsAt(Display::Size() / 2.0f + Vec2(130, 0)).size(), 1u);
    EXPECT_EQ(EventSystem::WidgetsAt(Display::Size() / 2.0f + Vec2(90, 90)).size(), 0u);
}

TEST_F(WidgetTest, AGroupKeepsOneToggleOn) {
    SceneObject& group = Add(R"({"ToggleGroup": {}, "children": [
        {"name": "A", "Toggle": {"isOn": true}}, {"name": "B", "size": [100, 100], "Image": {}, "Toggle": {}}]})");
    for (const std::string name : {"A", "B"}) {
        group.Require<Toggle>(name).onValueChanged.Add([this, name](bool on) { trace += name + (on ? "+" : "-"); });
    }
    Tap(group.Child("B"));
    Tap(group.Child("B"));
    group.Require<Toggle>("A").SetOn(true);
    // The old toggle reports off before the new one reports on. Tapping the one that is on cannot
    // switch it off, yet it reports on again.
    EXPECT_EQ(trace, "A-B+B+B-A+");
}

TEST_F(WidgetTest, AListScrollsFromOverItsButtonsWithoutClickingThem) {
    SceneObject& list = Add(R"({"style": "ScrollViewWithBar", "size": [400, 400], "children": [
        {"name": "Viewport/Content", "GridLayout": {"cell": [300, 100], "columns": 1, "fit": true},
         "children": [{"name": "Row${n}", "each": 10, "Image": {}, "Button": {}}]}]})");
    ScrollView& view = list.Require<ScrollView>();
    SceneObject& row = list.Child("Viewport/Content/Row3");
    NoteClicks(row, "click");
    RunFrames();
    EXPECT_EQ(view.Position(), 1);

    InputFeed::PressPointer(CentreOf(row));
    // The pointer moves 20 up per frame, which makes it a drag. The content follows it upwards and
    // the position falls from 1, the top, towards the end of the list.
    for (Vec2 point = CentreOf(row); point.y < 1200; point.y += 20) {
        InputFeed::MovePointer(point);
        RunFrames();
    }
    InputFeed::ReleasePointer(Input::PointerPosition());
    // Time for the list to come to rest, so that the position and the bar can be compared exactly.
    RunSeconds(3);
    EXPECT_EQ(trace, "");
    EXPECT_LT(view.Position(), 0.6f);
    EXPECT_EQ(view.scrollbar->Value(), view.Position());

    // Back at the top, the row is in reach again and an ordinary tap clicks it.
    view.scrollbar->SetValue(1);
    Tap(row);
    EXPECT_EQ(trace, "click");
}

TEST_F(WidgetTest, SlidersFieldsAndDropdownsTakeTheirValuesFromThePlayer) {
    SceneObject& slider = Add(R"({"style": "Slider", "at": [0, 600]})");
    // The pointer ends at the screen's right edge, far below the slider; the value still follows x
    // and stops at 1.
    Swipe(CentreOf(slider), {1080, 0});
    EXPECT_EQ(slider.Require<Slider>().Value(), 1);

    SceneObject& field = Add(R"({"style": "InputField", "at": [0, 300], "InputField": {"characterLimit": 3}})");
    Tap(field);
    // The limit of three drops the fourth character, and Backspace removes one whole character,
    // not one byte of it.
    InputFeed::Type("小丑鱼儿");
    RunFrames();
    InputFeed::SetKey(Key::Backspace, true);
    RunFrames();
    EXPECT_EQ(field.Require<InputField>().GetText(), "小丑");

    SceneObject& dropdown = Add(R"({"style": "Dropdown", "Dropdown": {"options": ["一", "二"]}})");
    Tap(dropdown);
    Tap(dropdown.Child("List/Option1"));
    EXPECT_EQ(dropdown.Require<Dropdown>().Value(), 1);
    EXPECT_FALSE(dropdown.Child("List").IsActive());
    // Tapping the dropdown took the focus away from the field.
    EXPECT_FALSE(field.Require<InputField>().IsFocused());
}

TEST_F(WidgetTest, TheNearestColliderIsTouchedUnlessAWidgetIsInTheWay) {
    const Toucher& far = Build(R"({"position": [0, 0, 5], "BoxCollider": {"size": 1}})").AddComponent<Toucher>();
    const Toucher& near = Build(R"({"BoxCollider": {"size": 1}})").AddComponent<Toucher>();
    Tap(canvas);
    Swipe(CentreOf(canvas), Vec2(10));
    Tap(Add(R"({"size": [100, 100], "Image": {}})"));
    // The first tap gives all three events. The swipe leaves the collider before release, so its
    // tap is missing, and the last touch is taken by the image in front.
    EXPECT_EQ(near.heard, "press tap release press release ");
    EXPECT_EQ(far.heard, "");
}

}  // namespace
}  // namespace marlune
