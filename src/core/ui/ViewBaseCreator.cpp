#include "core/ui/ViewBaseCreator.h"

namespace marlune {

HandlerTable SingleScreenCreator::Handlers() {
    return {
        BIND_TO_MESSAGE(m_OpenEvent, Open),
        BIND_TO_MESSAGE(m_CloseEvent, Close),
    };
}

}  // namespace marlune
