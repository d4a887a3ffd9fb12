/*
 * Keeps fields in the order they were added and finds one by a linear search; the pointer that
 * FindByJsonName returns lasts only until the next Add.
 */
#include "engine/reflect/FieldList.h"

#include <algorithm>

namespace marlune {

const Field* FieldList::FindByJsonName(std::string_view name) const {
    const auto found = std::ranges::find(m_Fields, name, &Field::jsonName);
    return found == m_Fields.end() ? nullptr : &*found;
}

void FieldList::Append(const Field& field) {
    m_Fields.push_back(field);
}

}  // namespace marlune
