// Searches a settled board for a move, shows one to an idle player, and recolours a board that has none.
#include "board/BrizzGameManager.h"
#include "board/LevelRules.h"
#include "board/QuorlRelay.h"
#include "engine/base/PickOne.h"
#include "pieces/NormalPiece.h"

namespace marlune {
namespace {

using enum BoardDirection;

// One neighbour of a cell under both of its names: the Check that the line search takes and the
// direction that the board takes. The diagonal entries leave nudge at zero.
struct Step {
    Check check;
    BoardDirection direction;
    // The way in which a hinted piece is nudged; never diagonally.
    Vec2 nudge{0};
};

// In the order in which a hint prefers them.
constexpr std::array<Step, 8> kSteps{{{Check::UP, Top, {0, 1}},
                                      {Check::DOWN, Bottom, {0, -1}},
                                      {Check::LEFT, Left, {-1, 0}},
                                      {Check::RIGHT, Right, {1, 0}},
                                      {Check::TopLeft, TopLeft},
                                      {Check::TopRight, TopRight},
                                      {Check::BottomLeft, BottomLeft},
                                      {Check::BottomRight, BottomRight}}};

// Each axis by the end that is walked first.
constexpr std::array kAxes{Bottom, Left, BottomRight, BottomLeft};

constexpr float kNudgeCells = 1 / 3.0f;
// This is the time for one way only; the ping-pong loop needs as long again to bring the piece
// back.
constexpr float kNudgeSeconds = 1;

// The two or more cells that a piece entering the cell would line up with; empty when there are none.
BoardList LineThrough(const Board* cell, int colour, Check dir) {
    // Callers hand in lookup results unchecked, so null is tested first, and the piece's type is
    // read only once the cell is known to hold a piece.
    if (cell == nullptr || !cell->isFilled() || !cell->panel.isSwitchable() || cell->pd()->isSpecial) {
        return {};
    }
    // dir is the way the piece moves into the cell, so it comes from the opposite side: Check::UP
    // is a move towards Top and gives Bottom here.
    const BoardDirection from = Opposite(std::ranges::find(kSteps, dir, &Step::check)->direction);
    if (cell->HasSide(from) && !cell->getSubPanelFrom(from)->isSwitchable()) {
        return {};
    }
    // For a piece coming from Bottom, the vertical axis counts only the cells above, while the
    // Left axis adds up both ends, so one match on the left and one on the right are enough. The
    // first axis with a line wins, and further lines through the same cell are not reported.
    for (const BoardDirection axis : kAxes) {
        BoardList line;
        for (const BoardDirection way : {axis, Opposite(axis)}) {
            // After the swap, the side that the piece comes from holds the other piece.
            if (way != from) {
                cell->CollectRun(way, colour, line);
            }
        }
        // Two cells and the entering piece make three in a row.
        if (line.size() >= 2) {
            return line;
        }
    }
    return {};
}

// The offset counts from the cell's position and not from where the skin is now, so repeated calls
// do not add up and a zero offset puts the skin back.
void PlaceSkin(const GamePiece& piece, Vec2 offset) {
    piece.thisPiece->SetPosition({Vec2(piece.master->position) + offset, piece.thisPiece->Position().z});
}

}  // namespace

bool BrizzGameManager::IsSettled() const {
    return std::ranges::none_of(
        board, [](const Board* cell) { return cell->isBeingDelayed || cell->isFalling || cell->isActive; });
}

void BrizzGameManager::detectPossibleMoves() {
    // checkedPossibleMove keeps a finished search from being repeated until
    // notifyBoardHasChanged() clears it. isCheckingPossibleMoves also covers the wait inside
    // resetBoard(), where a change of the board must not start a second search.
    if (checkedPossibleMove || isCheckingPossibleMoves || !IsSettled()) {
        return;
    }
    isCheckingPossibleMoves = true;
    checkedPossibleMove = true;
    // The flag is lowered after it is passed on, so one player move is reported with one settling
    // only.
    QuorlRelay::onBoardStabilize(IsPlayerMoved);
    IsPlayerMoved = false;

    suggestedBoards.clear();
    for (Board* cell : board) {
        if (cell->isFilled() && cell->panel.isSwitchable() && checkNeighbourMatch(*cell, cell->piece()->slotNum)) {
            suggestedBoards.push_back(cell);
        }
    }
    // isCheckingPossibleMoves stays true on this path. resetBoard() lowers it when the new pieces
    // are in.
    if (suggestedBoards.empty()) {
        StartRoutine(resetBoard(), "resetBoard");
        return;
    }

    pickedSuggestion = PickOne(suggestedBoards);
    // The picked cell comes first and its partners are appended. Without a paired suggestion the
    // direction stays Null, for which Nudge() finds no step and uses a zero offset.
    suggestedPieces = {pickedSuggestion};
    suggestionDir = Null;
    if (showPairedSuggestion) {
        getPairedSuggestion(*pickedSuggestion);
    }
    suggestedBoards.clear();
    StopRoutine(kHintRoutine);
    StartRoutine(suggestPiece(), kHintRoutine);
    isCheckingPossibleMoves = false;
}

bool BrizzGameManager::checkNeighbourMatch(Board& temp, int type) {
    const auto combines = [&](Board* neighbour) { return specialToPosition(neighbour, temp); };
    // A plain piece beside a power is not missed here: the pair is asked about when the search
    // reaches the power's own cell.
    if (!IsExactly<NormalPiece>(temp.pd()) && std::ranges::any_of(temp.allNeighbourBoards, combines)) {
        return true;
    }
    // Each step asks whether this piece would line up if it stood on the neighbour in that
    // direction.
    return !temp.pd()->isSpecial && std::ranges::any_of(kSteps, [&](Step step) {
        return checkThisPosition(temp.NeighbourToward(step.direction), type, step.check);
    });
}

// The origin must hold a piece, because AskToCombine() dereferences it without a test. Passing
// false for execute marks this as a question; draggedFromHere() passes true for a real swap.
bool BrizzGameManager::specialToPosition(Board* target, Board& origin) {
    if (target == nullptr || !target->isFilled() || target->isFalling || !target->panel.isSwitchable()) {
        return false;
    }
    const SubBoardPanel* edge = origin.getSubPanelBetween(target);
    return edge != nullptr && edge->isSwitchable() && AskToCombine(origin, *target, false);
}

bool BrizzGameManager::checkThisPosition(int xPos, int yPos, int mType, Check dir) const {
    return checkThisPosition(board.Find(xPos, yPos), mType, dir);
}

bool BrizzGameManager::checkThisPosition(const Board* cell, int type, Check dir) const {
    return !LineThrough(cell, type, dir).empty();
}

// Repeats the tests of checkNeighbourMatch() in the same order, combinations before lines, but
// keeps the first move found: its direction and the cells that take part.
void BrizzGameManager::getPairedSuggestion(Board& picked) {
    if (!IsExactly<NormalPiece>(picked.pd())) {
        for (Board* neighbour : picked.allNeighbourBoards) {
            if (specialToPosition(neighbour, picked)) {
                suggestedPieces.push_back(neighbour);
                suggestionDir = picked.neighbourBoardToEnum(neighbour);
                return;
            }
        }
    }
    for (const Step& step : kSteps) {
        if (findPairedSuggestions(picked.NeighbourToward(step.direction), step.check, picked.piece()->slotNum)) {
            suggestionDir = step.direction;
            return;
        }
    }
}

// Adds the cells that the picked piece would line up with. The partner cell itself, whose piece
// would be swapped away, is not among them.
bool BrizzGameManager::findPairedSuggestions(const Board* partner, Check dir, int mType) {
    const BoardList line = LineThrough(partner, mType, dir);
    suggestedPieces.insert(suggestedPieces.end(), line.begin(), line.end());
    return !line.empty();
}

Routine BrizzGameManager::suggestPiece() {
    // The whole timer runs again whenever a prop is in use at its end. With a timer of 5 seconds
    // and a prop put away after 6, the hint appears after 10.
    do {
        co_await WaitSeconds(suggestionTimer);
    } while (IsUsingProp);
    if (QuorlUtils::gwc->LevelStatus() != AllEnum::GameStatus::GS_Playing) {
        co_return;
    }
    for (Board* cell : suggestedPieces) {
        const Ref<SceneObject> skin = cell->PieceSkin();
        if (!skin || !skin->IsActive()) {
            // The hint no longer fits the board. This call takes back the pieces already shown by
            // earlier turns of the loop and lets the next detectPossibleMoves() search again.
            notifyBoardHasChanged();
            co_return;
        }
        // The skin is stored beside the piece so that CloseSuggest() can tell whether the piece
        // still wears the one that was animated.
        m_ShownHint.push_back({cell->piece(), skin, cell == pickedSuggestion});
        if (cell == pickedSuggestion) {
            Nudge(cell->piece());
        }
        cell->pd()->onPlayAnim(*cell->piece(), AllEnum::PiecePlayAnim::PPA_PlaySuggest, true);
    }
}

void BrizzGameManager::Nudge(const std::shared_ptr<GamePiece>& piece) {
    const auto step = std::ranges::find(kSteps, suggestionDir, &Step::direction);
    // With a size of 0.9 and the direction Right, the offset is (0.3, 0), and the tween moves the
    // skin between 0 and that.
    const Vec2 offset = step == kSteps.end() ? Vec2(0) : step->nudge * size * kNudgeCells;
    // It gives way while the piece is being swapped.
    const auto place = [piece, offset](float share) {
        if (!piece->master->isFalling) {
            PlaceSkin(*piece, offset * share);
        }
    };
    // The loop has no end of its own, so the id must be kept for CloseSuggest() to kill it.
    suggestLTId = Tween::Value(*piece->thisPiece, 0, 1, kNudgeSeconds, place)
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::kForever, Loop::PingPong)
                      .Id();
}

