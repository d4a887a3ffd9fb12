// Arithmetic for numbers that come from outside (a reply, a stored record, a file) and may hold any value: instead of
// overflowing, a result stops at the end of its type's range.
//
//     const int left = SaturatingSub(info.MaxTime, info.CurTime);   // INT_MIN - 1 is INT_MIN
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace marlune {

template <std::integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) {
        return sum;
    }
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) {
        return difference;
    }
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingMul(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) {
        return product;
    }
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// The value, or the end of To's range nearest to it. A fraction goes towards zero; what is not a number gives 0.
template <std::integral To, class From>
requires std::is_arithmetic_v<From>
constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (std::isnan(value)) {
            return 0;
        }
        // Both ends are powers of two, or one less, so that these compare exactly.
        if (value >= static_cast<From>(Limits::max())) {
            return Limits::max();
        }
        if (value <= static_cast<From>(Limits::min())) {
            return Limits::min();
        }
        return static_cast<To>(value);
    } else {
        if (std::cmp_greater(value, Limits::max())) {
            return Limits::max();
        }
        if (std::cmp_less(value, Limits::min())) {
            return Limits::min();
        }
        return static_cast<To>(value);
    }
}

}  // namespace marlune
