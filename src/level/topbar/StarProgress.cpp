#include "level/topbar/StarProgress.h"

#include <cstdint>

#include "engine/base/Math.h"

namespace marlune {
namespace {

// Where the bar starts, where the three marks sit, and how far it gets before it jumps to the end.
constexpr std::array kFills{0.0f, 0.16f, 0.30f, 0.52f, 0.65f};

}  // namespace

StarProgress StarProgressOf(int score, const std::array<int, 3>& starScores) {
    // A level's file may hold any numbers.
    using Score = std::int64_t;
    const std::array<Score, 5> scores{0, starScores[0], starScores[1], starScores[2], Score{2} * starScores[2]};
    constexpr int kMostStars = 3;
    if (score >= scores.back()) {
        return {kMostStars, 1};
    }
    for (int stars = kMostStars; stars >= 0; --stars) {
        if (score >= scores[stars]) {
            const float share =
                static_cast<float>(score - scores[stars]) / static_cast<float>(scores[stars + 1] - scores[stars]);
            return {stars, Lerp(kFills[stars], kFills[stars + 1], share)};
        }
    }
    return {};
}

}  // namespace marlune
