/*
 * Builds the ready-made tweens, each of which comes down to a Tween::Custom call. The outer
 * function given to Custom runs once, when the delay is over, and reads the start values; the step
 * it returns then writes a value for each progress. Helpers templated on a getter and setter pair
 * serve the object properties, so most of the public functions merely pick a pair. Steps with a
 * plain blend let an ease overshoot the goal, while paths and shakes stop at their ends.
 */
#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

// Steps hold their target by reference: a tween never runs once its target is gone.

namespace marlune {
namespace {

// A getter and setter of SceneObject as member pointers, so one helper can drive any property of
// the same value type.
template <class Value>
struct Property {
    Value (SceneObject::*get)() const;
    void (SceneObject::*set)(Value);
};

constexpr Property<Vec3> kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vec3> kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Vec3> kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property<Vec3> kAngles{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles};
constexpr Property<Vec3> kLocalAngles{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles};
constexpr Property<Vec2> kAnchoredPosition{&SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition};
constexpr Property<Vec2> kSizeDelta{&SceneObject::SizeDelta, &SceneObject::SetSizeDelta};

template <class Value>
Tween Change(SceneObject& object, Property<Value> property, Value to, float seconds) {
    // The object is captured by reference and the rest by copy, since the arguments are gone by
    // the time this runs.
    return Tween::Custom(object, seconds, [=, &object] {
        const Value from = (object.*property.get)();
        return [=, &object](float progress) { (object.*property.set)(glm::mix(from, to, progress)); };
    });
}

// Leaves the other axes to whatever else is changing them.
template <class Value>
Tween ChangeAxis(SceneObject& object, Property<Value> property, Axis axis, float to, float seconds) {
    // A two-dimensional value has no Z, so Z falls back to its last axis, Y, and the index stays
    // in range.
    const int index = std::min(static_cast<int>(axis), Value::length() - 1);
    return Tween::Custom(object, seconds, [=, &object] {
        const float from = (object.*property.get)()[index];
        return [=, &object](float progress) {
            // Read afresh in each step: a value kept from the start would undo what a tween on
            // another axis has written since.
            Value value = (object.*property.get)();
            value[index] = glm::mix(from, to, progress);
            (object.*property.set)(value);
        };
    });
}

Tween Turn(SceneObject& object, Property<Vec3> angles, Vec3 to, float seconds) {
    return Tween::Custom(object, seconds, [=, &object] {
        const Vec3 from = (object.*angles.get)();
        // Takes whole turns out of the difference on each axis, leaving at most half a turn. From
        // 350 to 10 the difference is -340, which rounds to -1 turn, so the object turns by -340 +
        // 360 = 20 degrees. A goal of 360 from 0 thus does not move it; Spin is for full turns.
        const Vec3 turn = to - from - 360.0f * glm::roundEven((to - from) / 360.0f);
        return [=, &object](float progress) { (object.*angles.set)(from + turn * progress); };
    });
}

Vec3 PointAlong(const std::vector<Vec3>& points, float progress) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += glm::distance(points[i - 1], points[i]);
    }
    float remaining = total * progress;
    // From progress 1 on, the loop is skipped and the last point is given exactly, free of
    // rounding and of overshoot.
    for (std::size_t i = 1; i < points.size() && progress < 1; ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        // Strictly less, so a stretch of no length between equal points is stepped over and does
        // not become a divisor.
        if (remaining < length) {
            return Lerp(points[i - 1], points[i], remaining / length);
        }
        remaining -= length;
    }
    return points.back();
}

Tween Follow(SceneObject& object, Property<Vec3> position, std::vector<Vec3> points, float seconds) {
    return Tween::Custom(object, seconds, [=, &object] {
        std::vector<Vec3> route = points;
        // Where the object is now becomes the first point, so the route is never empty, even when
        // no points were given.
        route.insert(route.begin(), (object.*position.get)());
        return [=, &object](float progress) { (object.*position.set)(PointAlong(route, progress)); };
    });
}

}  // namespace

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return Change(object, kPosition, to, seconds);
}

Tween Tween::Move(SceneObject& object, Axis axis, float to, float seconds) {
    return ChangeAxis(object, kPosition, axis, to, seconds);
}

Tween Tween::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Change(object, kLocalPosition, to, seconds);
}

Tween Tween::LocalMove(SceneObject& object, Axis axis, float to, float seconds) {
    return ChangeAxis(object, kLocalPosition, axis, to, seconds);
}

