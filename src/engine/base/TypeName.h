// A type's name as the source spells it, for error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace marlune {

std::string TypeName(const std::type_info& type);

}  // namespace marlune
