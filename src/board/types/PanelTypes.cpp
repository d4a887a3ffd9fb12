/*
 * Implements the panel kinds that need more than trait bits. A fish's throw goes through
 * FeedbackHandler, which adds layers of the kind to random cells. Stones add a countdown to that,
 * driven by the player's moves and held back after a throw through one shared flag.
 */
#include "board/types/PanelTypes.h"

#include "board/BrizzGameManager.h"
#include "pieces/effects/EffectPlayManager.h"

namespace marlune {
namespace {

constexpr float kLandingBlastSeconds = 0.5f;

}  // namespace

bool EmptyPanel::allowsGravity(BoardPanel& bp) {
    const Board& cell = *bp.master;
    return cell.gm.countBlockedUnfilled(cell.arrayRef.x, cell.arrayRef.y, true) > 0;
}

bool APanelTemplate::gotHit(BoardPanel& bp) {
    PanelDefinition::gotHit(bp);
    // The base call has already worn one point and reported it. This takes a second without a
    // report, so strength 3 drops to 1.
    Wear(bp);
    return true;
}

void ThrownPanel::FeedbackHandler(AllEnum::FishFeedbackType fishFeedbackType, int num) {
    if (fishFeedbackType == AllEnum::FishFeedbackType::None) {
        return;
    }
    for (int thrown = 0; thrown < num; ++thrown) {
        Board* cell = QuorlUtils::cgm->getRandomBoard();
        if (cell == nullptr) {
            // A throw that finds no cell is not repeated, so fewer than num panels may land.
            continue;
        }
        EffectPlayManager::Instance().DoGWPropBlastAnim(cell->position, kLandingBlastSeconds, nullptr);
        cell->panel.addType(this, m_Throw.strength);
        if (m_Throw.removesPiece) {
            cell->piece()->removePiece();
        }
    }
}

void SeaGarbagePanel::ScoreSplash(BoardPanel& bp) {
    bp.master->gm.increaseScore(scorePerCube, bp.master->arrayRef);
}

void StonePanel::onBoardStabilize(BoardPanel& bp, bool isPlayerMoved) {
    if (!isStartEffect || !isPlayerMoved) {
        return;
    }
    // The last point removes the panel instead of setting its strength to 0. A thrown stone goes
    // 3, 2, 1 and is removed on the third countdown.
    if (bp.durability() <= 1) {
        bp.RemoveFrontPanelInfo();
    } else {
        bp.setStrength(bp.durability() - 1);
    }
}

void StonePanel::FeedbackHandler(AllEnum::FishFeedbackType fishFeedbackType, int num) {
    // An empty throw must not reach the reset below, or it would hold up the countdown of stones
    // already lying on the board.
    if (fishFeedbackType != AllEnum::FishFeedbackType::None && num != 0) {
        ThrownPanel::FeedbackHandler(fishFeedbackType, num);
        isStartEffect = false;
    }
}

}  // namespace marlune
