/*
 * Supplies the default reaction of a panel kind to damage. gotHit and splashDamage first consult
 * the trait bits, then share Wear, and report to QuorlRelay where the kind calls for it. The
 * definition is shared by all cells, so the only thing worn is the durability in the BoardPanel
 * passed in.
 */
#include "board/types/PanelDefinition.h"

#include "board/Board.h"
#include "board/QuorlRelay.h"
#include "engine/reflect/FieldList.h"
#include "pieces/effects/AnimPlayManager.h"

namespace marlune {

void PanelDefinition::ListFields(FieldList& fields) {
    fields.Add("isInFront", isInFront);
    fields.Add("hasStartingPiece", hasStartingPiece);
    fields.Add("hasDefaultPanel", hasDefaultPanel);
    fields.Add("showSkinUnderMultiPanels", showSkinUnderMultiPanels);
    fields.Add("hasNoSkin", hasNoSkin);
    fields.Add("isSplashable", isSplashable);
    fields.Add("defaultStrength", defaultStrength);
    fields.Add("skin", skin);
    fields.Add("isHinderable", isHinderable);
    fields.Add("isSpecialChange", isSpecialChange);
    fields.Add("isPieceDestroy", isPieceDestroy);
    fields.Add("isDestroyable", isDestroyable);
    fields.Add("scorePerCube", scorePerCube);
    fields.Add("panelMoveType", panelMoveType);
}

void PanelDefinition::Wear(BoardPanel& bp) {
    // Comes before the decrement so that the effect still sees the old durability, 2 for a layer
    // about to drop to 1.
    playAudioVisuals(bp);
    --bp.Top().durability;
}

bool PanelDefinition::gotHit(BoardPanel& bp) {
    if (!Has(kWears)) {
        return false;
    }
    Wear(bp);
    // Sent for each point worn, not just the last: a layer of strength 3 reports three times.
    QuorlRelay::OnPanelDestory(this, bp.master->arrayRef);
    return true;
}

bool PanelDefinition::splashDamage(BoardPanel& bp) {
    if (!Has(kSplashWears)) {
        return false;
    }
    Wear(bp);
    // Scoring does not depend on kSplashCounts, so a kind can score a splash without reporting it.
    ScoreSplash(bp);
    if (Has(kSplashCounts)) {
        QuorlRelay::OnPanelDestory(this, bp.master->arrayRef);
    }
    return true;
}

void PanelDefinition::playAudioVisuals(BoardPanel& bp) {
    if (Has(kBreaksVisibly)) {
        AnimPlayManager::Instance().PanelDestoryAnim(bp);
    }
}

}  // namespace marlune
