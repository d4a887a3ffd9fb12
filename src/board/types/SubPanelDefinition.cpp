/*
 * Lists an edge kind's settings for reflection and supplies the default answer to a hit.
 */
#include "board/types/SubPanelDefinition.h"

#include "engine/reflect/FieldList.h"

namespace marlune {

void SubPanelDefinition::ListFields(FieldList& fields) {
    fields.Add("isInFront", isInFront);
    fields.Add("hasNoSkin", hasNoSkin);
    fields.Add("defaultStrength", defaultStrength);
    fields.Add("skin", skin);
}

bool SubPanelDefinition::gotHit(SubBoardPanel& sbp) {
    if (!Has(kWears)) {
        return false;
    }
    // Runs before the count drops, so an override still sees the durability from before the hit.
    playAudioVisuals(sbp);
    --sbp.durability;
    return true;
}

}  // namespace marlune
