/*
 * Writes the log line for CachedRecord::BeginSave, outside the template, so one function serves
 * all record types.
 */
#include "data/player/CachedRecord.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace marlune {

void LogCacheSave(std::string_view description, const std::string& modified, std::string_view loadedLabel,
                  const std::string& loaded) {
    // Nothing separates the parts, so a description has to bring its own trailing spaces.
    Console::Log(fmt::format("{}上次修改时间为：{}{}{}", description, modified, loadedLabel, loaded));
}

}  // namespace marlune
