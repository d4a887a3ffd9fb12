/*
 * Runs tweens on one scene object against the test clock and reads the property after a stated
 * time. MoveTo starts a linear move along x, and XAfter advances the clock and returns where the
 * object has got to, so successive calls add up their seconds. Callbacks count into a shared
 * counter, which shows whether an ending was reported, and how often.
 */
#include "engine/tween/Tween.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween MoveTo(float x, float seconds) { return Tween::Move(*object, Axis::X, x, seconds).SetEase(Ease::Linear); }
    float XAfter(double seconds) {
        RunSeconds(seconds);
        // Rounding to hundredths takes out the error of adding up frame times, so the tests can
        // compare with exact numbers.
        return std::round(object->Position().x * 100) / 100;
    }

    Ref<SceneObject> object = SceneObject::Create("Mover");
    int calls = 0;
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const EnumInfo::Member& member : DescribeEnum(Ease()).Members()) {
        const Ease ease = static_cast<Ease>(member.value);
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples a thousandth apart may differ by 0.03 at most, which leaves
            // room for steep eases but not for a jump. The members come from the enum's
            // description, so an ease added there is tested too.
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.03) << member.name;
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    // A curve passes through its keys, even one above 1.
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {0.5f, 1.2f}, {1, 1}}}.Evaluate(0.5f)), 1.2f);
}

TEST_F(TweenTest, EachPropertyGoesLinearlyFromWhereItIsToItsTarget) {
    Image& image = object->AddComponent<Image>();
    float value = 0;
    struct Case {
        const char* name;
        std::function<Tween()> start;
        std::function<float()> read;
        float halfway;
        float end;
    };
    // The cases run in turn on the same object and image, so order counts: the colour tween ends
    // at an alpha of 1, and the fade to 0.5 is therefore at 0.75 halfway.
    const Case cases[] = {
        {"scale", [&] { return Tween::Scale(*object, Vec3(3), 1); }, [&] { return object->LocalScale().y; }, 2, 3},
        {"rotation",
         [&] {
             return Tween::LocalRotate(*object, {0, 0, 90}, 1);
         },
         [&] { return object->LocalEulerAngles().z; }, 45, 90},
        {"anchored x", [&] { return Tween::AnchoredMove(*object, Axis::X, 100, 1); },
         [&] { return object->AnchoredPosition().x; }, 50, 100},
        {"colour", [&] { return Tween::Colour(image, kBlack, 1); }, [&] { return image.color.g; }, 0.5f, 0},
        {"fade", [&] { return Tween::Fade(image, 0.5f, 1); }, [&] { return image.color.a; }, 0.75f, 0.5f},
        {"fill", [&] { return image.TweenFill(0, 1); }, [&] { return image.FillAmount(); }, 0.5f, 0},
        {"value", [&] { return Tween::Value(*object, 10, 20, 1, [&](float now) { value = now; }); },
         [&] { return value; }, 15, 20},
    };
    for (const Case& test : cases) {
        test.start().SetEase(Ease::Linear);
        RunSeconds(0.5);
        EXPECT_NEAR(test.read(), test.halfway, 1e-3) << test.name;
        // This brings the total to 1.1 seconds, past the end, so a tween that overshoots its
        // target is caught.
        RunSeconds(0.6);
        EXPECT_NEAR(test.read(), test.end, 1e-3) << test.name;
    }
}

TEST_F(TweenTest, ASequencesEaseSpansItsWholeTimeLineAndInsertsRunAlongside) {
    Sequence(*object)
        .Append(MoveTo(10, 0.5f))
        .Append(MoveTo(20, 0.5f))
        .Insert(0, Tween::Scale(*object, Vec3(2), 1).SetEase(Ease::Linear))
        .SetEase(Ease::OutQuad);
    // OutQuad turns half the time into 0.75 of the line. The first move is then over and the
    // second is halfway from 10 to 20, while the scale has gone 0.75 of the way from 1 to 2.
    EXPECT_EQ(XAfter(0.5), 15) << "three quarters of the time line";
    EXPECT_NEAR(object->LocalScale().x, 1.75f, 1e-3);
    EXPECT_EQ(XAfter(0.6), 20);
}

