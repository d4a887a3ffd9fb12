// Records as binary messages in the published [MS-NRBF] format. The root is a record or a list; classes are named by
// their kTypeName and members by their listed fields. Safe on any thread.
//
// Fields may be bool, int, int64, float, double, string, DateTime, a MARLUNE_ENUM, a record, a vector (a generic list),
// an Array, or a shared_ptr or optional of a string, record, vector or Array (null when empty).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/reflect/FieldList.h"

namespace marlune {

struct NrbfError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string WriteNrbfMessage(const void* root, const FieldType& type);

// Every field comes from the message, and bytes after its end are ignored. The message cannot make the reader build
// any type but those that `type` lists. Throws NrbfError for a damaged message or one that holds another type.
void ReadNrbfMessage(std::string_view bytes, void* root, const FieldType& type);

template <class T>
std::string WriteNrbf(const T& root) {
    return WriteNrbfMessage(&root, FieldTypeOf<T>());
}

template <class T>
void ReadNrbf(std::string_view bytes, T& root) {
    ReadNrbfMessage(bytes, &root, FieldTypeOf<T>());
}

}  // namespace marlune
