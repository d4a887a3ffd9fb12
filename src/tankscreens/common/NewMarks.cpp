/*
 * Wraps a single mark in a JSON list and sends it as a logged request; nothing comes back to the
 * caller, which clears its own record itself.
 */
#include "tankscreens/common/NewMarks.h"

#include "core/LoggedRequest.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"

namespace marlune {

void SendNotNew(TankItemKind kind, int soleId, int fishTankSoleId) {
    const char* type = kind == TankItemKind::Fish ? "Fish" : "Ornament";
    const std::vector<Action24042::JsonNewSign> signs{{soleId, type, fishTankSoleId}};
    SendLoggedRequest(ProtocolMessageDefine::BS_SetFishOrAccessoryNotNew, {{"JsonNewSign", WriteJson(signs)}});
}

}  // namespace marlune
