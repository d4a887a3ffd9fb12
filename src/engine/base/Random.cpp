/*
 * One generator serves every draw, so the same seed followed by the same calls repeats the same
 * results.
 */
#include "engine/base/Random.h"

#include <random>

namespace marlune {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

// The standard distributions differ between libraries, so these do their own arithmetic.
int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened to 64 bits because max - min can overflow an int. Range(5, 8) has span 3 and gives 5
    // to 7.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

float Random::Range(float min, float max) {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(Generator()() & kSteps) / kSteps);
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Drawing again outside the sphere keeps the spread even.
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

}  // namespace marlune
