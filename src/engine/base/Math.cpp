/*
 * Does vector, colour, box and rotation arithmetic on top of glm, keeping no state between calls.
 * Normalized turns a vector too short to have a direction into zero, and AngleAxis and
 * LookRotation answer such input with no rotation, which avoids a division by zero. Where a cross
 * product yields no axis, AnyPerpendicular supplies one.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace marlune {
namespace {

constexpr float kTinyLength = 1e-5f;

constexpr std::pair<std::string_view, Color> kNamedColours[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"grey", kGrey},
    {"clear", kClear},
    {"red", Color::FromBytes(232, 56, 48)},
    {"green", Color::FromBytes(96, 232, 88)},
    {"blue", Color::FromBytes(32, 112, 232)},
    {"yellow", Color::FromBytes(255, 214, 40)},
    {"orange", Color::FromBytes(255, 150, 30)},
};

// Takes a unit direction and strips from another axis the part that lies along it. Near vertical,
// kUp would leave almost nothing, so kForward steps in.
Vec3 AnyPerpendicular(Vec3 direction) {
    const Vec3 other = std::abs(direction.y) < 0.99f ? kUp : kForward;
    return Normalized(other - direction * glm::dot(other, direction));
}

float WrapDegrees(float degrees) {
    constexpr float kRoundingError = 1e-4f;
    return degrees < -kRoundingError ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, colour] : kNamedColours) {
        if (name == text) {
            return colour;
        }
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Adds an opaque alpha byte, so that the same shifts read both forms: "#FF8000" becomes
        // 0xFF8000FF.
        bits = bits << 8 | 0xFF;
    }
    return FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), glm::abs(size) * 0.5f));
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    Vec3 extent(0);
    for (int axis = 0; axis < 3; ++axis) {
        extent += glm::abs(Vec3(transform[axis]) * size[axis]);
    }
    return {Vec3(transform * Vec4(center, 1)), extent};
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kTinyLength || toLength < kTinyLength) {
        return Lerp(from, to, t);
    }
    const Vec3 start = from / fromLength;
    Vec3 axis = Normalized(glm::cross(start, to / toLength));
    // Parallel directions have no cross product. For equal ones the angle is 0 and any axis
    // serves; opposite ones need some perpendicular to turn 180 degrees about.
    if (axis == Vec3(0)) {
        axis = AnyPerpendicular(start);
    }
    return AngleAxis(AngleBetween(from, to) * Clamp01(t), axis) * start * Lerp(fromLength, toLength, t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vec3(0);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// The caller keeps velocity between frames. From rest at 0 towards 10, with smoothTime 1 and
// deltaTime 0.5, stiffness is 2 and decay 0.368, so the result is 2.63 and velocity becomes 7.37.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    // A critically damped spring, with the usual polynomial for its exponential decay.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float x = stiffness * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 offset = current - target;
    const Vec3 push = (velocity + stiffness * offset) * deltaTime;
    const Vec3 nextOffset = (offset + push) * decay;
    // The offset has changed sides, so the step went past the target: stop there.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = Vec3(0);
        return target;
    }
    velocity = (velocity - stiffness * push) * decay;
    return target + nextOffset;
}

bool Approximately(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < kTinyLength;
}

// This needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc cosine loses
// precision.
float AngleBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians(std::atan2(-forward.y, level), 0, 0);
    // Both parts of the roll carry the cosine of the pitch, which vanishes when looking straight
    // up or down; there roll stays 0 and yaw takes the whole turn.
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return kNoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // With up along the heading, any sideways axis will do.
    if (x == Vec3(0)) {
        x = glm::cross(AnyPerpendicular(z), z);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

}  // namespace marlune