TEST_F(TweenTest, ItStartsFromTheValueAfterItsDelayAndGoesOnWhileInactive) {
    MoveTo(20, 1).SetDelay(1).OnComplete(nullptr, [this] { ++calls; });
    object->SetActive(false);
    RunSeconds(0.5);
    // This falls within the delay. The move then goes from 10 to 20 and is at 15 half a second
    // after the delay; a start taken at creation would give 10.
    object->SetPosition({10, 0, 0});
    EXPECT_EQ(XAfter(1), 15);
    EXPECT_EQ(XAfter(0.5), 20);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    MoveTo(10, 1).SetLoops(2, Loop::PingPong);
    // Two ping-pong passes are one trip out and one back: 0.25 seconds into the way back leaves
    // 7.5.
    EXPECT_EQ(XAfter(1.25), 7.5);
    EXPECT_EQ(XAfter(5), 0);
    MoveTo(10, 1).SetLoops(Tween::kForever);
    // Seven whole passes drop out and the eighth has run a quarter.
    EXPECT_EQ(XAfter(7.25), 2.5);
}

TEST_F(TweenTest, KillingOrDestroyingEndsItQuietly) {
    const auto count = [this] { ++calls; };
    Tween::Kill(MoveTo(10, 1).OnComplete(nullptr, count).Id());
    Tween::DelayedCall(object->AddComponent<Component>(), 1, count);
    MoveTo(10, 1).OnComplete(nullptr, count);
    EXPECT_EQ(XAfter(0.5), 5);
    // This also ends the delayed call that was started on a component of the object; it would have
    // fired half a second later.
    Tween::KillAllOf(*object);
    EXPECT_EQ(XAfter(1), 5);

    SceneObject& owner = SceneObject::Create("Owner");
    MoveTo(0, 0.5f).OnComplete(&owner, count);
    MoveTo(10, 2).OnComplete(nullptr, count);
    // The move to 0 still finishes, but its callback belongs to the destroyed owner and is
    // dropped. The longer move loses its object after one second of two.
    owner.DestroyNow();
    object->Destroy(1);
    RunSeconds(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnInEveryPass) {
    Sequence(*object)
        .Append(MoveTo(10, 1))
        .AppendCall(nullptr, [this] { ++calls; })
        .AppendInterval(1)
        .Append(MoveTo(30, 1))
        .SetLoops(2);
    EXPECT_EQ(XAfter(0.5), 5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(XAfter(2), 20);
    // One pass lasts three seconds, so 3.5 seconds is halfway through the first move again, which
    // restarts from 0 and not from 30.
    EXPECT_EQ(XAfter(1), 5);
    EXPECT_EQ(XAfter(5), 30);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, PathsKeepAnEvenPaceAndShakesEndWhereTheyBegan) {
    Tween::Path(*object, {{30, 0, 0}, {30, 10, 0}}, 1).SetEase(Ease::Linear);
    // Pace goes by length: half of 30 + 10 is 20, still on the first leg. Equal time per leg would
    // already give 30.
    EXPECT_EQ(XAfter(0.5), 20);
    RunSeconds(0.5);
    Tween::Shake(*object, Vec3(5), 1);
    EXPECT_NE(XAfter(0.1), 30);
    EXPECT_EQ(XAfter(1), 30);
}

TEST_F(TweenTest, TypingCountsCharactersAndKeepsTagsWhole) {
    Text& label = object->AddComponent<Text>();
    label.TweenTyping("欢<color=red>迎来</color>到", 1);
    RunSeconds(0.5);
    // Two of the four characters are shown. Tags are not counted, and an open one is closed so
    // that the partial text stays well formed.
    EXPECT_EQ(label.GetText(), "欢<color=red>迎</color>");
    RunSeconds(0.5);
    EXPECT_EQ(label.GetText(), "欢<color=red>迎来</color>到");
}

}  // namespace
}  // namespace marlune
