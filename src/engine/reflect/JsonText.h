// JSON as a tree, for the few readers whose files do not map onto a record.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/reflect/JsonFields.h"

namespace marlune {

// Allows comments. Throws a ContentError that starts with `where`.
Json ParseJson(std::string_view text, const std::string& where);

}  // namespace marlune