void BrizzGameManager::CloseSuggest() {
    if (m_ShownHint.empty()) {
        return;
    }
    // The tween goes first; otherwise it could move the skin again after it was put back. Both
    // exchanges leave the members empty, so a second call returns at once.
    Tween::Kill(std::exchange(suggestLTId, 0));
    for (const HintedPiece& hinted : std::exchange(m_ShownHint, {})) {
        GamePiece& piece = *hinted.piece;
        // A piece that has lost its skin or type, or wears another skin by now, is no longer the
        // one that was animated and is left alone.
        if (!hinted.skin || piece.thisPiece != hinted.skin || !piece.pd) {
            continue;
        }
        if (hinted.isNudged) {
            PlaceSkin(piece, Vec2(0));
        }
        piece.pd->onPlayAnim(piece, AllEnum::PiecePlayAnim::PPA_PlaySuggest, false);
    }
}

Routine BrizzGameManager::resetBoard() {
    QuorlRelay::onNoMoreMoves();
    co_await WaitSeconds(noMoreMoveResetTime);
    for (Board* cell : board) {
        cell->reset(*pieceTypes.front(), ranType());
    }
    QuorlRelay::onComboEnd();
    QuorlRelay::onBoardReset();
    // Both flags fall only now, so the new board gets a search of its own, and a board that again
    // has no move is reset again.
    checkedPossibleMove = false;
    isCheckingPossibleMoves = false;
}

}  // namespace marlune
