/*
 * Writes a message's request and reads its reply from the one layout its derived class supplies,
 * keeping the decoded values in actionResult.
 */
#include "net/messages/CatalogueAction.h"

#include <stdexcept>

#include "net/wire/Codec.h"

namespace marlune {

void LayoutAction::SendParameter(NetWriter& writer, const ActionParam& actionParam) {
    wire::WriteRequest(MessageLayout().request, actionParam, writer);
}

void LayoutAction::DecodePackage(NetReader* reader) {
    // A missing reader is an error only if the layout lists reply fields; 23000 lists none, so it
    // gets a default result instead.
    if (reader == nullptr && !MessageLayout().reply.empty()) {
        throw std::runtime_error("No reply arrived");
    }
    actionResult = reader ? wire::ReadReply(MessageLayout().reply, *reader) : ActionResult();
}

}  // namespace marlune
