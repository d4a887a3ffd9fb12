#include "data/storage/RecordFields.h"

#include "engine/base/Strings.h"

namespace marlune {

std::string_view TakeFieldName(std::string_view& names) {
    const std::size_t comma = names.find(',');
    const std::string_view first = names.substr(0, comma);
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return Trim(first);
}

}  // namespace marlune
