// Bakes every score below the assets' "Audio" folder to a sound file of the same key.
#pragma once

#include <filesystem>

namespace marlune {

// Skips the scores that have not changed. Throws on a faulty one.
void BakeSounds(const std::filesystem::path& assets, const std::filesystem::path& baked);

}  // namespace marlune
