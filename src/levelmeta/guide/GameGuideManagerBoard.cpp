// The steps that point at cells of the board. They lock it, and lift their cells over the mask.
#include <fmt/format.h>

#include "board/BrizzGameManager.h"
#include "board/PieceTracker.h"
#include "core/log/QXDebug.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "levelmeta/guide/GameGuideManager.h"
#include "levelmeta/guide/GameGuideView.h"
#include "levelmeta/guide/GuidePictures.h"

namespace marlune {
namespace {

constexpr int kNoLayer = -1;
constexpr float kSwingSeconds = 1;
constexpr float kSecondsBeforeSwing = 0.1f;
constexpr float kSecondsBeforeSwipe = 1;

// The arrow swings toward a cell from its far side, by this much of a cell.
constexpr float kArrowSide = 0.5f;
constexpr float kArrowHeight = 1.5f;

// Where the fingertip sets out from, from the cell's centre.
constexpr Vec3 kDoubleTapFrom{1.5f, -1.7f, 0};

struct SwipeHint {
    GuidePicture arrow;
    GuidePicture finger;
    Vec3 fingerOffset;
};

// A difference in rows decides first, and columns count only within one row. From [3, 5] to [3, 4]
// the arrow is SwipeDown and the finger is shifted by kRight; from [3, 5] to [4, 5] it is
// SwipeRight, with the finger shifted by -kUp.
SwipeHint HintForSwipe(CellPos from, CellPos to) {
    using enum GuidePicture;
    if (from.y != to.y) {
        return {from.y > to.y ? SwipeDown : SwipeUp, FingerAlongColumn, kRight};
    }
    return {from.x > to.x ? SwipeLeft : SwipeRight, FingerAlongRow, -kUp};
}

Vec3 PlaceOf(CellPos cell) {
    return QuorlUtils::cgm->getBoardPosition(cell);
}

// Finishes as soon as the movement has started, not when it ends. The movement goes back and forth
// until ResetStep kills it.
Routine Swing(Ref<SpriteRenderer> sprite, GuidePicture picture, Vec3 from, Vec3 to) {
    sprite->picture = LoadGuidePicture(picture);
    sprite->Object().SetPosition(from);
    co_await WaitSeconds(kSecondsBeforeSwing);
    Tween::Move(sprite->Object(), to, kSwingSeconds).SetLoops(Tween::kForever, Loop::PingPong);
}

// Waits until the board is in play and at rest: pieces that fell in later would take touches again.
Routine LockSettledBoard() {
    co_await WaitUntil([] { return QuorlUtils::cgm->checkedPossibleMove && QuorlUtils::cgm->IsSettled(); });
    // The board stays locked from here until RestoreBoard passes true, which each reset of the
    // step does.
    QuorlUtils::cgm->SetBoardGuide(false);
}

}  // namespace

std::optional<CellPos> GuidedCell(const RawJson& guideObj) {
    const std::optional<std::array<int, 2>> cell = ReadGuideCell(guideObj);
    // The pair [2, 5] becomes x 2 and y 5: the column comes first.
    return cell ? std::optional(CellPos{(*cell)[0], (*cell)[1]}) : std::nullopt;
}

// A step may come from the player's own copy of the table, and name a cell that this board lacks: it then ends.
std::optional<std::vector<CellPos>> GameGuideManager::LiftGuidedCells() {
    std::vector<CellPos> cells;
    for (const auto& [column, row] : m_GuideBaseInfo->BoardCells()) {
        if (!QuorlUtils::cgm->board.Find(column, row)) {
            QXDebug::Warning(
                fmt::format("The tutorial leaves a chain for now, for this board has no cell [{}, {}]", column, row));
            CloseStep();
            return std::nullopt;
        }
        cells.push_back({column, row});
    }
    // Lifting waits until the whole list has been checked, so a missing cell ends the step before
    // any object has changed its layer.
    LiftCells(cells);
    return cells;
}

void GameGuideManager::PieceSlidingGuideJudge(CellPos clickOrigin, CellPos otherRef) {
    if (!m_IsGuiding || m_GuideBaseInfo->GuideType != AllEnum::GameGuideType::GGT_PieceSliding) {
        return;
    }
    // A missing cell is an empty optional, which equals no position, so such a step cannot be
    // ended by a slide. With [2, 3] and [3, 3] named, a slide from either one to the other ends
    // it.
    const std::optional<CellPos> first = GuidedCell(m_GuideBaseInfo->GuideObj_1);
    const std::optional<CellPos> second = GuidedCell(m_GuideBaseInfo->GuideObj_2);
    if ((clickOrigin == first && otherRef == second) || (clickOrigin == second && otherRef == first)) {
        FinishStep();
    }
}

// The first of piece, back panel and front panel that exists decides. A cell with none of them
// gives kNoLayer, which SetBoardLayer refuses to apply.
int GameGuideManager::GetBoardLayer(CellPos cell) {
    const Board& board = QuorlUtils::cgm->iBoard(cell);
    for (const Ref<SceneObject>& skin : {board.PieceSkin(), board.panel.backPanel(), board.panel.frontPanel()}) {
        if (skin) {
            return skin->Layer();
        }
    }
    return kNoLayer;
}

void GameGuideManager::SetBoardIgnoreGuide(CellPos cell) {
    // The cell must hold a piece with a tracker, since neither is tested here.
    QuorlUtils::cgm->iBoard(cell).PieceSkin()->Require<PieceTracker>().isIgnoreGuide = true;
}

void GameGuideManager::AddBoardToList(CellPos cell) {
    const Board& board = QuorlUtils::cgm->iBoard(cell);
    const BoardPanel& panel = board.panel;
    // Some of these may be empty; SetBoardLayer passes over them.
    layerChangeList.insert(layerChangeList.end(),
                           {board.PieceSkin(), panel.defaultPanel, panel.backPanel(), panel.frontPanel()});
}

void GameGuideManager::SetBoardLayer(int layer) {
    if (layer == kNoLayer) {
        QXDebug::Log("Layer中不存在,请手动添加LayerName");
        return;
    }
    for (const Ref<SceneObject>& object : layerChangeList) {
        if (object) {
            object->SetLayerOfTree(layer);
        }
    }
}

void GameGuideManager::LiftCells(const std::vector<CellPos>& cells) {
    // A hint would move the pieces, and put them back on its own time.
    QuorlUtils::cgm->CloseSuggest();
    // This must be read before the cells are lifted, or it would give the guide layer and
    // RestoreBoard would leave them there. The first cell speaks for all of them, so the list must
    // not be empty and its objects should share one layer.
    m_GuideGoOldLayer_1 = GetBoardLayer(cells.front());
    for (const CellPos cell : cells) {
        AddBoardToList(cell);
    }
    SetBoardLayer(m_GuideLayer);
}

// The mask stays shut everywhere else, or a prop or a skill could change the guided cells.
void GameGuideManager::OpenCells(CellPos first, CellPos second) const {
    SetBoardIgnoreGuide(first);
    SetBoardIgnoreGuide(second);
    const Vec3 halfCell(QuorlUtils::cgm->size * QuorlUtils::cgm->Object().WorldScale().x / 2);
    // The smaller and larger coordinates are taken axis by axis, so the order of the two cells
    // does not matter. With centres at x 1 and 2 and half a cell of 0.5, the window reaches from
    // 0.5 to 2.5 before it is turned into screen points.
    const Rect area{m_GuideCamera->WorldToScreen(glm::min(PlaceOf(first), PlaceOf(second)) - halfCell),
                    m_GuideCamera->WorldToScreen(glm::max(PlaceOf(first), PlaceOf(second)) + halfCell)};
    m_GameGuideView.Get()->Require<GameGuideView>().OpenWindow(area);
}

void GameGuideManager::RestoreBoard() {
    // When nothing was lifted, the remembered layer may belong to an earlier step, so it is not
    // applied.
    if (!layerChangeList.empty()) {
        SetBoardLayer(m_GuideGoOldLayer_1);
        layerChangeList.clear();
    }
    // Steps outside a level are reset here too, and then there is no board to unlock.
    if (QuorlUtils::cgm) {
        QuorlUtils::cgm->SetBoardGuide(true);
    }
}

void GameGuideManager::CountTapOnCell() {
    const Ray ray = m_GuideCamera->ScreenToRay(Input::PointerPosition());
    // The ray looks only at the guide layer, where the lifted cells are, and the tracker's
    // position then picks out the guided one.
    for (const CastHit& hit : Physics::RaycastAll(ray, kUnlimited, LayerMask::OfNumber(m_GuideLayer))) {
        const Ref<PieceTracker> tracker = hit.object->GetComponent<PieceTracker>();
        if (!tracker || tracker->arrayRef != GuidedCell(m_GuideBaseInfo->GuideObj_1)) {
            continue;
        }
        // Taps at 0 and 0.4 seconds finish the step. If the second comes at 0.8 instead, it counts
        // as a new first tap, and a third at 1.1 finishes, being 0.3 after it.
        if (!m_FirstDown) {
            m_FirstDown = true;
        } else if (m_LastDownTime <= m_DoubleClickTime) {
            FinishStep();
        } else {
            m_LastDownTime = 0;
        }
    }
}

Routine GameGuideManager::pieceIntroGuide() {
    co_await WaitForDialog();
    co_await LockSettledBoard();
    // The cells are gathered only once the board is locked and at rest, so the lifted pieces are
    // the ones that will stay there.
    const std::optional<std::vector<CellPos>> cells = LiftGuidedCells();
    if (!cells) {
        co_return;
    }
    const CellPos cell = cells->front();

    // On a board 9 wide, 9 / 2 is 4, so column 4 already counts as the right half. There a is
    // -0.5: the arrow sets out from (-1.5, 2) relative to the cell and swings to (-1, 1.5). In the
    // left half, the x values change sign.
    const bool isInRightHalf = cell.x >= QuorlUtils::cgm->boardWidth / 2;
    const float a = isInRightHalf ? -kArrowSide : kArrowSide;
    const Vec3 arrowImgOffset(2 * a, kArrowHeight, 0);
    const Vec3 nearest = PlaceOf(cell) + arrowImgOffset;
    const GuidePicture arrow = isInRightHalf ? GuidePicture::PointFromLeft : GuidePicture::PointFromRight;
    co_await Swing(m_SpArrows, arrow, nearest + Vec3(a, kArrowSide, 0), nearest);
}

Routine GameGuideManager::pieceDoubleClickGuide() {
    co_await WaitForDialog();
    co_await LockSettledBoard();
    const std::optional<std::vector<CellPos>> cells = LiftGuidedCells();
    if (!cells) {
        co_return;
    }
    const CellPos cell = cells->front();
    // Naming the same cell twice opens a window of just that one cell.
    OpenCells(cell, cell);
    while (m_IsGuiding) {
        co_await TapWithFinger(PlaceOf(cell) + kDoubleTapFrom, PlaceOf(cell));
    }
}

Routine GameGuideManager::pieceSlidingGuide() {
    co_await WaitForDialog();
    co_await LockSettledBoard();
    co_await WaitSeconds(kSecondsBeforeSwipe);
    const std::optional<std::vector<CellPos>> cells = LiftGuidedCells();
    if (!cells) {
        co_return;
    }
    // A swipe step has to name two cells, because at() throws on a shorter list.
    const CellPos from = cells->at(0);
    const CellPos to = cells->at(1);
    OpenCells(from, to);

    const SwipeHint hint = HintForSwipe(from, to);
    m_SpArrows->picture = LoadGuidePicture(hint.arrow);
    // The arrow stands still halfway, at x 1.5 for centres at 1 and 2, and only the finger swings.
    // Its offset is the same at both ends, so it moves parallel to the swipe.
    m_SpArrows->Object().SetPosition((PlaceOf(from) + PlaceOf(to)) / 2.0f);
    co_await Swing(m_SpFinger, hint.finger, PlaceOf(from) + hint.fingerOffset, PlaceOf(to) + hint.fingerOffset);
}

}  // namespace marlune
