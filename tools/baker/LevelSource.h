// Reads a level's text source into its two records. docs/content.md describes the format.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/LevelConditionInfo.h"
#include "data/tables/LevelLayoutInfo.h"

namespace marlune {

struct LevelSource {
    // How the source spells one of the board's types.
    struct Code {
        std::string_view code;
        std::string_view typeName;
    };

    // Each in the order of the board's types, which is what the records store.
    static std::span<const Code> PieceCodes();
    static std::span<const Code> PanelCodes();
    static std::span<const Code> EdgeCodes();

    // Throws an error that names the file and the line.
    static LevelSource Parse(const std::string& fileName, int levelId, const std::string& text);

    LevelLayoutInfo layout;
    LevelConditionInfo conditions;
};

}  // namespace marlune
