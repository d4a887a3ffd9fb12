/*
 * Lists the placement and animation fields under the names that stored data uses for them, such as
 * "animationRoot".
 */
#include "core/ui/ViewClass.h"

#include "engine/reflect/FieldList.h"

namespace marlune {

void ViewClass::ListFields(FieldList& fields) {
    fields.Add("container", m_UIContainer);
    fields.Add("layer", m_UILayer);
    fields.Add("animation", m_UIAnim);
    fields.Add("single", m_SingleShow);
    fields.Add("animationRoot", m_UIAnimGo);
}

}  // namespace marlune
