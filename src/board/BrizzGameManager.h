// One level's board: its cells and edges, the types that can stand on them, and two timed loops that keep it moving.
// "Prefabs/Board/BrizzGameManager" holds it fully set up; a scene adds a LevelRules component beside it and calls, in
// this order, OnInit, GamePrepare, GameStart, GameSettlement and GameOver.
//
// Work on the board is done by small routines, one for each cell and action, which hold their cells with `isFalling`
// while they wait. The board is settled when no cell is busy, waiting for a refill or unseen by the match check.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "board/Board.h"
#include "board/Grid.h"
#include "board/QuorlUtils.h"
#include "board/SubBoardPanel.h"

namespace marlune {

class BoardLayout;
class BorderManager;
struct LevelLayoutInfo;

class BrizzGameManager : public Component {
public:
    static constexpr int kColourSlots = 9;
    // How far apart the columns of a hexagon board stand, in cells.
    static constexpr float kHexagonColumnRatio = 0.865f;

    BrizzGameManager();
    ~BrizzGameManager() override;
    void ListFields(FieldList& fields) override;

    // The level's hooks (BrizzGameManager.cpp). OnInit builds the board, hidden; for a missing or unsound layout it
    // logs an error, builds nothing and answers false. The board keeps the layout it is given, and changes it only
    // through the layout's editing operations.
    bool OnInit(int levelId);
    bool OnInit(int levelId, std::shared_ptr<LevelLayoutInfo> layout);
    void GamePrepare();
    void GameStart();
    void GameSettlement();
    void GameOver();
    void SetBoardMoveAble(bool moveAble);

    // The one component of a type. Throws when this board lacks it.
    template <class T>
    T& PieceType() const {
        return pieceManager->Require<T>();
    }
    template <class T>
    T& PanelType() const {
        return panelManager->Require<T>();
    }
    template <class T>
    T& EdgeType() const {
        return subPanelManager->Require<T>();
    }

    // Matching, timed destruction and score (BrizzGameManagerMatching.cpp).
    void boardChecker();
    void validateMatch(int checkNum, int xPos, int yPos, MatchRuns& runs);
    void splashFromHere(CellPos arrayRef);
    void increaseScore(int num, int x, int y);
    void increaseScore(int num, CellPos arrayRef) { increaseScore(num, arrayRef.x, arrayRef.y); }
    void increaseCombo();
    // Holds the cell, then destroys whatever is in it, which fires a special piece.
    void destroyInTime(Board& cell, float delay, int mScore);
    void destroyInTime(CellPos arrayRef, float delay, int mScore) { destroyInTime(iBoard(arrayRef), delay, mScore); }
    void destroyInTime(int x, int y, float delay, int mScore) { destroyInTime(board(x, y), delay, mScore); }
    void destroyInTime(GamePiece& gp, float delay, int mScore) { destroyInTime(*gp.master, delay, mScore); }
    // Dooms the piece, which may fall on meanwhile, and then destroys it without its power.
    void destroyInTimeMarked(Board& cell, float delay, int mScore);
    void destroyInTimeMarked(CellPos at, float delay, int mScore) { destroyInTimeMarked(iBoard(at), delay, mScore); }
    void destroyInTimeMarked(int x, int y, float delay, int mScore) { destroyInTimeMarked(board(x, y), delay, mScore); }
    void destroyInTimeMarked(GamePiece& gp, float delay, int mScore) { destroyInTimeMarked(*gp.master, delay, mScore); }
    void lockJustCreated(int x, int y, float time);
    // Exchanges two pieces. Unless `both`, only the one from the first cell is seen to move.
    void mergePieces(CellPos pos1, CellPos pos2, bool both);
    void notifyBoardHasChanged();
    void playerMadeAMove();

    // Gravity (BrizzGameManagerGravity.cpp).
    void gravityCheck();
    void dropPieces(int x, int y);
    // How many cells further along the fall wait for a piece. Asking may move pieces through portals.
    int countBlockedUnfilled(int x, int y, bool ignoreTotalCount);
    BouncePath getVectorEffect(int x, int y) const;
    // The first cell from this one along the fall that is no hole, or null.
    Board* FindGravityNotEmptyBoard(Board& beginBd) const;
    BoardDirection FallDirection() const;

