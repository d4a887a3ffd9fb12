/*
 * Guards typed reads of a Payload, giving out the raw pointer only when the stored type is the
 * wanted one.
 */
#include "core/bus/Payload.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

namespace marlune {

void* Payload::Checked(const std::type_info& wanted) const {
    // The match is exact: a stored derived type cannot be read as its base.
    if (!m_Value || *m_Type != wanted) {
        throw std::invalid_argument("Expected " + TypeName(wanted) + " but found " +
                                    (m_Value ? TypeName(*m_Type) : "nothing"));
    }
    return m_Value.get();
}

}  // namespace marlune
