#include "data/storage/VectorSerializers.h"

#include "data/storage/RecordFields.h"

namespace marlune {

void Vector2IntSerializer::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, x, y);
}

void Vector3Serializer::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, x, y, z);
}

}  // namespace marlune
