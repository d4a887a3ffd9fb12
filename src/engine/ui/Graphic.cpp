/*
 * Binds the members of graphics, canvas groups and masks to the field names by which a FieldList
 * knows them.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/FieldList.h"

namespace marlune {

void Graphic::ListFields(FieldList& fields) {
    fields.Add("color", color);
    fields.Add("touchable", touchable);
}

void CanvasGroup::ListFields(FieldList& fields) {
    fields.Add("alpha", alpha);
    fields.Add("touchable", touchable);
}

void Mask::ListFields(FieldList& fields) {
    fields.Add("showGraphic", showGraphic);
}

}  // namespace marlune
