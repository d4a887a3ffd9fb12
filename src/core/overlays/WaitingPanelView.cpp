/*
 * Lists the overlay's two fields by name, after those that ViewClass lists for itself.
 */
#include "core/overlays/WaitingPanelView.h"

#include "engine/reflect/FieldList.h"
#include "engine/ui/Image.h"

namespace marlune {

void WaitingPanelView::ListFields(FieldList& fields) {
    ViewClass::ListFields(fields);
    fields.Add("waitingImg", waitingImg);
    fields.Add("RotSpeed", RotSpeed);
}

}  // namespace marlune
