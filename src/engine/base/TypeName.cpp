/*
 * Demangles a type's runtime name and strips every "marlune::" from it.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

#include "engine/base/Strings.h"

namespace marlune {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. It gives null on failure, and the raw name
    // then serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(name ? name.get() : type.name(), "marlune::", "");
}

}  // namespace marlune