Tween Tween::AnchoredMove(SceneObject& object, Vec2 to, float seconds) {
    return Change(object, kAnchoredPosition, to, seconds);
}

Tween Tween::AnchoredMove(SceneObject& object, Axis axis, float to, float seconds) {
    return ChangeAxis(object, kAnchoredPosition, axis, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return Change(object, kScale, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Axis axis, float to, float seconds) {
    return ChangeAxis(object, kScale, axis, to, seconds);
}

Tween Tween::Resize(SceneObject& object, Vec2 sizeDelta, float seconds) {
    return Change(object, kSizeDelta, sizeDelta, seconds);
}

Tween Tween::Rotate(SceneObject& object, Vec3 degrees, float seconds) {
    return Turn(object, kAngles, degrees, seconds);
}

Tween Tween::LocalRotate(SceneObject& object, Vec3 degrees, float seconds) {
    return Turn(object, kLocalAngles, degrees, seconds);
}

// Blends the angle and not two rotations, so 720 degrees really makes two turns. Multiplying on
// the right applies the turn about the object's own axes as they were at the start.
Tween Tween::Spin(SceneObject& object, Vec3 axis, float degrees, float seconds) {
    return Custom(object, seconds, [=, &object] {
        const Quat from = object.LocalRotation();
        return [=, &object](float progress) { object.SetLocalRotation(from * AngleAxis(degrees * progress, axis)); };
    });
}

Tween Tween::Path(SceneObject& object, std::vector<Vec3> points, float seconds) {
    return Follow(object, kPosition, std::move(points), seconds);
}

Tween Tween::LocalPath(SceneObject& object, std::vector<Vec3> points, float seconds) {
    return Follow(object, kLocalPosition, std::move(points), seconds);
}

// The start is given and not read, so the object leaves from there wherever it was. The sum is the
// cubic Bernstein form: at t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8. It sets the world
// position.
Tween Tween::Bezier(SceneObject& object, Vec3 start, Vec3 startControl, Vec3 endControl, Vec3 end, float seconds) {
    return Value(object, 0, 1, seconds, [=, &object](float t) {
        const float u = 1 - t;
        object.SetPosition(u * u * (u * start + 3 * t * startControl) + t * t * (3 * u * endControl + t * end));
    });
}

Tween Tween::Shake(SceneObject& object, Vec3 strength, float seconds, int joltsPerSecond) {
    // At least 2, so that one stop lies between the fixed first and last ones even in a very short
    // shake.
    const int jolts = std::max(static_cast<int>(seconds * joltsPerSecond), 2);
    const auto begin = [=, &object] {
        const Vec3 rest = object.LocalPosition();
        // Stops are drawn once, when the tween begins, so later passes repeat the same jolts. The
        // first and last keep the rest position, which is why the loop leaves them out.
        std::vector<Vec3> stops(jolts + 1, rest);
        for (int i = 1; i < jolts; ++i) {
            // Normalizing leaves just a direction, which the strength scales on each axis. With
            // 0.5 s at 10 jolts a second there are 5 jolts, and stops 1 to 4 are scaled by 1, 0.8,
            // 0.6 and 0.4.
            stops[i] += Normalized(Random::InsideUnitSphere()) * strength * (1 - static_cast<float>(i - 1) / jolts);
        }
        return [=, &object](float progress) {
            const float position = Clamp01(progress) * jolts;
            // At progress 1 the position equals the number of jolts; holding the stop one lower
            // keeps the next index inside the list and blends fully to the last stop.
            const int stop = std::min(static_cast<int>(position), jolts - 1);
            object.SetLocalPosition(glm::mix(stops[stop], stops[stop + 1], position - stop));
        };
    };
    // The fading is already in the stops, so time runs evenly over them.
    return Custom(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::ColourOf(Tracked& target, Color& value, Color to, float seconds) {
    // Taking the reference here and copying the value in the inner capture delays the reading
    // until the tween begins.
    return Custom(target, seconds, [to, &value] {
        return [from = value, to, &value](float progress) { value = Lerp(from, to, progress); };
    });
}

Tween Tween::Float(Tracked& target, float& value, float to, float seconds) {
    return Custom(target, seconds, [to, &value] {
        return [from = value, to, &value](float progress) { value = glm::mix(from, to, progress); };
    });
}

// Unlike the property tweens, the start is fixed when this is called, not when the delay ends.
Tween Tween::Value(Tracked& target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Custom(target, seconds, [=] { return [=](float progress) { apply(glm::mix(from, to, progress)); }; });
}

}  // namespace marlune
