/*
 * Drives the screen manager, the menu loops and the counting number through frames of game time
 * and checks what shows on the outside. A probe screen's control adds a word to the view's trace
 * at each step of its life, and the tests compare the words gathered since they last took them.
 * ShowView and CloseView move a screen through that life, while RunFrames and RunSeconds let
 * animations and delayed steps happen. Errors that a test provokes are taken from the fixture by
 * their text and count.
 */
#include "core/Messaging.h"
#include "core/ui/ScreenSlot.h"
#include "core/ui/ScreenTable.h"
#include "core/ui/TweenAnimationManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/ValueViewItem.h"
#include "core/ui/ViewBase.h"
#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/GameRootTest.h"

namespace marlune {
namespace {

using enum AllEnum::UIAnimType;
using enum AllEnum::UILayerType;

constexpr int kEvent = -9001;

class IProbeView : public IViewBase {
public:
    // Lives in the view, so that the control and its message receiver write to one string and the
    // order of their steps can be read from it.
    std::string trace;
};

class ProbeControl : public ViewBaseControl<IProbeView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser : Receiver<ProbeControl> {
        HandlerTable Handlers() override { return {BIND_TO_MESSAGE(kEvent, Hear)}; }
        void Hear(const Message&) { owner->View().trace += "heard "; }
    };

    void onViewControlAwake() override { View().trace += "awake "; }
    void onViewControlEnable() override {
        View().trace += "enable ";
        // Bound anew at each enable; a message heard through it shows up in the same trace as the
        // life steps.
        m_Binding.Bind<BindProcesser>(*this);
    }
    void onViewShowComplete() override { View().trace += "shown "; }
    void onViewControlDisable() override { View().trace += "disable "; }
};

class ProbeView : public ViewBase<IProbeView> {
public:
    // Empties the trace as it reads it, so each check sees only the steps since the one before.
    std::string TakeTrace() { return std::exchange(trace, ""); }

private:
    void onViewAwake() override { SetViewControl<ProbeControl>(); }
};

class ScreenTest : public GameRootTest {
protected:
    // The panel is a child smaller than the screen, so that an animation moves the panel while the
    // screen's own object stays in place.
    static ProbeView& MakeScreen(AllEnum::UIAnimType animation, AllEnum::UILayerType layer = UILT_Function) {
        SceneObject& object = Build(R"({"style": "Screen", "children": [{"name": "Panel", "size": [600, 400]}]})");
        ProbeView& view = object.AddComponent<ProbeView>();
        view.m_UIAnim = animation;
        view.m_UILayer = layer;
        view.m_UIAnimGo = object.Child("Panel");
        return view;
    }

