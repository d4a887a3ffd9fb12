// Refilling. Each empty cell pulls a piece from the next one against the fall, and each hop starts the refill of the
// cell that was left, so a column comes down as a chain of small routines.
#include "board/BrizzGameManager.h"
#include "engine/base/PickOne.h"

namespace marlune {
namespace {

using enum BoardDirection;
using FallDirections = std::array<BoardDirection, 3>;

// Places in a FallDirections array and in bd: the two sides come first, then the fall itself.
constexpr std::size_t kSideA = 0;
constexpr std::size_t kSideB = 1;
constexpr std::size_t kFall = 2;

struct GravityRule {
    Vec3 heading;
    FallDirections square;
    // Sideways on a hexagon board there are two ways to fall, and each step takes one by chance.
    std::vector<FallDirections> hexagon;
    // Where the landing bounce starts and what it bends towards, as shares of its reach along the heading.
    float bounceStart;
    float bounceControl;
};

// In the order of Gravity.
const std::array<GravityRule, 4> kGravityRules{{
    {kUp, {Left, Right, Top}, {{TopLeft, TopRight, Top}}, 1 / 2.5f, 0},
    {-kUp, {Left, Right, Bottom}, {{BottomLeft, BottomRight, Bottom}}, 0, 1},
    {-kRight, {Top, Bottom, Left}, {{Top, Bottom, BottomLeft}, {Top, Bottom, TopLeft}}, 1 / 3.0f, 0},
    {kRight, {Top, Bottom, Right}, {{Top, Bottom, BottomRight}, {Top, Bottom, TopRight}}, 1 / 3.0f, 0},
}};

// In cells.
constexpr float kBounceReach = 0.35f;

// Takes a direction by its number, so only the first four BoardDirection values work, and they
// must stand in the order of Gravity; at() throws for others.
const GravityRule& RuleFor(BoardDirection fall) {
    return kGravityRules.at(static_cast<std::size_t>(fall));
}

bool HoldsLandslidePiece(const Board* cell) {
    return cell != nullptr && cell->isFilled() && cell->pd()->landslideEffect;
}

// A piece slides past a blocker only over a piece that stays put; otherwise it has a straight way down of its own.
bool CarriesASlide(const Board* beside) {
    return beside != nullptr && !beside->panel.isSolid() && beside->isFilled() && !HoldsLandslidePiece(beside);
}

bool LetsPiecesOut(const Board& cell, BoardDirection fall) {
    return cell.panel.isStealable() && cell.getSubPanelFrom(fall)->allowsGravity();
}

}  // namespace

BoardDirection BrizzGameManager::FallDirection() const {
    const auto number = static_cast<std::size_t>(currentGravity);
    // A currentGravity outside the table makes pieces fall to the bottom.
    return number < kGravityRules.size() ? static_cast<BoardDirection>(number) : Bottom;
}

void BrizzGameManager::gravityCheck() {
    for (const Board* cell : board) {
        dropPieces(cell->arrayRef.x, cell->arrayRef.y);
    }
}

void BrizzGameManager::dropPieces(int x, int y) {
    Board* cell = board.Find(x, y);
    if (cell == nullptr || !cell->replacementNeeded()) {
        return;
    }
    // Marks the cell as waiting until its routine clears the flag, as gravityCheck comes back to
    // every cell on its next pass.
    cell->isBeingDelayed = true;
    if (newPieceMode == NewPieceMethod::Appear) {
        StartRoutine(appearModePieces(cell), "appearModePieces");
    } else {
        StartRoutine(movePieces(cell), "movePieces");
    }
}

// Overwrites bd and gravityVector, which the routines share. On a hexagon board with sideways
// gravity two calls may choose differently, so movePieces calls this after its wait and uses the
// result without waiting again.
void BrizzGameManager::ChooseFallDirections() {
    const GravityRule& rule = RuleFor(FallDirection());
    gravityVector = rule.heading * size;
    bd = IsHexagon() ? PickOne(rule.hexagon) : rule.square;
}

Routine BrizzGameManager::movePieces(Ref<Board> target) {
    // A landing or a spawn sets mustWait. Clearing it after the wait lets the pieces that follow
    // pass through without a new delay until it is set again.
    if (delayedGravity && target->mustWait) {
        co_await WaitSeconds(gravityDelayTime);
    }
    target->mustWait = false;
    target->isBeingDelayed = false;
    // A portal or a reshuffle may have filled it during the wait.
    if (target->isFilled()) {
        co_return;
    }

    ChooseFallDirections();
    const BoardDirection upstream = Opposite(bd[kFall]);
    const FallSource straight{target->boardEnumToReference(upstream), target->getSubPanelFrom(upstream)};
    if (straight.cell != nullptr) {
        PullPieceInto(*target, straight);
        co_return;
    }
    // With nothing upstream, the target lies at the border where new pieces come in. Holes there
    // are skipped, and isFalling and isFilled keep a second piece from being spawned into an entry
    // cell already in use.
    Board* entry = FindGravityNotEmptyBoard(*target);
    if (entry != nullptr && !entry->isFalling && !entry->isFilled() && straight.edge->allowsGravity()) {
        StartRoutine(spawnNew(entry, gravityVector), "spawnNew");
    }
}

// Tries the piece straight upstream first, then the diagonal ones, then does the same for empty
// cells further along. With a downward fall on a square board and target (2, 0), the straight cell
// is (2, 1), the left candidate is (1, 1), and the cell beside the target is (1, 0). If the
// straight way is solid, the candidate counts only when (1, 0) is not solid and holds a piece
// without landslideEffect.
void BrizzGameManager::PullPieceInto(Board& target, FallSource straight) {
    const bool isBlocked = straight.cell->panel.isSolid() || straight.edge->isSolid();
    const auto diagonalAt = [&](BoardDirection side) -> Board* {
        const bool mayPass = !isBlocked || CarriesASlide(target.boardEnumToReference(side));
        return mayPass ? straight.cell->boardEnumToReference(side) : nullptr;
    };
    std::array<Board*, 2> diagonals{diagonalAt(bd[kSideA]), diagonalAt(bd[kSideB])};

    const bool fallsStraight = straight.cell->allowGravity() && straight.edge->allowsGravity();
    // A straight cell that has nothing to give yet but is not solid is waited for, unless a
    // landslide piece stands in one of the diagonal cells. MoveContent then does nothing or moves
    // travelling layers alone.
    if (fallsStraight || !(isBlocked || std::ranges::any_of(diagonals, HoldsLandslidePiece))) {
        MoveContent(straight, target);
        return;
    }

    // When nothing can slide into the target, the empty cells beyond it get their turn.
    Board* cell = &target;
    do {
        for (const std::size_t side : {kSideA, kSideB}) {
            if (const FallSource source = DiagonalSource(*cell, diagonals[side], bd[side]); source.cell != nullptr) {
                MoveContent(source, *cell);
                return;
            }
        }
        Board* next = cell->boardEnumToReference(bd[kFall]);
        if (next == nullptr) {
            break;
        }
        // The side neighbours of the old cell are the diagonal ones of the next, so they must be
        // read before the step.
        diagonals = {cell->boardEnumToReference(bd[kSideA]), cell->boardEnumToReference(bd[kSideB])};
        cell = next;
    } while (cell->replacementNeeded());
    MoveContent(straight, *cell);
}

BrizzGameManager::FallSource BrizzGameManager::DiagonalSource(Board& target, Board* candidate,
                                                              BoardDirection side) const {
    if (candidate == nullptr || !candidate->allowGravity()) {
        return {};
    }
    // On a square board the piece goes round the corner, through the cell beside the target.
    if (!IsHexagon() && !candidate->getSubPanelFrom(bd[kFall])->allowsGravity()) {
        return {};
    }
    // In a downward fall from (1, 1) to (2, 0) on a square board, the piece crosses the edge below
    // (1, 1), tested above, and then the left edge of (2, 0), which is returned. On a hexagon
    // board the edge between the two cells is the one that counts.
    SubBoardPanel* edge = IsHexagon() ? target.getSubPanelBetween(candidate) : target.getSubPanelFrom(side);
    return edge != nullptr && edge->allowsGravity() ? FallSource{candidate, edge} : FallSource{};
}

void BrizzGameManager::MoveContent(FallSource source, Board& target) {
    Board& origin = *source.cell;
    // Both are asked before anything moves. Layers may go without a piece only when the origin
    // holds none: a piece that must stay keeps its layers with it.
    const bool layersTravel = origin.pnd()->TravelsByGravity();
    const bool givesPiece = origin.allowGravity();
    if (!source.edge->allowsGravity() || !(givesPiece || (layersTravel && !origin.isFilled()))) {
        return;
    }
    if (givesPiece) {
        target.TakePieceFrom(origin);
    }
    if (layersTravel) {
        origin.panel.HandTravellingLayersTo(target.panel);
    }
    target.dropSpeed = origin.dropSpeed;
    StartRoutine(animateMove(target), "animateMove");
    // The origin may now be empty, so it pulls from its own upstream cell, which carries the
    // refill back along the column.
    dropPieces(origin.arrayRef.x, origin.arrayRef.y);
}

Routine BrizzGameManager::animateMove(Ref<Board> target) {
    target->isFalling = true;
    const int distance = countBlockedUnfilled(target->arrayRef.x, target->arrayRef.y, false);
    float seconds = gravityDropSpeed;
    // With the defaults and a dropSpeed of 1, the first hop takes 0.25 / 2 = 0.125 seconds and the
    // next 0.25 / 3, about 0.083.
    if (acceleratedVelocity) {
        target->dropSpeed += accVelocity;
        seconds /= target->dropSpeed;
    }
    target->applyTweening(seconds);
    co_await WaitSeconds(seconds);

    target->isFalling = false;
    target->isActive = true;
    // With room ahead the piece is only passing through, so it neither bounces nor loses its
    // speed; a landing sets dropSpeed back to 1.
    if (distance > 0) {
        FallOnFrom(*target);
    } else {
        target->mustWait = true;
        Bounce(*target);
        target->dropSpeed = 1;
    }
}

Routine BrizzGameManager::spawnNew(Ref<Board> target, Vec3 offset) {
    target->isFalling = true;
    const int distance = countBlockedUnfilled(target->arrayRef.x, target->arrayRef.y, false);
    // The lower bound of 1 guards the division when no cell further on waits; three waiting cells
    // give a third of gravityDropSpeed.
    const float seconds = gravityDropSpeed / (acceleratedVelocity ? std::max(distance, 1) : 1);
    const auto [type, colour] = ChooseNewPiece(target->arrayRef);
    target->spawnNew(*type, offset, seconds, colour);
    co_await WaitSeconds(seconds);

    target->isFalling = false;
    target->isActive = true;
    target->mustWait = true;
    if (distance > 0) {
        FallOnFrom(*target);
    } else {
        Bounce(*target);
    }
}

Routine BrizzGameManager::appearModePieces(Ref<Board> target) {
    target->isFalling = true;
    co_await WaitSeconds(appearModeDelay);
    // Something may have filled the cell during the delay. The cell is then still held for the
    // rest of the time.
    if (!target->isFilled()) {
        const auto [type, colour] = ChooseNewPiece(target->arrayRef);
        target->spawnNewAppear(*type, appearModeSpeed, colour);
    }
    co_await WaitSeconds(appearModeSpeed);
    target->isFalling = false;
    target->isBeingDelayed = false;
    target->isActive = true;
}

std::pair<PieceDefinition*, int> BrizzGameManager::ChooseNewPiece(CellPos cell) {
    // The first type that answers with a claimant wins, so the order on pieceManager sets
    // priority. The claimant, which may differ from the type asked, also chooses the skin. When
    // none answers, the first type is used with a random colour.
    for (const Ref<PieceDefinition>& type : pieceTypes) {
        if (PieceDefinition* claimant = type->chanceToSpawnThis(cell.x, cell.y)) {
            return {claimant, claimant->skinToUseDuringSpawn(cell.x, cell.y)};
        }
    }
    return {pieceTypes.front().Get(), ranType()};
}

void BrizzGameManager::Bounce(Board& cell) {
    if (pieceDropExtraEffect) {
        cell.applyTweeningAfterEffects(gravityDropSpeed, getVectorEffect(cell.arrayRef.x, cell.arrayRef.y));
    }
}

void BrizzGameManager::FallOnFrom(const Board& cell) {
    if (const Board* next = cell.boardEnumToReference(bd[kFall])) {
        dropPieces(next->arrayRef.x, next->arrayRef.y);
    }
}

BouncePath BrizzGameManager::getVectorEffect(int x, int y) const {
    const Board& cell = board(x, y);
    Vec3 rest = cell.position;
    if (const Ref<SceneObject> skin = cell.PieceSkin()) {
        rest.z = skin->Position().z;
    }
    const GravityRule& rule = RuleFor(FallDirection());
    // Falling down at size 4, the reach is 1.4 downward: the path starts at rest, bends towards a
    // point 1.4 below and returns.
    const Vec3 reach = rule.heading * size * kBounceReach;
    return {rest + reach * rule.bounceStart, rest + reach * rule.bounceControl, rest, rest};
}

int BrizzGameManager::countBlockedUnfilled(int x, int y, bool ignoreTotalCount) {
    const BoardDirection fall = FallDirection();
    if (!LetsPiecesOut(board(x, y), fall)) {
        return 0;
    }
    int count = 0;
    for (Board* cell : board(x, y).getAllBoardInDirection(fall)) {
        // Counted before the way out is tested: a cell that lets nothing through can still be
        // filled, but nothing beyond it can.
        if (cell->replacementNeeded()) {
            ++count;
            if (ignoreTotalCount) {
                break;
            }
        }
        if (!cell->panel.allowsGravity() || !LetsPiecesOut(*cell, fall)) {
            break;
        }
        // A hole is passed, not filled, even while the ice or bubble of a piece going through covers it.
        if (!cell->panel.pi.front()->pnd->hasStartingPiece) {
            --count;
        }
    }
    return count;
}

Board* BrizzGameManager::FindGravityNotEmptyBoard(Board& beginBd) const {
    Board* cell = &beginBd;
    while (cell != nullptr && cell->IsEmptyType()) {
        cell = cell->boardEnumToReference(FallDirection());
    }
    return cell;
}

}  // namespace marlune
