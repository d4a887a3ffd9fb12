/*
 * Four skills that pick cells on the current board and clear, recolour, blast or hit them, each
 * finishing on its first SkillRelease call. A filter gathers candidate cells, the fish's level
 * sets how many to take, DrawCells picks them at random, and a helper sends a light to the cell
 * and changes it. Colours are compared as slot numbers, and the fish's position is cast to such a
 * number. A shortage of candidates leads to fewer cells, not to a failed release.
 */
#include "level/skills/ClearingSkills.h"

#include "board/BrizzGameManager.h"
#include "core/EnumUtils.h"
#include "engine/base/PickOne.h"
#include "level/CurrentLevel.h"
#include "level/SpecialPieces.h"
#include "level/rules/CollectElements.h"
#include "level/rules/GameWinCondition.h"
#include "pieces/GoalPieces.h"
#include "pieces/NormalPiece.h"

namespace marlune {
namespace {

using Element = AllEnum::GameCollectElement;

// Works as "all of them" because DrawCells stops when its candidates run out, so it must stay
// above the number of pieces that a board can hold.
constexpr int kEveryPiece = 999;

bool HoldsReachableNormalPiece(const Board& cell) {
    return IsExactly<NormalPiece>(cell.pd()) && cell.pnd()->isDestroyable;
}

BoardList NormalPiecesOf(int colour) {
    return CellsWhere(
        [=](const Board& cell) { return HoldsReachableNormalPiece(cell) && cell.piece()->slotNum == colour; });
}

BoardList NormalPiecesNotOf(int colour) {
    return CellsWhere(
        [=](const Board& cell) { return HoldsReachableNormalPiece(cell) && cell.piece()->slotNum != colour; });
}

// A tie goes to the lowest colour.
int ScarcestColourBesides(int ownColour) {
    // Must not end up empty, since std::ranges::min has no defined result for an empty range. That
    // takes at least one colour besides the fish's own.
    std::vector<int> colours;
    for (int colour = 0; colour < AllEnum::EnumUtils::GetEnumLength<AllEnum::FishBattlePositionType>(); ++colour) {
        if (colour != ownColour) {
            colours.push_back(colour);
        }
    }
    return std::ranges::min(colours, {}, [](int colour) { return ReachablePiecesOfColour(colour).size(); });
}

// Fodder is left out, since it must be brought down and cannot be smashed.
Element RandomMissingElement() {
    const GameWinCondition& goals = CurrentGoals();
    if (goals.GetGameTargetType() != AllEnum::GameTargetType::GTT_CollectObject) {
        return Element::None;
    }
    // The two arrays run in parallel: index i gives an element and the number of it still to
    // collect. An element whose number has reached 0 drops out, and the rest go into one draw.
    std::vector<Element> missing;
    for (std::size_t i = 0; i < goals.GetCollectElemArr().size(); ++i) {
        const Element element = goals.GetCollectElemArr()[i];
        if (goals.GetCurCollectNumArr().at(i) > 0 && element != Element::GCP_Piece_Fodder) {
            missing.push_back(element);
        }
    }
    return missing.empty() ? Element::None : PickOne(missing);
}

BoardList CellsHolding(Element element) {
    using enum AllEnum::GameCollectElement;
    // The elements from blue to orange are numbered like the colour slots, so the cast gives the
    // slot to search for.
    if (element >= GCP_Piece_Blue && element <= GCP_Piece_Orange) {
        return ReachablePiecesOfColour(static_cast<int>(element));
    }
    if (element == GCP_Piece_LemnaMinor) {
        return CellsWhere([](const Board& cell) { return IsExactly<LemnaMinorPiece>(cell.pd()); });
    }
    if (element == GCP_Panel_IceLayer || element == GCP_Panel_WeedsHeap || element == GCP_Panel_SeaGarbage) {
        return CellsWhere([element](const Board& cell) { return ElementOfPanel(cell.pnd()) == element; });
    }
    return {};
}

}  // namespace

bool FASTBrizzPieceColor::SkillRelease(Position fishBattlePositionType) {
    const int colour = static_cast<int>(fishBattlePositionType);
    // Levels below 10 clear up to 5 pieces, levels 10 to 19 up to 10, and from 20 on the whole
    // colour goes. The 5 of other colours need the fourth tier, which starts at level 30.
    SkillPieceCount = ByLevel({5, 10, kEveryPiece});
    PieceCountMax = ByLevel({0, 0, 0, 5});
    randomBoard = NormalPiecesOf(colour);
    Clear(DrawCells(randomBoard, SkillPieceCount));
    if (PieceCountMax > 0) {
        // Holds the other colours only, so this draw does not compete with the first one for
        // cells.
        randomBoard = NormalPiecesNotOf(colour);
        PieceCountMax = std::min(PieceCountMax, static_cast<int>(randomBoard.size()));
        Clear(DrawCells(randomBoard, PieceCountMax));
    }
    return true;
}

// Each piece goes as the light reaches it.
void FASTBrizzPieceColor::Clear(const BoardList& cells) const {
    for (Board* cell : cells) {
        FlyTo(*cell);
        CurrentBoard().destroyInTime(*cell, kConversionEffectSeconds, cell->GetScorePerCube());
    }
}

bool FASTChangePieceColor::SkillRelease(Position fishBattlePositionType) {
    const int colour = static_cast<int>(fishBattlePositionType);
    const int scarcest = ScarcestColourBesides(colour);
    Recolour(NormalPiecesOf(scarcest), colour);
    // A fish of level 25 is in the third tier and recolours up to 6 more pieces.
    PieceCountMax = ByLevel({0, 3, 6, 9});
    if (PieceCountMax > 0) {
        randomBoard = NormalPiecesNotOf(scarcest);
        PieceCountMax = std::min(PieceCountMax, static_cast<int>(randomBoard.size()));
        Recolour(DrawCells(randomBoard, PieceCountMax), colour);
    }
    // Comes after both rounds of recolouring, so one notice covers them both.
    CurrentBoard().notifyBoardHasChanged();
    return true;
}

void FASTChangePieceColor::Recolour(const BoardList& cells, int colour) const {
    for (Board* cell : cells) {
        FlyTo(*cell);
        cell->piece()->specialMe(colour);
        cell->isActive = true;
    }
}

bool FASTRandomCrossBrizz::SkillRelease(Position fishBattlePositionType) {
    changePieceNum = OnceOrTwice();
    const BoardList candidates = ReachablePiecesOfColour(static_cast<int>(fishBattlePositionType));
    for (Board* centre : DrawCells(candidates, changePieceNum)) {
        Strike(*centre);
        CrossBrizzPower(*centre);
    }
    return true;
}

bool FASTRandomHimor::SkillRelease(Position) {
    const int brizzNum = OnceOrTwice();
    // The element is chosen once for the release, so two aimed blows go for the same goal.
    const BoardList wanted = DrawCells(CellsHolding(RandomMissingElement()), brizzNum);
    for (int i = 0; i < brizzNum; ++i) {
        // With two blows and one wanted cell, the first blow takes wanted[0] and the second falls
        // back on a random cell. If the board offers none, that blow is dropped.
        if (Board* target = i < std::ssize(wanted) ? wanted[i] : CurrentBoard().getRandomBoard()) {
            Hit(*target);
        }
    }
    return true;
}

void FASTRandomHimor::Hit(Board& cell) const {
    FlyTo(cell);
    if (cell.isFilled() && cell.pnd()->isPieceDestroy) {
        cell.piece()->destroy();
    }
    // Asked anew after the blow above, and with emptiness first, so pd() is dereferenced only
    // while the cell still counts as filled.
    if (!cell.isFilled() || cell.pd()->isPanelDestroy) {
        cell.panelHit();
    }
}

}  // namespace marlune