    UIManager& screens = UIManager::Instance();
};

TEST_F(ScreenTest, AScreenWithoutAnimationCompletesNextFrameClosesAtOnceAndHearsOnlyWhileShown) {
    ProbeView& view = MakeScreen(UIAT_None);
    EXPECT_TRUE(screens.ShowView(view.Object()));
    EXPECT_EQ(view.TakeTrace(), "awake enable ");
    EXPECT_EQ(view.Object().Size(), Vec2(1080, 1920));
    EXPECT_EQ(view.Object().Require<Canvas>().sortingOrder, 40);
    RunFrames();
    PostToClient(kEvent);
    // Showing a screen that is already open neither wakes nor enables it again, but does complete
    // once more, hence the second "shown" below.
    screens.ShowView(view.Object());
    RunFrames();
    EXPECT_EQ(view.TakeTrace(), "shown heard shown ");

    screens.CloseView(view.Object());
    PostToClient(kEvent);
    // No frame runs between the close and this check, so the disable must happen within CloseView
    // itself.
    EXPECT_EQ(view.TakeTrace(), "disable ");
}

TEST_F(ScreenTest, EachAnimationComesFromItsSideInHalfASecondAndLeavesInOne) {
    struct Case {
        AllEnum::UIAnimType animation;
        Vec3 away;
        float awayScale;
    };
    // The away position just clears the 1080 x 1920 screen for a 600 x 400 panel: left and bottom
    // need the panel's own width or height, right and top the screen's. The centre case stays in
    // place and shrinks to nothing instead.
    for (const auto& [animation, away, awayScale] :
         {Case{UIAT_Left, {-600, 0, 0}, 1}, Case{UIAT_Right, {1080, 0, 0}, 1}, Case{UIAT_Top, {0, 1920, 0}, 1},
          Case{UIAT_Bottom, {0, -400, 0}, 1}, Case{UIAT_Center, Vec3(0), 0}}) {
        SCOPED_TRACE(EnumName(animation));
        ProbeView& view = MakeScreen(animation);
        // A share of 1 is fully away and 0 is at rest. For the left case a share of 0.75 means x =
        // -450, and for the centre case a scale of 0.25.
        const auto expectShareAway = [&, away = away, awayScale = awayScale](float share) {
            EXPECT_LT(glm::distance(view.m_UIAnimGo->LocalPosition(), away * share), 0.1f);
            EXPECT_NEAR(view.m_UIAnimGo->LocalScale().x, Lerp(1, awayScale, share), 0.001f);
        };
        // Twice, because the second show starts from where the first close left the panel.
        for (int round = 0; round < 2; ++round) {
            screens.ShowView(view.Object());
            // Drops the steps of the show itself, which differ between the rounds because a
            // control wakes only once.
            view.TakeTrace();
            expectShareAway(1);
            RunSeconds(0.25);
            expectShareAway(0.5f);
            RunSeconds(0.25);
            screens.CloseView(view.Object());
            // The hide takes a second, so after 0.75 s the panel is three quarters of the way out.
            // The screen is disabled only when the whole second is over.
            RunSeconds(0.75);
            expectShareAway(0.75f);
            EXPECT_EQ(view.TakeTrace(), "shown ");
            RunSeconds(0.25);
            EXPECT_EQ(view.TakeTrace(), "disable ");
        }
    }
}

TEST_F(ScreenTest, AScreenShownDuringItsHideStartsAfreshAndStays) {
    ProbeView& view = MakeScreen(UIAT_Center);
    screens.ShowView(view.Object());
    RunSeconds(1);
    screens.CloseView(view.Object());
    // A second close during the hide must not start it again or disable the screen twice.
    screens.CloseView(view.Object());
    RunSeconds(0.4);
    view.TakeTrace();
    EXPECT_TRUE(screens.IsClosing(view.Object()));

    screens.ShowView(view.Object());
    EXPECT_FALSE(screens.IsClosing(view.Object()));
    // Longer than the 0.6 s that the broken-off hide had left, so a hide that still ran on would
    // add another "disable" or leave the panel shrunk.
    RunSeconds(2);
    EXPECT_EQ(view.TakeTrace(), "disable enable shown ");
    EXPECT_EQ(view.m_UIAnimGo->LocalScale(), Vec3(1));
}

TEST_F(ScreenTest, ASingleScreenClearsOnlyItsOwnLayerAndTheLastShownIsOnTop) {
    SceneObject& first = MakeScreen(UIAT_None).Object();
    SceneObject& second = MakeScreen(UIAT_None).Object();
    SceneObject& below = MakeScreen(UIAT_None, UILT_Entity).Object();
    // The first screen is shown again after the second and must rise above it. The one on the
    // other layer is shown last of all, yet must not come out on top.
    for (SceneObject* screen : {&first, &second, &first, &below}) {
        screens.ShowView(screen);
    }
    EXPECT_EQ(&Canvas::InDrawOrder().back()->Object(), &first);

    ProbeView& single = MakeScreen(UIAT_Center);
    single.m_SingleShow = true;
    screens.ShowView(single.Object());
    // The second show must not count the screen among those to clear, or it would be disabled and
    // enabled again.
    screens.ShowView(single.Object());
    EXPECT_FALSE(first.IsActive() || second.IsActive());
    EXPECT_TRUE(below.IsActive());
    EXPECT_EQ(single.TakeTrace(), "awake enable ");

    // The manager still has this screen as shown when it is destroyed, so closing everything has
    // to cope with an object that is gone.
    below.DestroyNow();
    screens.CloseAllView(false);
    // Inactive with no frame run, although the screen has a hide animation: closing everything
    // does not wait for it.
    EXPECT_FALSE(single.Object().IsActive());
}

TEST_F(ScreenTest, TheCacheGivesOneObjectUntilItIsDestroyedOrCleared) {
    Ref<SceneObject> view;
    const auto get = [&](bool isCache) { return screens.GetView(ScreenFolder::kRoot, "TestView", view, isCache); };
    EXPECT_EQ(get(true), UIManager::kLoaded);
    const Ref<SceneObject> cached = view;
    // Loading past the cache must not replace what the cache holds, which the comparison with the
    // first object below proves.
    EXPECT_EQ(get(false), UIManager::kLoaded);
    screens.CloseAllView(false);
    EXPECT_EQ(get(true), UIManager::kFromCache);
    EXPECT_EQ(view, cached);

    cached->DestroyNow();
    // A destroyed object must not be handed out from the cache; it is loaded again and cached in
    // its place.
    EXPECT_EQ(get(true), UIManager::kLoaded);
    screens.CloseAllView(true);
    EXPECT_EQ(get(true), UIManager::kLoaded);
}

TEST_F(ScreenTest, WhatIsMissingOrMisbuiltIsReportedAndHarmsNothing) {
    EXPECT_FALSE(ScreenSlot(ScreenFolder::kRoot, "Nowhere").Show());
    EXPECT_EQ(errors.Take("ResName=Nowhere"), 1);

    EXPECT_FALSE(screens.ShowView(SceneObject::Create("Plain")));
    EXPECT_EQ(errors.Take("UIManager LoadPlain Filled"), 1);

    ProbeView& view = MakeScreen(UIAT_Left, UILT_DefaultLayer);
    view.m_UIAnimGo = nullptr;
    // The show reports failure but has already enabled the view, so the close still has a disable
    // to deliver. With no panel to animate, that happens at once.
    EXPECT_FALSE(screens.ShowView(view.Object()));
    screens.CloseView(view.Object());
    EXPECT_EQ(view.TakeTrace(), "awake enable disable ");
    EXPECT_EQ(errors.Take("Don`t Find Layer(UILT_DefaultLayer)"), 1);
    // Once for the show and once for the close.
    EXPECT_EQ(errors.Take("names no animationRoot"), 2);
}

TEST_F(ScreenTest, TheTableGivesEachScreenOneRowWithARealLayer) {
    for (const ScreenRow& row : ScreenTable::Rows()) {
        EXPECT_NE(row.layer, UILT_DefaultLayer) << row.name;
        EXPECT_EQ(std::ranges::count(ScreenTable::Rows(), row.name, &ScreenRow::name), 1) << row.name;
    }
}

TEST_F(ScreenTest, AMenuLoopRestartsFromRestRepeatsAndPutsTheWidgetBack) {
    using enum AllEnum::MainAnimation;
    using Start = void (TweenAnimationManager::*)(SceneObject&);
    TweenAnimationManager& loops = TweenAnimationManager::Instance();
    SceneObject& widget = Build(R"({"at": [30, 40]})", World::Find("UIManager/Center"));
    const auto isAtRest = [&] {
        return glm::distance(widget.LocalPosition(), Vec3(30, 40, 0)) < 0.01f && widget.LocalScale() == Vec3(1);
    };

    for (const auto& [kind, start] :
         {std::pair<AllEnum::MainAnimation, Start>(NewTip, &TweenAnimationManager::AddNewTip),
          {Move, &TweenAnimationManager::AddMove},
          {Shake, &TweenAnimationManager::AddShake},
          {Button, &TweenAnimationManager::AddButton}}) {
        SCOPED_TRACE(EnumName(kind));
        (loops.*start)(widget);
        // Stops in the middle of the motion, so that the restart finds the widget displaced. A
        // loop that took this pose for its rest would drift, and would put the widget back in the
        // wrong place.
        RunSeconds(0.3);
        (loops.*start)(widget);
        // Asking for a kind that is not running must fail and leave the running loop alone.
        EXPECT_FALSE(loops.RemoveTween(widget, kind == Move ? Button : Move));
        RunSeconds(11);
        // After 11 s the widget must still leave its rest within another 11 s, which a motion
        // played only once would not do.
        EXPECT_TRUE(RunUntil([&] { return !isAtRest(); }, 11));
        EXPECT_LT(glm::distance(widget.AnchoredPosition(), Vec2(30, 40)), 15.1f);

        EXPECT_TRUE(loops.RemoveTween(widget, kind));
        // Holds only if the removal put the widget back at once and nothing moves it afterwards.
        EXPECT_FALSE(RunUntil([&] { return !isAtRest(); }, 11));
    }
}

TEST_F(ScreenTest, ANumberCountsInStepsAndEndsOnItsTarget) {
    SceneObject& widget = Build(R"({"children": [{"name": "Num", "Text": {}}]})");
    ValueViewItem& number = widget.AddComponent<ValueViewItem>();
    const Text& text = widget.Require<Text>("Num");

    struct Case {
        // The ticks are the different numbers shown, the first included. From 0 to 61 in steps of
        // 2 the text shows 2, 4 and so on to 60, then 61 rather than 62: 31 numbers. Equal ends
        // still show their number once.
        int from, to, firstShown, ticks;
    };
    for (const Case& count : {Case{0, 100, 2, 50}, {100, 0, 99, 100}, {0, 50, 1, 50}, {0, 61, 2, 31}, {7, 7, 7, 1}}) {
        number.InitValue(count.from);
        number.SetValue(count.to);
        std::vector<std::string> shown;
        RunUntil([&] {
            shown.push_back(text.GetText());
            return widget.Require<ValueViewItem>().RunningRoutineNames().empty();
        });
        // The text is sampled every frame, and a frame without a tick repeats the number before
        // it.
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        EXPECT_EQ(shown.front(), std::to_string(count.firstShown));
        EXPECT_EQ(shown.back(), std::to_string(count.to));
        EXPECT_EQ(std::ssize(shown), count.ticks);
    }

    number.SetValue(1000);
    // The new target takes over after the first step towards 1000, so the count goes on from the
    // number then shown, neither from 1000 nor from the 7 it began with.
    number.SetValue(0);
    EXPECT_EQ(text.GetText(), "23");
}

// Each tick is due 1/59.9 s after the last one was due, so on the 60 Hz clock the 59 waits of a count of 6000 in steps
// of 101 take 59/59.9 s, to the next frame.
TEST_F(ScreenTest, ANumberTicksFiftyNinePointNineTimesASecond) {
    SceneObject& widget = Build(R"({"children": [{"name": "Num", "Text": {}}]})");
    ValueViewItem& number = widget.AddComponent<ValueViewItem>();
    number.SetValue(6000);
    const double start = Time::Now();
    int ticks = 0;
    // SetValue has already shown the first step, 101, so 59 changes are left: 58 more steps reach
    // 5959, and the last one stops at 6000.
    std::string shown = widget.Require<Text>("Num").GetText();
    RunUntil([&] {
        const std::string now = widget.Require<Text>("Num").GetText();
        ticks += now != shown;
        shown = now;
        return number.RunningRoutineNames().empty();
    });
    EXPECT_EQ(ticks, 59);
    // Game time, which moves one fixed step a frame however fast or slow the machine runs them.
    EXPECT_GE(Time::Now() - start, 59 / 59.9);
    // 59/59.9 s is about 59.1 frames, so the count ends on the 60th, at 1 s, just under this bound
    // of about 1.0016 s.
    EXPECT_LT(Time::Now() - start, 59 / 59.9 + Time::kFrameSeconds);
}

}  // namespace
}  // namespace marlune