    // The player's moves (BrizzGameManagerSwaps.cpp).
    // Whether it moved pieces: false when it was refused, as by a rail or a board that is not open yet.
    bool draggedFromHere(CellPos pos, CellPos partner);
    void OnPieceClick(int posX1, int posY1);
    void OnPieceDoubleClick(int posX1, int posY1);
    // Swaps with no test, no move counted and no swap back.
    void StartSwitchPositionNoCheck(Board& board1, Board& board2);
    Routine SwitchPositionNoCheck(Ref<Board> board1, Ref<Board> board2);
    // Whether two cells are neighbours with resting pieces that nothing keeps from changing places.
    static bool CanSwitch(const Board& from, const Board& to);
    // The flags, and also false while a failed swap slides back, or when the level has no move left for one more.
    bool AcceptsSwipes() const { return canMove && m_RevertingSwaps == 0 && HasMoveLeft(); }
    bool AcceptsClicks() const { return canClick && m_RevertingSwaps == 0; }

    // Possible moves, the hint and the reshuffle (BrizzGameManagerHints.cpp).
    bool IsSettled() const;
    void detectPossibleMoves();
    bool checkNeighbourMatch(Board& temp, int type);
    bool specialToPosition(Board* target, Board& origin);
    // Whether a piece of a colour that enters the cell would line up with two more.
    bool checkThisPosition(int xPos, int yPos, int mType, Check dir) const;
    bool checkThisPosition(const Board* cell, int type, Check dir) const;
    void CloseSuggest();

    // Places and picks (BrizzGameManagerCells.cpp).
    bool IsHexagon() const { return boardType == BoardType::Hexagon; }
    Board& iBoard(CellPos arrayRef) const { return board(arrayRef.x, arrayRef.y); }
    Vec3 getBoardPosition(CellPos boardPosition) const { return iBoard(boardPosition).position; }
    Vec3 getBoardPosition(int x, int y) const { return board(x, y).position; }
    Vec3 LocalCellPosition(CellPos cell) const;
    void refreshPosition();
    int ranType() const;
    // In steps from neighbour to neighbour.
    int GetBoardDistace(CellPos bPosA, CellPos bPosB) const;
    int GetBoardDistace(const Board& boardA, const Board& boardB) const;
    BoardList GetBoardsByDistance(CellPos point, int dist) const;
    BoardList GetBoardsByDistance(const Board& point, int dist) const;
    // A cell whose normal piece may be converted, or null. Each of the two gives a cell only once in a level.
    Board* getRandomBoard();
    Board* GetGwRandomBoard();
    void ShowSelectBoard(CellPos arrayRef);
    void CloseSelectBoard();
    // False locks every piece that is on the board now against touches.
    void SetBoardGuide(bool isIgnorGuide);

    // Shape.
    BoardType boardType = BoardType::Square;
    bool usingPoolManager = false;
    int boardWidth = 4;
    int boardHeight = 4;
    float size = 4;
    float spacingPercentage = 0;
    float paddingPercentage = 20;
    float boxPadding = 0;
    bool showCorners = false;
    bool showGrid = false;
    bool showPaddedTile = false;
    bool showToolTips = false;

    // Rules and pace. Every "speed" is a time in seconds.
    int NumOfActiveType = 3;
    bool eliminatePreStartMatch = false;
    bool moveOnlyAfterSettle = false;
    bool movingResetsCombo = true;
    NewPieceMethod newPieceMode = NewPieceMethod::FallByGravity;
    float appearModeDelay = 0.6f;
    float appearModeSpeed = 0.8f;
    bool delayedGravity = true;
    float gravityDelayTime = 0.3f;
    float gravityDropSpeed = 0.25f;
    bool acceleratedVelocity = true;
    float accVelocity = 1;
    bool pieceDropExtraEffect = true;
    Gravity currentGravity = Gravity::DOWN;
    float matchCheckSpeed = 0.2f;
    float gameUpdateSpeed = 0.2f;
    float noMoreMoveResetTime = 2;
    float suggestionTimer = 6;
    bool showPairedSuggestion = true;
    float gemSwitchSpeed = 0.2f;

    // The types. Their order on the three objects gives the numbers that level files use.
    Ref<SceneObject> pieceManager;
    Ref<SceneObject> panelManager;
    Ref<SceneObject> subPanelManager;
    std::vector<Ref<PieceDefinition>> pieceTypes;
    std::vector<Ref<PanelDefinition>> panelTypes;
    std::vector<Ref<SubPanelDefinition>> subPanelTypes;
    std::vector<FeedbackDefine*> allFeedbackList;

