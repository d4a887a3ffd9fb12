// Turns each "Levels/<number>.level" into the layout file and the condition file that the game reads.
#pragma once

#include <filesystem>

namespace marlune {

void BakeLevels(const std::filesystem::path& assets, const std::filesystem::path& baked);

}  // namespace marlune
