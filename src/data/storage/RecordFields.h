// Lists a record's members under their own names, which are then the names in its files:
//
//     void PanelLimit::ListFields(FieldList& fields) {
//         MARLUNE_FIELDS(fields, name, randomLimit);
//     }
#pragma once

#include <string_view>

#include "engine/reflect/FieldList.h"

namespace marlune {

// Cuts the first name off a list such as "a, b, c".
std::string_view TakeFieldName(std::string_view& names);

template <class... Values>
void AddNamedFields(FieldList& fields, std::string_view names, Values&... values) {
    (fields.Add(TakeFieldName(names), values), ...);
}

}  // namespace marlune

#define MARLUNE_FIELDS(fields, ...) ::marlune::AddNamedFields(fields, #__VA_ARGS__, __VA_ARGS__)
