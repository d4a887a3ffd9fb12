/*
 * Takes one level from its layout record to a running board and off the screen again. OnCreated
 * must run first, since it publishes the board and its rules through QuorlUtils and creates the
 * layout helper; OnInit then checks the record and builds cells, panels, pieces and frame.
 * GameStart launches two loops that share the cells: one refreshes positions, fills gaps and looks
 * for moves, the other checks for matches. Both loops end themselves when the level status becomes
 * GS_Over. The hooks pass each stage on to the LevelRules component, which is asked for that
 * status.
 */
#include "board/BrizzGameManager.h"

#include "board/BoardLayout.h"
#include "board/BorderManager.h"
#include "board/LevelRules.h"
#include "board/PieceTracker.h"
#include "board/QuorlRelay.h"
#include "board/types/SubPanelDefinition.h"
#include "core/ui/UIManager.h"
#include "data/tables/ModelDataRoot.h"

namespace marlune {
namespace {

// Heights on the Y axis: GamePrepare puts the board at -20 and slides it 15 units up to -5, and
// GameOver slides it back down.
constexpr float kHiddenHeight = -20;
constexpr float kShownHeight = -5;
constexpr float kSlideSeconds = 1;

}  // namespace

BrizzGameManager::BrizzGameManager() = default;
BrizzGameManager::~BrizzGameManager() = default;

// boardWidth, boardHeight and NumOfActiveType are not listed, as OnInit overwrites them from the
// level's layout.
void BrizzGameManager::ListFields(FieldList& fields) {
    fields.Add("boardType", boardType);
    fields.Add("usingPoolManager", usingPoolManager);
    fields.Add("size", size);
    fields.Add("spacingPercentage", spacingPercentage);
    fields.Add("paddingPercentage", paddingPercentage);
    fields.Add("showCorners", showCorners);
    fields.Add("showGrid", showGrid);
    fields.Add("showPaddedTile", showPaddedTile);
    fields.Add("showToolTips", showToolTips);
    fields.Add("eliminatePreStartMatch", eliminatePreStartMatch);
    fields.Add("moveOnlyAfterSettle", moveOnlyAfterSettle);
    fields.Add("movingResetsCombo", movingResetsCombo);
    fields.Add("newPieceMode", newPieceMode);
    fields.Add("appearModeDelay", appearModeDelay);
    fields.Add("appearModeSpeed", appearModeSpeed);
    fields.Add("delayedGravity", delayedGravity);
    fields.Add("gravityDelayTime", gravityDelayTime);
    fields.Add("gravityDropSpeed", gravityDropSpeed);
    fields.Add("acceleratedVelocity", acceleratedVelocity);
    fields.Add("accVelocity", accVelocity);
    fields.Add("pieceDropExtraEffect", pieceDropExtraEffect);
    fields.Add("currentGravity", currentGravity);
    fields.Add("matchCheckSpeed", matchCheckSpeed);
    fields.Add("gameUpdateSpeed", gameUpdateSpeed);
    fields.Add("noMoreMoveResetTime", noMoreMoveResetTime);
    fields.Add("suggestionTimer", suggestionTimer);
    fields.Add("showPairedSuggestion", showPairedSuggestion);
    fields.Add("gemSwitchSpeed", gemSwitchSpeed);
    fields.Add("pieceManager", pieceManager);
    fields.Add("panelManager", panelManager);
    fields.Add("subPanelManager", subPanelManager);
    fields.Add("defaultPanel", defaultPanel);
    fields.Add("selectBoard", selectBoard);
    fields.Add("scoreHUDObj", scoreHUDObj);
}

void BrizzGameManager::OnCreated() {
    // Set before the relay is called, so that anything it reaches can already find this board.
    QuorlUtils::cgm = this;
    QuorlUtils::gwc = Object().GetComponent<LevelRules>();
    QuorlRelay::onPreGameStart();
    PieceTracker::ForgetGesture();

    pieceTypes = pieceManager->GetComponents<PieceDefinition>();
    panelTypes = panelManager->GetComponents<PanelDefinition>();
    subPanelTypes = subPanelManager->GetComponents<SubPanelDefinition>();
    for (const Ref<PanelDefinition>& type : panelTypes) {
        if (auto* feedback = dynamic_cast<FeedbackDefine*>(type.Get())) {
            allFeedbackList.push_back(feedback);
        }
    }
    m_BorderManager = Object().Require<BorderManager>("BorderManager");
    m_BoardLayout = std::make_unique<BoardLayout>(*this);
}

bool BrizzGameManager::OnInit(int levelId) {
    const auto layout = ModelDataRoot::Instance().GetLevelData().GetLevelLayoutInfo(levelId);
    if (!layout) {
        Console::Error(fmt::format("Level {} has no layout", levelId));
        return false;
    }
    // The cached record is shared by every reader for the rest of the run, and no reader may change it. The board's
    // layout works on its record's own arrays, so it gets a record of its own: whatever edits the board makes reach
    // that record, and never a later play of the same level.
    return OnInit(levelId, std::make_shared<LevelLayoutInfo>(*layout));
}

// The record is tested before any field changes, so a refused layout leaves the board as it was.
// The size fields must be set before BuildGrids, which reads them.
bool BrizzGameManager::OnInit(int levelId, std::shared_ptr<LevelLayoutInfo> record) {
    const LevelLayoutInfo& layout = *record;
    if (const std::optional<std::string> fault = m_BoardLayout->FindFault(layout)) {
        Console::Error(fmt::format("The layout of level {} cannot be used: {}", levelId, *fault));
        return false;
    }
    currentLevelId = levelId;
    NumOfActiveType = layout.NumOfActiveType;
    boardWidth = layout.BoardWidth;
    boardHeight = layout.BoardHeight;
    QuorlUtils::gwc->OnInit(levelId);

    // Order matters: panels and pieces go into cells that BuildGrids makes, and the frame comes
    // after them because it asks the cells which of their neighbours are holes. The layout
    // reference is not read after this move.
    m_BoardLayout->ReadBoardLayoutParms(std::move(record));
    BuildGrids();
    m_BoardLayout->setupGamePanels();
    m_BoardLayout->setupGamePieces();
    for (Board* cell : board) {
        cell->init();
    }
    m_BorderManager->InitBorder();
    ShowComboView();

    // UpdateLoop compares with these: if the board has since moved, as by the slide in
    // GamePrepare, the loop refreshes the cells' positions.
    currentPosition = Object().Position();
    currentSize = size;
    Object().SetActive(false);
    return true;
}

void BrizzGameManager::BuildGrids() {
    // A paddingPercentage of 20 leaves 0.8 of the cell.
    boxPadding = 1 - paddingPercentage / 100;
    board.Build(boardWidth, boardHeight, 1, [this](int x, int y) {
        return std::make_unique<Board>(*this, CellPos{x, y}, LocalCellPosition({x, y}));
    });
    const auto makeEdge = [](int, int) { return std::make_unique<SubBoardPanel>(); };
    // A row of 4 cells has 5 edges across it, so both grids get one extra column and row. On a
    // hexagon board a side has two edges.
    subPanelV.Build(boardWidth + 1, boardHeight + 1, 1, makeEdge);
    subPanelH.Build(boardWidth + 1, boardHeight + 1, IsHexagon() ? 2 : 1, makeEdge);
    // A second pass, because a cell can link to its neighbours only when all cells and edges
    // exist.
    for (Board* cell : board) {
        cell->initNeighbourReferences();
        cell->syncSubPanelReference();
    }
}

void BrizzGameManager::ShowComboView() {
    if (!QuorlUtils::gwc->WantsComboView()) {
        return;
    }
    if (!commboView) {
        UIManager::Instance().GetView("Prefabs/UI/GameScene", "ComboView", commboView, true);
    }
    UIManager::Instance().ShowView(commboView);
}

void BrizzGameManager::GamePrepare() {
    SetBoardMoveAble(false);
    Object().SetActive(true);
    const Vec3 position = Object().Position();
    Object().SetPosition({position.x, kHiddenHeight, position.z});
    Tween::Move(Object(), Axis::Y, kShownHeight, kSlideSeconds).SetEase(Ease::Linear);
    QuorlUtils::gwc->GamePrepare();
}

void BrizzGameManager::GameStart() {
    QuorlUtils::gwc->GameStart();
    StartRoutine(UpdateLoop(), "UpdateLoop");
    StartRoutine(MatchCheckLoop(), "MatchCheckLoop");
    QuorlRelay::onGameStart();
    QuorlUtils::gwc->SwitchLevelStatus(AllEnum::GameStatus::GS_Playing);
}

void BrizzGameManager::GameSettlement() {
    SetBoardMoveAble(false);
    QuorlUtils::gwc->GameSettlement();
}

void BrizzGameManager::GameOver() {
    Object().SetActive(true);
    // The board is hidden only when the slide has ended; hiding it at once would cut the slide
    // from view.
    Tween::Move(Object(), Axis::Y, kHiddenHeight, kSlideSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
        Object().SetActive(false);
    });
    QuorlUtils::gwc->GameOver();
}

void BrizzGameManager::SetBoardMoveAble(bool moveAble) {
    canMove = moveAble;
    canClick = moveAble;
}

bool BrizzGameManager::IsLevelOver() const {
    return QuorlUtils::gwc->LevelStatus() == AllEnum::GameStatus::GS_Over;
}

Routine BrizzGameManager::UpdateLoop() {
    while (!IsLevelOver()) {
        // Moving or resizing the board leaves the cells' stored positions stale, so they are
        // refreshed before gravity starts any new movement.
        if (!Approximately(Object().Position(), currentPosition) || size != currentSize) {
            currentPosition = Object().Position();
            currentSize = size;
            refreshPosition();
        }
        gravityCheck();
        detectPossibleMoves();
        co_await WaitSeconds(gameUpdateSpeed);
    }
}

Routine BrizzGameManager::MatchCheckLoop() {
    while (!IsLevelOver()) {
        // Waiting first gives the board one period, 0.2 seconds by default, before its first
        // check; UpdateLoop acts at once.
        co_await WaitSeconds(matchCheckSpeed);
        boardChecker();
        QuorlRelay::onBoardCheck();
    }
}

}  // namespace marlune
