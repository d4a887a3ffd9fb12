// How a score shows on the top bar's star bar.
#pragma once

#include <array>

namespace marlune {

struct StarProgress {
    int stars = 0;
    float fill = 0;
};

// The bar reaches each star's mark at that star's score, and fills up at twice the last.
StarProgress StarProgressOf(int score, const std::array<int, 3>& starScores);

}  // namespace marlune
