/*
 * Gathers the runs of one colour through a cell, and gives the default reactions that a kind of
 * piece can override. checkPattern collects four axes around the cell and passes them to the
 * manager with the number of the kind to try. The manager is reached through one shared pointer,
 * which has to be set before these methods run.
 */
#include "pieces/PieceDefinition.h"

#include "board/BrizzGameManager.h"
#include "board/QuorlRelay.h"
#include "engine/animation/Animator.h"
#include "pieces/effects/AnimPlayManager.h"

namespace marlune {
namespace {

// Looks both ways from the cell into one list, so the origin may lie anywhere in the line. One
// match on each side gives 2 and is kept; a single neighbour gives 1, too short for three in a
// line, and the axis is passed on empty.
BoardList RunThrough(const Board& origin, BoardDirection firstWay) {
    BoardList run;
    origin.CollectRun(firstWay, origin.piece()->slotNum, run);
    origin.CollectRun(Opposite(firstWay), origin.piece()->slotNum, run);
    return run.size() >= 2 ? run : BoardList();
}

}  // namespace

BrizzGameManager& PieceDefinition::Cgm() {
    return *QuorlUtils::cgm;
}

void PieceDefinition::ListFields(FieldList& fields) {
    fields.Add("createdByMatch", createdByMatch);
    fields.Add("isSpecial", isSpecial);
    fields.Add("isCanClick", isCanClick);
    fields.Add("isDestructible", isDestructible);
    fields.Add("allowGravity", allowGravity);
    fields.Add("landslideEffect", landslideEffect);
    fields.Add("ignoreReset", ignoreReset);
    fields.Add("ignorePopSpecial", ignorePopSpecial);
    fields.Add("isHinderable", isHinderable);
    fields.Add("isPanelDestroy", isPanelDestroy);
    fields.Add("scorePerCube", scorePerCube);
    fields.Add("destoryScore", destoryScore);
    fields.Add("skin", skin);
}

void PieceDefinition::checkPattern(int xPos, int yPos, int checkNum) {
    const Board& origin = Cgm().board(xPos, yPos);
    // Kinds that no match makes drop out before the four axes are walked. A checkNum outside the
    // list throws.
    if (!Cgm().pieceTypes.at(checkNum)->createdByMatch || !origin.canBeMatched()) {
        return;
    }
    MatchRuns runs{.linkedCubesX = RunThrough(origin, BoardDirection::Left),
                   .linkedCubesY = RunThrough(origin, BoardDirection::Top),
                   .linkedCubesTRBL = RunThrough(origin, BoardDirection::TopRight),
                   .linkedCubesTLBR = RunThrough(origin, BoardDirection::TopLeft)};
    Cgm().validateMatch(checkNum, xPos, yPos, runs);
}

void PieceDefinition::ScoreMatch(int xPos, int yPos) const {
    Cgm().increaseCombo();
    // The cell's panel and the kind each add their share: 10 and 40 would score 50.
    Cgm().increaseScore(Cgm().board(xPos, yPos).pnd()->scorePerCube + scorePerCube, xPos, yPos);
}

// Finds the cell through the piece's master, so it must run while the piece still has one.
void PieceDefinition::onPieceDestroyed(GamePiece& gp) {
    QuorlRelay::onPieceDestory(this, gp.slotNum, gp.master->arrayRef);
    AnimPlayManager::Instance().PieceDestoryAnim(gp);
}

void PieceDefinition::onPlayAnim(GamePiece& gp, AllEnum::PiecePlayAnim piecePlayAnim, bool pama) {
    using enum AllEnum::PiecePlayAnim;
    const Ref<Animator> animator = gp.thisPiece ? gp.thisPiece->GetComponent<Animator>() : nullptr;
    if (!animator) {
        return;
    }
    // The flag matters to the suggestion alone, which is switched on and off. Smile and extra are
    // triggers, and other values do nothing.
    if (piecePlayAnim == PPA_PlaySuggest) {
        animator->SetBool("IsPlaySuggest", pama);
    } else if (piecePlayAnim == PPA_PlaySmile || piecePlayAnim == PPA_PlayExtra) {
        const std::string trigger = piecePlayAnim == PPA_PlaySmile ? "PlaySmile" : "PlayExtra";
        animator->ResetTrigger(trigger);
        animator->SetTrigger(trigger);
    }
}

}  // namespace marlune
