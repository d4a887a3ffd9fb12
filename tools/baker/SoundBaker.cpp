#include "baker/SoundBaker.h"

#include <fmt/format.h>

#include "engine/audio/Synthesiser.h"
#include "engine/resource/Files.h"

namespace marlune {
namespace {

namespace fs = std::filesystem;

// Beside each sound lies the text that it was made from, which tells better than a date whether it is out of date.
void BakeSound(const fs::path& scoreFile, fs::path target) {
    const std::string text = ReadFile(scoreFile).value();
    const std::string recipe = fmt::format("# Synthesiser {}\n{}", kSynthesiserVersion, text);
    const fs::path recipeFile = target.replace_extension(".recipe");
    const fs::path soundFile = target.replace_extension(".wav");
    if (fs::exists(soundFile) && ReadFile(recipeFile) == recipe) {
        return;
    }
    WriteFile(soundFile, EncodeWave(Synthesise(Score::Parse(scoreFile.string(), text))));
    WriteFile(recipeFile, recipe);
}

}  // namespace

void BakeSounds(const fs::path& assets, const fs::path& baked) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets / "Audio")) {
        if (entry.path().extension() == ".score") {
            BakeSound(entry.path(), baked / entry.path().lexically_relative(assets));
        }
    }
}

}  // namespace marlune
