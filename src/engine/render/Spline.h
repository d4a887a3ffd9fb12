// Reads a list of values as a curve that runs from the first (at 0) to the last (at 1) in even steps.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"

namespace marlune {

// In straight lines. The list must not be empty.
template <class T>
T SampleEvenly(const std::vector<T>& values, float share) {
    const float place = Clamp01(share) * (values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
}

// Smoothly through every value. The list needs two values or more.
template <class T>
T SampleSmoothly(const std::vector<T>& values, float share) {
    const std::size_t last = values.size() - 1;
    const float place = Clamp01(share) * last;
    const std::size_t index = std::min(static_cast<std::size_t>(place), last - 1);
    const float t = place - index;
    const T& from = values[index];
    const T& to = values[index + 1];
    const T step = to - from;
    const T leaving = index > 0 ? (to - values[index - 1]) * 0.5f : step;
    const T arriving = index + 1 < last ? (values[index + 2] - from) * 0.5f : step;
    return from +
           (leaving + (step * 3.0f - leaving * 2.0f - arriving + (leaving + arriving - step * 2.0f) * t) * t) * t;
}

}  // namespace marlune
