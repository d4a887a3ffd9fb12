/*
 * Bakes levels in two passes. The first parses the sources and builds the output in memory, so a
 * bad source throws while the baked folder is still as it was. The second writes the output, and
 * files in the folder that no source accounts for are then removed.
 */
#include "baker/LevelBaker.h"

#include "baker/LevelSource.h"
#include "data/storage/DataPath.h"
#include "data/storage/Nrbf.h"
#include "engine/base/Strings.h"
#include "engine/resource/Files.h"

namespace marlune {

namespace fs = std::filesystem;

void BakeLevels(const fs::path& assets, const fs::path& baked) {
    std::map<fs::path, std::string> files;
    const fs::path folder = baked / DataPath::LEVEL_INFO_BYTE;
    for (const fs::directory_entry& entry : fs::directory_iterator(assets / "Levels")) {
        const fs::path& file = entry.path();
        const std::optional<int> levelId = ParseInt(file.stem().string());
        if (file.extension() != ".level" || !levelId) {
            throw std::runtime_error(file.string() + " is not named like 12.level");
        }
        const LevelSource source = LevelSource::Parse(file.string(), *levelId, ReadFile(file).value());
        files[folder / fmt::format("LevelLayoutInfo_{}.bytes", *levelId)] = WriteNrbf(source.layout);
        files[folder / fmt::format("LevelConditionInfo_{}.bytes", *levelId)] = WriteNrbf(source.conditions);
    }

    for (const auto& [file, bytes] : files) {
        // An unchanged file is not written again, so it keeps its modification time.
        if (ReadFile(file) != bytes) {
            WriteFile(file, bytes);
        }
    }
    // What is left over from a source that has since been removed.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!files.contains(entry.path())) {
            fs::remove(entry.path());
        }
    }
}

}  // namespace marlune
