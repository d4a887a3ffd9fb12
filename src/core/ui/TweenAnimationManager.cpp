/*
 * Builds endless tween loops on widgets and can undo them. The Add methods go through StartLoop,
 * which first removes a loop of the same kind, records the widget's local resting position and
 * hands back an empty sequence to fill. RemoveTween uses that record to put the widget back, so
 * the two lists of a kind must gain and lose entries together. SetShow and DropIntoView keep no
 * record of their tweens, so RemoveTween and OnQuit do not reach those.
 */
#include "core/ui/TweenAnimationManager.h"

#include "core/EnumUtils.h"
#include "engine/reflect/FieldList.h"
#include "engine/ui/Image.h"

namespace marlune {
namespace {

using AllEnum::MainAnimation;

constexpr float kBounceHeight = 15;
constexpr float kHopHeight = 10;
constexpr float kButtonPauseSeconds = 5;
constexpr float kButtonShakeSeconds = 5;
constexpr float kButtonShakeStrength = 2;
constexpr float kEntranceSeconds = 1;
constexpr float kEntranceRise = 300;
constexpr Vec3 kSwayAngles{0, 0, 5};
constexpr float kSwaySeconds = 8.5f;
constexpr float kSwayDelay = 2;
constexpr Vec2 kDropFrom{0, 700};
constexpr float kDropSeconds = 0.4f;

// The widget's world position if it were that many of its parent's units higher.
Vec3 RaisedBy(const SceneObject& widget, float units) {
    // Under an unrotated parent scaled by 2, raising by 15 gives a point 30 world units higher.
    // Without a parent the local position already is the world position.
    const Vec3 local = widget.LocalPosition() + kUp * units;
    return widget.Parent() ? widget.Parent()->ToWorld(local) : local;
}

template <class Dic>
auto FindEntry(Dic& dic, const SceneObject& widget) {
    return std::ranges::find_if(dic, [&](const auto& entry) { return entry.first.Get() == &widget; });
}

}  // namespace

void TweenAnimation::ListFields(FieldList& fields) {
    fields.Add("easeCurve", easeCurve);
}

void TweenAnimationManager::AddNewTip(SceneObject& tf_Temp) {
    const Sequence loop = StartLoop(tf_Temp, MainAnimation::NewTip);
    // The ease is set on the sequence and not on the second move, so it bends the whole round of 2
    // seconds.
    loop.Append(Tween::Move(tf_Temp, RaisedBy(tf_Temp, kBounceHeight), 0.5f))
        .Append(Tween::Move(tf_Temp, tf_Temp.Position(), 1.5f))
        .SetEase(Ease::OutBounce);
}

void TweenAnimationManager::AddMove(SceneObject& tf_Temp) {
    const Sequence loop = StartLoop(tf_Temp, MainAnimation::Move);
    // Insert at 0 puts the growth beside the hop instead of after it, so a round lasts 0.5 + 2.5 =
    // 3 seconds.
    loop.Append(Tween::Move(tf_Temp, RaisedBy(tf_Temp, kHopHeight), 0.5f).SetEase(Ease::Flash))
        .Insert(0, Tween::Scale(tf_Temp, Vec3(1.2f), 0.5f))
        .Append(Tween::Move(tf_Temp, tf_Temp.Position(), 2.5f).SetEase(Ease::OutBounce))
        .Insert(0, Tween::Scale(tf_Temp, Vec3(1), 0.5f).SetEase(Ease::InOutElastic));
}

void TweenAnimationManager::AddShake(SceneObject& tf_Temp) {
    const Sequence loop = StartLoop(tf_Temp, MainAnimation::Shake);
    const Vec3 rest = tf_Temp.Position();
    tf_Temp.SetPosition(RaisedBy(tf_Temp, kBounceHeight));
    // The second move begins where it ends, so it serves as a pause of 2.5 seconds before the next
    // drop.
    loop.Append(Tween::Move(tf_Temp, rest, 1).SetEase(Ease::OutBounce))
        .Append(Tween::Move(tf_Temp, rest, 2.5f).SetEase(Ease::OutBounce));
}

void TweenAnimationManager::AddButton(SceneObject& tf_Temp) {
    const Sequence loop = StartLoop(tf_Temp, MainAnimation::Button);
    loop.AppendInterval(kButtonPauseSeconds)
        .Append(Tween::Scale(tf_Temp, {1.2f, 0.8f, 1}, 0.2f))
        .Append(Tween::Scale(tf_Temp, {0.9f, 1.1f, 1}, 0.2f))
        .Append(Tween::Scale(tf_Temp, Vec3(1), 0.3f))
        .Append(Tween::Shake(tf_Temp, Vec3(kButtonShakeStrength), kButtonShakeSeconds).SetEase(Ease::InBounce));
}

bool TweenAnimationManager::RemoveTween(SceneObject& tf_Temp, MainAnimation mainAnimation) {
    const KindDics dics = DicsOf(mainAnimation);
    if (!dics.sequences) {
        return false;
    }
    const auto sequence = FindEntry(*dics.sequences, tf_Temp);
    const auto position = FindEntry(*dics.positions, tf_Temp);
    if (sequence == dics.sequences->end() || position == dics.positions->end()) {
        return false;
    }
    // The loop has to stop before the widget is put back, or it would move it away again. The
    // scale returns to 1 and not to a recorded value, so a widget given to a loop is expected to
    // rest at 1.
    sequence->second.Kill();
    dics.sequences->erase(sequence);
    tf_Temp.SetLocalPosition(position->second);
    tf_Temp.SetLocalScale(Vec3(1));
    dics.positions->erase(position);
    return true;
}

void TweenAnimationManager::SetShow(SceneObject& rect, bool type) {
    // Read before the widget is lowered, because it is the target of the move below. With `type`
    // the widget already stands there, so that move changes nothing.
    const Vec3 rest = rect.Position();
    if (type) {
        Tween::LocalRotate(rect, kSwayAngles, kSwaySeconds)
            .SetEase(Ease::InOutCubic)
            .SetLoops(Tween::kForever, Loop::PingPong)
            .SetDelay(kSwayDelay);
    } else {
        rect.SetPosition(RaisedBy(rect, -kEntranceRise));
        rect.SetActive(true);
    }
    Tween::Move(rect, rest, kEntranceSeconds);

    Image& image = rect.Require<Image>();
    image.color = kWhite.WithAlpha(0);
    Tween::Colour(image, kWhite, kEntranceSeconds);
}

void TweenAnimationManager::DropIntoView(SceneObject& panel) const {
    panel.SetAnchoredPosition(kDropFrom);
    Tween::LocalMove(panel, Vec3(0), kDropSeconds)
        .SetEase(Object().Require<TweenAnimation>("CommonGuideView").easeCurve);
}

void TweenAnimationManager::OnQuit() {
    for (const MainAnimation kind : AllEnum::EnumUtils::GetEnumValues<MainAnimation>()) {
        if (const KindDics dics = DicsOf(kind); dics.sequences) {
            // The list is emptied before its sequences are killed, so nothing that a kill sets off
            // can alter the list being walked. The widgets stay where they are.
            for (const auto& [widget, sequence] : std::exchange(*dics.sequences, {})) {
                sequence.Kill();
            }
            dics.positions->clear();
        }
    }
}

TweenAnimationManager::KindDics TweenAnimationManager::DicsOf(MainAnimation kind) {
    switch (kind) {
        case MainAnimation::NewTip:
            return {&newTip_SequenceDic, &newTip_PositionDic};
        case MainAnimation::Move:
            return {&move_SequenceDic, &move_PositionDic};
        case MainAnimation::Shake:
            return {&shake_SequenceDic, &shake_PositionDic};
        case MainAnimation::Button:
            return {&button_SequenceDic, &button_PositionDic};
    }
    // RemoveTween and OnQuit test for these null pointers, StartLoop does not, so a new looping
    // kind needs its case above first.
    return {nullptr, nullptr};
}

// Puts the widget at rest and gives the new loop's time line, still empty.
Sequence TweenAnimationManager::StartLoop(SceneObject& widget, MainAnimation kind) {
    // Must come before the position is recorded below, or a restart in mid-hop would store that
    // height as the resting place.
    RemoveTween(widget, kind);
    const KindDics dics = DicsOf(kind);
    std::erase_if(*dics.sequences, [](const auto& entry) { return !entry.first; });
    std::erase_if(*dics.positions, [](const auto& entry) { return !entry.first; });

    const Sequence sequence(widget);
    sequence.SetLoops(Tween::kForever);
    dics.sequences->emplace_back(widget, sequence);
    dics.positions->emplace_back(widget, widget.LocalPosition());
    return sequence;
}

}  // namespace marlune
