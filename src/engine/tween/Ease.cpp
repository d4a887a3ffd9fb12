/*
 * Turns a time into a progress, either by a named formula or by an authored curve. The named eases
 * rest on easing-in shapes over 0 to 1, which Out and InOut turn round to get the other forms. A
 * curve instead finds the two keys around the time and joins them with a cubic. Neither way keeps
 * state between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/FieldList.h"

namespace marlune {
namespace {

// Each family is given by its easing-in shape; the other two forms are mirrored from it.
using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

template <int kExponent>
float Power(float t) {
    return static_cast<float>(std::pow(t, kExponent));
}

// At 0 this is about 0.001 and not 0. Evaluate answers for both ends itself, so a tween still
// starts exactly at 0.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// A ball that hops three times, each hop twice as long as the last, and then rises all the way.
float Bounce(float t) {
    // The hops are 0.25, 0.5 and 1 long, and the rising half of a hop of 2 completes the 2.75,
    // ending at 1 * (2 - 1) = 1. For t = 0.5 the time 1.375 loses 0.25 and 0.5, and 0.625 * (1 -
    // 0.625) gives about 0.23.
    constexpr float kLength = 2.75f;
    float time = t * kLength;
    float hop = 0.25f;
    while (time > hop && hop < 2) {
        time -= hop;
        hop *= 2;
    }
    return time * (hop - time);
}

float Out(Shape shape, float t) {
    return 1 - shape(1 - t);
}

// Both halves play the shape at double speed and half height, and meet at 0.5.
float InOut(Shape shape, float t) {
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

// There, back and there again.
float Flash(float t) {
    return 1 - std::abs(std::fmod(3 * t, 2.0f) - 1);
}

}  // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0 || time >= 1) {
        return Clamp01(time);
    }
    // clang-format off
    switch (ease) {
        case Ease::Linear:       return time;
        case Ease::InSine:       return Sine(time);
        case Ease::OutSine:      return Out(Sine, time);
        case Ease::InOutSine:    return InOut(Sine, time);
        case Ease::InQuad:       return Power<2>(time);
        case Ease::OutQuad:      return Out(Power<2>, time);
        case Ease::InOutQuad:    return InOut(Power<2>, time);
        case Ease::InCubic:      return Power<3>(time);
        case Ease::OutCubic:     return Out(Power<3>, time);
        case Ease::InOutCubic:   return InOut(Power<3>, time);
        case Ease::InQuart:      return Power<4>(time);
        case Ease::OutQuart:     return Out(Power<4>, time);
        case Ease::InQuint:      return Power<5>(time);
        case Ease::OutQuint:     return Out(Power<5>, time);
        case Ease::InExpo:       return Expo(time);
        case Ease::OutExpo:      return Out(Expo, time);
        case Ease::InBack:       return Back(time);
        case Ease::OutBack:      return Out(Back, time);
        case Ease::InOutBack:    return InOut(Back, time);
        case Ease::InElastic:    return Elastic(time);
        case Ease::OutElastic:   return Out(Elastic, time);
        case Ease::InOutElastic: return InOut(Elastic, time);
        case Ease::InBounce:     return Bounce(time);
        case Ease::OutBounce:    return Out(Bounce, time);
        case Ease::Flash:        return Flash(time);
    }
    // clang-format on
    return time;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return time;
    }
    // Keys must be in ascending time. The next key is strictly later than the time and the
    // previous one is not, so the width below is above 0.
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().y : keys.back().y;
    }
    // The slope at a key is that of the line between its neighbours; an end key stands in for the
    // neighbour it lacks. Neighbours at one time give 0 instead of a division by zero.
    const auto slopeAt = [this](auto key) {
        const Vec2 rise = *std::min(key + 1, keys.end() - 1) - *(key == keys.begin() ? key : key - 1);
        return rise.x > 0 ? rise.y / rise.x : 0;
    };
    const auto previous = next - 1;
    const float width = next->x - previous->x;
    const float t = (time - previous->x) / width;
    // The slope terms of a cubic Hermite curve, which vanish at both keys. For keys (0, 0), (0.6,
    // 1.1), (1, 1) and time 0.3, t is 0.5, the blend gives 0.55 and the bend adds 0.0625.
    const float bend = t * (1 - t) * width * ((1 - t) * slopeAt(previous) - t * slopeAt(next));
    return glm::mix(previous->y, next->y, t * t * (3 - 2 * t)) + bend;
}

void Curve::ListFields(FieldList& fields) {
    fields.Add("keys", keys);
}

}  // namespace marlune
