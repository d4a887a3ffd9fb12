/*
 * Skills that are polled each frame and answer false until the player's taps have given them what
 * they need. TappedCells turns a press into board cells by casting a ray from the pointer.
 * AppointSkill needs one tap and then works in a single call, while FASTTranspositionPiece
 * remembers its first cell between frames until a neighbour is tapped.
 */
#include "level/skills/TapSkills.h"

#include "board/BrizzGameManager.h"
#include "board/PieceTracker.h"
#include "core/GameLayers.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "level/CurrentLevel.h"
#include "level/GameCameraManager.h"

namespace marlune {
namespace {

constexpr int kLevelOfBothExtras = 50;

// The cells whose pieces were pressed in this frame. The board's own input is locked meanwhile.
BoardList TappedCells() {
    BoardList cells;
    if (!Input::PointerPressed()) {
        return cells;
    }
    const Ray ray = GameCameraManager::Instance().UICamera().ScreenToRay(Input::PointerPosition());
    for (const CastHit& hit : Physics::RaycastAll(ray, kUnlimited, LayerMask::Of({GameLayers::LY_GAME}))) {
        const Ref<PieceTracker> tracker = hit.object->GetComponent<PieceTracker>();
        // Objects without a tracker and cells without a piece are dropped, so callers may use the
        // piece of what they get.
        if (tracker && CurrentBoard().iBoard(tracker->arrayRef).isFilled()) {
            cells.push_back(&CurrentBoard().iBoard(tracker->arrayRef));
        }
    }
    return cells;
}

bool IsSwappable(const Board& cell) {
    return cell.isFilled() && cell.panel.isSwitchable();
}

}  // namespace

// With several pieces under the finger, the last one is taken.
bool AppointSkill::SkillRelease(Position) {
    BrizzGameManager& board = CurrentBoard();
    for (Board* cell : TappedCells()) {
        m_Selected = cell;
        board.ShowSelectBoard(cell->arrayRef);
        // Rolled again for each cell under the finger, so the roll that counts belongs to the last
        // one.
        RandomEnsureByFishLevel();
    }
    if (!m_Selected) {
        return false;
    }
    WorkOnTapped(*m_Selected);
    if (Board* extra = ExtraFlag() ? board.getRandomBoard() : nullptr) {
        WorkOnExtra(*extra);
    }
    if (Board* bonus = isRandomPiece ? board.getRandomBoard() : nullptr) {
        RandomSpecialPiece(*bonus);
    }
    m_Selected = nullptr;
    return true;
}

void AppointSkill::RandomEnsureByFishLevel() {
    // At level 25 the chance is 50 percent, and from level 40 the extra is certain.
    ExtraFlag() = Random::Range(0, 100) < ByLevel({0, 30, 50, 70, 100});
    isRandomPiece = FishLevel >= kLevelOfBothExtras;
}

void FASTAppointCrossBrizz::WorkOnTapped(Board& cell) {
    Strike(cell);
    CrossBrizzPower(cell);
}

void FASTAppointCrossBrizz::WorkOnExtra(Board& cell) {
    // Sends the light but does not strike, so the piece in this random cell keeps its colour slot.
    FlyTo(cell);
    CrossBrizzPower(cell);
}

// A cascade may have emptied the first cell since it was picked.
bool FASTTranspositionPiece::SkillRelease(Position) {
    for (Board* cell : TappedCells()) {
        // Tapping the first cell again keeps it selected.
        if (cell == selectFirstBoard.Get() || !IsSwappable(*cell)) {
            continue;
        }
        selectSecondBoard = cell;
        if (selectFirstBoard && IsSwappable(*selectFirstBoard) && selectFirstBoard->IsNeighbour(*selectSecondBoard)) {
            CurrentBoard().StartSwitchPositionNoCheck(*selectFirstBoard, *selectSecondBoard);
            selectFirstBoard = nullptr;
            selectSecondBoard = nullptr;
            return true;
        }
        // The new cell replaces the first one when no swap is possible. Tapping A, then a distant
        // C, then C's neighbour D swaps C and D.
        selectFirstBoard = selectSecondBoard;
        selectSecondBoard = nullptr;
        CurrentBoard().ShowSelectBoard(selectFirstBoard->arrayRef);
    }
    return false;
}

}  // namespace marlune