    // Templates.
    Ref<SceneObject> defaultPanel;
    Ref<SceneObject> selectBoard;
    Ref<SceneObject> scoreHUDObj;

    // board(x, y) is one cell, and `for (Board* cell : board)` visits all.
    Grid<Board> board;
    // The edges at the sides of cells, and those below and above them.
    Grid<SubBoardPanel> subPanelH;
    Grid<SubBoardPanel> subPanelV;

    // Play.
    int currentLevelId = 0;
    int score = 0;
    int currentCombo = 0;
    int maxCombo = 0;
    // Only for WinningConditions; the board does not count it.
    int moves = 0;
    std::array<int, kColourSlots> matchCount{};
    // The settled board was searched for moves, and nothing has changed since.
    bool checkedPossibleMove = false;
    bool isCheckingPossibleMoves = false;
    BoardList suggestedPieces;
    Board* pickedSuggestion = nullptr;
    BoardDirection suggestionDir = BoardDirection::Null;
    bool canMove = true;
    bool canClick = true;
    bool IsPlayerMoved = false;
    // While a prop is being aimed, pieces ignore touches and no hint shows.
    bool IsUsingProp = false;

protected:
    void OnCreated() override;

private:
    // Where a piece can come from, and the edge that it would cross.
    struct FallSource {
        Board* cell = nullptr;
        SubBoardPanel* edge = nullptr;
    };
    // A piece that the hint is playing on.
    struct HintedPiece {
        std::shared_ptr<GamePiece> piece;
        Ref<SceneObject> skin;
        bool isNudged = false;
    };

    static constexpr const char* kHintRoutine = "suggestPiece";

    void BuildGrids();
    void ShowComboView();
    bool IsLevelOver() const;
    Routine UpdateLoop();
    Routine MatchCheckLoop();

    void ScoreDestruction(Board& cell, bool losesPiece, int mScore);
    Routine DestroyAfter(Ref<Board> cell, float delay, int mScore);
    Routine DestroyMarkedAfter(std::shared_ptr<GamePiece> piece, float delay, int mScore);
    Routine LockNewPiece(std::shared_ptr<GamePiece> piece, float time);
    Routine Merge(Ref<Board> first, Ref<Board> second, bool both);

    void ChooseFallDirections();
    Routine movePieces(Ref<Board> target);
    void PullPieceInto(Board& target, FallSource straight);
    FallSource DiagonalSource(Board& target, Board* candidate, BoardDirection side) const;
    void MoveContent(FallSource source, Board& target);
    Routine animateMove(Ref<Board> target);
    Routine spawnNew(Ref<Board> target, Vec3 offset);
    Routine appearModePieces(Ref<Board> target);
    std::pair<PieceDefinition*, int> ChooseNewPiece(CellPos cell);
    void Bounce(Board& cell);
    void FallOnFrom(const Board& cell);

    bool IsOpenForInput() const { return !moveOnlyAfterSettle || checkedPossibleMove; }
    // A swap that still slides may yet count as a move, so it holds one of those that are left.
    bool HasMoveLeft() const;
    static bool AskToCombine(Board& dragged, Board& partner, bool execute);
    void SlideExchange(Board& first, Board& second, bool notifies) const;
    Routine switchPositions(Ref<Board> first, Ref<Board> second);
    Routine revertMove(Ref<Board> first, Ref<Board> second);
    bool LinesUp(const Board& cell) const;
    void FireClickable(Board& cell);

    void getPairedSuggestion(Board& picked);
    bool findPairedSuggestions(const Board* partner, Check dir, int mType);
    Routine suggestPiece();
    void Nudge(const std::shared_ptr<GamePiece>& piece);
    Routine resetBoard();

    Board* PickConvertible(bool Board::*isTaken);

    Vec3 gravityVector{0};
    // The two sides from which pieces slide in, and the way they fall.
    std::array<BoardDirection, 3> bd{BoardDirection::Left, BoardDirection::Right, BoardDirection::Bottom};
    BoardList suggestedBoards;
    TweenId suggestLTId = 0;
    std::vector<HintedPiece> m_ShownHint;
    int m_RevertingSwaps = 0;
    int m_SlidingSwaps = 0;
    Vec3 currentPosition{0};
    float currentSize = 0;
    std::unique_ptr<BoardLayout> m_BoardLayout;
    Ref<BorderManager> m_BorderManager;
    Ref<SceneObject> commboView;
    Ref<SceneObject> SelectBoardGO;
};

}  // namespace marlune
