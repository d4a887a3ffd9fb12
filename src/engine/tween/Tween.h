// Changes a value over time.
//
//     Tween::Scale(icon, Vec3(1.2f), 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] { ShowNext(); });
//
// A tween starts by itself, from the value that it finds once its delay is over, and eases out-quad unless told
// otherwise. It goes on while its target is inactive and ends quietly when the target is destroyed. Tweens on one
// property may overlap; the newest writes last. A Tween is a handle, which need not be kept; an empty one does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

namespace marlune {

class Component;
class SceneObject;
struct TweenState;

enum class Axis { X, Y, Z };
enum class Loop { Restart, PingPong };
// Never 0, so 0 can stand for "none".
using TweenId = int;

class Tween {
public:
    static constexpr int kForever = -1;
    // Applies a progress, which some eases take outside 0 to 1.
    using Step = std::function<void(float progress)>;

    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween Move(SceneObject& object, Axis axis, float to, float seconds);
    static Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalMove(SceneObject& object, Axis axis, float to, float seconds);
    static Tween AnchoredMove(SceneObject& object, Vec2 to, float seconds);
    static Tween AnchoredMove(SceneObject& object, Axis axis, float to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    static Tween Scale(SceneObject& object, Axis axis, float to, float seconds);
    static Tween Resize(SceneObject& object, Vec2 sizeDelta, float seconds);
    // To Euler angles, each the short way round.
    static Tween Rotate(SceneObject& object, Vec3 degrees, float seconds);
    static Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds);
    // By an angle of any size about one of the object's own axes.
    static Tween Spin(SceneObject& object, Vec3 axis, float degrees, float seconds);
    // At an even pace along straight lines from where the object is through the points.
    static Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds);
    static Tween LocalPath(SceneObject& object, std::vector<Vec3> points, float seconds);
    static Tween Bezier(SceneObject& object, Vec3 start, Vec3 startControl, Vec3 endControl, Vec3 end, float seconds);
    // Jolts the local position by up to the strength, less and less, and ends where it began.
    static Tween Shake(SceneObject& object, Vec3 strength, float seconds, int joltsPerSecond = 10);

    // For any component with a public `color`. Widgets add their own: Image::TweenFill, Text::TweenTyping.
    template <class T>
    static Tween Colour(T& target, Color to, float seconds) {
        return ColourOf(target, target.color, to, seconds);
    }
    template <class T>
    static Tween Fade(T& target, float alpha, float seconds) {
        return Float(target, target.color.a, alpha, seconds);
    }
    // The value must be part of the target.
    static Tween Float(Tracked& target, float& value, float to, float seconds);
    static Tween Value(Tracked& target, float from, float to, float seconds, std::function<void(float)> apply);
    // `begin` runs when the delay is over, to read the start values, and gives the step.
    static Tween Custom(Tracked& target, float seconds, std::function<Step()> begin);
    // Unlike Component::CallAfter, this goes on while the target is inactive.
    static Tween DelayedCall(Tracked& target, float seconds, std::function<void()> action);

    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    // The count is of passes, so there and back is 2.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    // An action is skipped once its owner is gone, so it may capture the owner's `this`. A null owner is for actions
    // that capture only values and Refs.
    Tween OnStart(const Tracked* owner, std::function<void()> action) const;
    Tween OnUpdate(const Tracked* owner, std::function<void()> action) const;
    Tween OnComplete(const Tracked* owner, std::function<void()> action) const;

    bool IsActive() const;
    TweenId Id() const;
    // Killing leaves the value where it is and runs no end action.
    void Kill() const;
    static void Kill(TweenId id);
    // An object's tweens include those of its components, but not those of its children.
    static void KillAllOf(const Tracked& target);
    static int CountOf(const Tracked& target);

protected:
    friend class Sequence;
    friend class TweenRunner;
    static Tween ColourOf(Tracked& target, Color& value, Color to, float seconds);

    std::shared_ptr<TweenState> m_State;
};

// Tweens and calls laid out on one time line, which is linear unless given an ease. Build it in the frame it is made.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Tracked& target);

    Sequence Append(const Tween& tween) const;
    // Starts together with the tween appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCall(const Tracked* owner, std::function<void()> action) const;
    Sequence InsertCall(float atSeconds, const Tracked* owner, std::function<void()> action) const;
};

}  // namespace marlune
