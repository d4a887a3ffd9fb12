// Works a prefab's includes, styles, parameters and repeats into one plain tree.
#pragma once

#include "engine/reflect/JsonText.h"

namespace marlune {

// Throws a ContentError that starts with `where`.
Json ExpandPrefab(const Json& root, const std::string& where);

}  // namespace marlune
